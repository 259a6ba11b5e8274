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
