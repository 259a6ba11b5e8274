#include "StatusPanels.h"

#include <QLabel>
#include <QStatusBar>

QList<QLabel*> AddStatusPanels(QStatusBar* bar, std::initializer_list<int> widths, PanelWidths mode)
{
    QList<QLabel*> panels;
    int index = 0;
    for (const int width : widths) {
        auto* panel = new QLabel(bar);
        panel->setObjectName(QString("StatusPanel%1").arg(index));
        if (mode == PanelWidths::Exactly)
            panel->setFixedWidth(width);
        else
            panel->setMinimumWidth(width);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        const bool last = index == int(widths.size()) - 1;
        bar->addWidget(panel, mode == PanelWidths::AtLeast && last ? 1 : 0);
        panels << panel;
        ++index;
    }
    return panels;
}
