#pragma once
// Status panels: sunken labels side by side in a window's status bar, named StatusPanel0, 1, ...

#include <QList>
#include <initializer_list>

class QLabel;
class QStatusBar;

enum class PanelWidths {
    AtLeast,           // each panel is at least its width; the last takes the rest of the bar
    Exactly,           // each panel is exactly its width
};

QList<QLabel*> AddStatusPanels(QStatusBar* bar, std::initializer_list<int> widths, PanelWidths mode);

class QString;

// Shows a file in a panel by its name, elided in the middle where the panel is too narrow for it (and
// again whenever the panel's width changes), with the whole path as the panel's tooltip and accessible
// description. An empty path empties the panel.
void ShowFileInPanel(QLabel* panel, const QString& path);
