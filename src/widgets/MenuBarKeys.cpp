/*
 * Moves the keyboard focus to the menu bar on F10 and back once its menus have closed. The
 * shortcut records the focused widget, and each menu's hiding schedules FocusBack, which restores
 * it.
 */
#include "MenuBarKeys.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QShortcut>
#include <QTimer>

namespace {

class MenuBarKeys : public QObject {
public:
    MenuBarKeys(QMainWindow& window, QWidget* fallback) : QObject(&window), window_(window), fallback_(fallback)
    {
        QMenuBar* bar = window.menuBar();
        auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), &window);
        connect(menuKey, &QShortcut::activated, this, [this, bar] {
            // Recorded before setFocus, which would make the bar itself the focused widget.
            focusBefore_ = QApplication::focusWidget();
            bar->setFocus(Qt::MenuBarFocusReason);
            bar->setActiveAction(bar->actions().first());
        });
        // aboutToHide comes before the menu is gone, so the check waits for the event loop; by
        // then a neighbouring menu may have opened. Menus added to the bar later are not
        // connected.
        for (QAction* entry : bar->actions())
            if (QMenu* menu = entry->menu())
                connect(menu, &QMenu::aboutToHide, this, [this] { QTimer::singleShot(0, this, [this] { FocusBack(); }); });
    }

private:
    void FocusBack()
    {
        QMenuBar* bar = window_.menuBar();
        // Another menu of the bar opened in its place, or the bar never took the keys.
        if (QApplication::activePopupWidget() || (!bar->hasFocus() && window_.focusWidget() != bar))
            return;
        bar->setActiveAction(nullptr);
        QWidget* back = focusBefore_ && focusBefore_->isVisible() ? focusBefore_.data() : fallback_.data();
        if (back)
            back->setFocus(Qt::PopupFocusReason);
    }

    QMainWindow& window_;
    QPointer<QWidget> fallback_;
    QPointer<QWidget> focusBefore_;
};

}  // namespace

void ConnectMenuBarKeys(QMainWindow& window, QWidget* fallback)
{
    // The window owns the object as its parent and deletes it.
    new MenuBarKeys(window, fallback);
}
