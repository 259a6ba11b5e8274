/*
 * Builds a status bar's row of labels and fits file names into them. A panel that shows a file
 * gets a helper object as its child, which remembers the path and shortens the name anew when the
 * panel's size or font changes. The helper is created at the first file and found again among the
 * panel's children for later ones.
 */
#include "StatusPanels.h"

#include <QEvent>
#include <algorithm>
#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>

namespace {

// Keeps a panel's file name elided to the panel's width.
class FileNameElider : public QObject {
public:
    // As a child of the panel, the helper is deleted with it, so the plain pointer never outlives
    // the label.
    explicit FileNameElider(QLabel* panel) : QObject(panel), panel_(panel) { panel->installEventFilter(this); }

    void Show(const QString& path)
    {
        path_ = path;
        panel_->setToolTip(path);
        panel_->setAccessibleDescription(path);
        Elide();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange)
            Elide();
        // The event is only watched; the label must still handle it itself.
        return false;
    }

private:
    void Elide()
    {
        const QString name = QFileInfo(path_).fileName();
        // The panel's own margins and indent are part of its contents rectangle.
        const int room = panel_->contentsRect().width() - 2 * std::max(panel_->margin(), 0) -
                         std::max(panel_->indent(), 0);
        // With a contents width of 120, a margin of 2 and an indent of 4, the name gets 120 - 4 -
        // 4 = 112 pixels. A negative indent, QLabel's default, counts as zero, and so does a
        // negative room.
        panel_->setText(panel_->fontMetrics().elidedText(name, Qt::ElideMiddle, std::max(room, 0)));
    }

    QLabel* panel_;
    QString path_;
};

// The class has no meta-object of its own, so its instances are told apart by their C++ type.
FileNameElider* ElidingOf(const QLabel* panel)
{
    for (QObject* child : panel->children())
        if (auto* elider = dynamic_cast<FileNameElider*>(child))
            return elider;
    return nullptr;
}

}  // namespace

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
        // Of three widths the panel with index 2 is the last; only it gets a stretch, and only in
        // AtLeast mode.
        const bool last = index == int(widths.size()) - 1;
        bar->addWidget(panel, mode == PanelWidths::AtLeast && last ? 1 : 0);
        panels << panel;
        ++index;
    }
    return panels;
}

void ShowFileInPanel(QLabel* panel, const QString& path)
{
    // A second helper on the same panel would write its older path back at the next resize, so an
    // existing one is reused.
    FileNameElider* elider = ElidingOf(panel);
    if (!elider)
        elider = new FileNameElider(panel);
    elider->Show(path);
}
