/*
 * Turns a label into a menu opener: a left press and the Space, Return and Enter keys all lead to
 * OpenMenu, which passes the menu and a screen position to the replaceable PopupAt.
 */
#include "MenuButton.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

MenuButton::MenuButton(const QString& caption, QMenu* menu, QWidget* parent) : QLabel(caption, parent), menu_(menu)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setCursor(Qt::PointingHandCursor);
    // The Tab key reaches the label, but a click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(caption.trimmed());
    PopupAt = [](QMenu* m, const QPoint& at) { m->popup(at); };
}

void MenuButton::OpenMenu()
{
    PopupAt(menu_, mapToGlobal(rect().bottomLeft()));
}

void MenuButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OpenMenu();
    QLabel::mousePressEvent(event);
}

void MenuButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        OpenMenu();
        return;
    }
    QLabel::keyPressEvent(event);
}
