#pragma once
// What the windows tell a screen reader through their spoken news (SpokenNews): the accessible name of
// every object of the role Notification shown while the recorder lives, in order. A platform without an
// accessibility bus (the offscreen one) sends no accessibility event, so the recorder watches the show
// itself, which is what the bus is told of (ObjectShow) where there is one.

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QStringList>
#include <QWidget>

class SpokenRecorder : public QObject {
public:
    SpokenRecorder() { qApp->installEventFilter(this); }
    ~SpokenRecorder() override { qApp->removeEventFilter(this); }

    QStringList said;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(watched);
            if (shown && shown->role() == QAccessible::Notification)
                said << shown->text(QAccessible::Name);
        }
        return false;
    }
};
