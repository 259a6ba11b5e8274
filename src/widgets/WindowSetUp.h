#pragma once
// Where windows stand and how large they are, frame included, and the set-up every window shares.

#include <algorithm>

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

// Puts a window in the middle of the primary screen's free area. A Wayland compositor places windows
// itself and lets no program place them: there the window is left to it.
inline void CentreOnScreen(QWidget& window)
{
    if (QGuiApplication::platformName().startsWith("wayland"))
        return;
    if (QScreen* screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - window.rect().center());
}

// The free area of the screen a window stands on (the primary screen's before it stands anywhere).
inline QRect FreeScreenArea(const QWidget& window)
{
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// Moves a window, frame included, as little as needed to lie inside the screen's free area (its top
// left corner first, when it is larger). Left to the compositor on Wayland.
inline void KeepOnScreen(QWidget& window)
{
    const QRect free = FreeScreenArea(window);
    if (free.isEmpty() || QGuiApplication::platformName().startsWith("wayland"))
        return;
    const QRect frame = window.frameGeometry();
    const int x = std::max(free.left(), std::min(frame.left(), free.right() + 1 - frame.width()));
    const int y = std::max(free.top(), std::min(frame.top(), free.bottom() + 1 - frame.height()));
    if (QPoint(x, y) != frame.topLeft())
        window.move(x, y);
}

// Gives a window a client size, but never more than the screen's free area holds with the frame as
// far as it is known, and keeps the window on the screen. What no longer fits scrolls inside.
inline void ResizeWithinScreen(QWidget& window, QSize client)
{
    const QRect free = FreeScreenArea(window);
    const QSize frame = window.frameGeometry().size() - window.geometry().size();
    window.resize(free.isEmpty() ? client : client.boundedTo(free.size() - frame));
    KeepOnScreen(window);
}

// Gives a window an outer size, frame included, as far as the frame is known: before the window
// manager has framed a window for the first time, its frame counts as nothing. The client area is
// never made smaller than `leastClient`: where the outer size would hide the window's picture under
// this desktop's frame and bars, the window keeps the picture whole. Either way the window never
// becomes larger than the screen's free area.
inline void SetOuterSize(QWidget& window, QSize outer, QSize leastClient = QSize(0, 0))
{
    const QSize frame = window.frameGeometry().size() - window.geometry().size();
    ResizeWithinScreen(window, (outer - frame).expandedTo(leastClient));
}

// Gives a window an outer size now and again once the window manager has framed it: a window shown
// for the first time is framed afterwards, and only then does its frame count. The outer size is
// applied once more, at the first move or resize after the frame became known.
class OuterSizeOnceFramed : public QObject {
public:
    OuterSizeOnceFramed(QWidget& window, QSize outer, QSize leastClient)
        : QObject(&window), window_(&window), outer_(outer), leastClient_(leastClient)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool moved = event->type() == QEvent::Move || event->type() == QEvent::Resize ||
                           event->type() == QEvent::Show;
        if (watched == window_ && moved && window_->frameGeometry().size() != window_->geometry().size()) {
            window_->removeEventFilter(this);
            SetOuterSize(*window_, outer_, leastClient_);
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> window_;
    QSize outer_;
    QSize leastClient_;
};

inline void SetOuterSizeOnceFramed(QWidget& window, QSize outer, QSize leastClient = QSize(0, 0))
{
    // The class has no meta-object of its own, so its instances are told apart by their C++ type.
    const QObjectList children = window.children();  // a copy: deleting a child changes the list
    for (QObject* child : children)
        if (auto* pending = dynamic_cast<OuterSizeOnceFramed*>(child))
            delete pending;
    SetOuterSize(window, outer, leastClient);
    if (window.frameGeometry().size() == window.geometry().size())
        new OuterSizeOnceFramed(window, outer, leastClient);
}

// A window's name (for the accessibility bus and the tests), caption and outer size, centred on the
// screen. Closing a tool window only hides it: only the board window keeps the program running.
inline void SetUpWindow(QWidget& window, const char* name, const QString& title, QSize outer)
{
    window.setObjectName(name);
    window.setWindowTitle(title);
    window.setAttribute(Qt::WA_QuitOnClose, false);
    SetOuterSizeOnceFramed(window, outer);
    CentreOnScreen(window);
}
