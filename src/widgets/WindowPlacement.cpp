/*
 * Tells the player's moves and resizes from the program's, and puts a window back where it was
 * kept. PlayerPlacement filters the window's events and compares each geometry with the last one
 * it saw. PlaceKeptWindow fits the kept rectangle to the present screens, then corrects for the
 * frame, at once if it is known and otherwise through a one-time event filter.
 */
#include "WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <vector>

#include "desktop/ScreenPlacement.h"
#include "widgets/WindowSetUp.h"

namespace {

bool OnWayland()
{
    return QGuiApplication::platformName().startsWith("wayland");
}

// Until a frame is known, Qt reports the same size with and without it.
bool Framed(const QWidget& window)
{
    return window.frameGeometry().size() != window.geometry().size();
}

// Once the window manager has framed a window, moves it as little as needed to hold the frame on the
// screen too.
class KeptOnScreenOnceFramed : public QObject {
public:
    explicit KeptOnScreenOnceFramed(QWidget& window) : QObject(&window), window_(window)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool placed = event->type() == QEvent::Move || event->type() == QEvent::Resize ||
                            event->type() == QEvent::Show;
        if (watched == &window_ && placed && Framed(window_)) {
            // The filter goes first, because KeepOnScreen may move the window and that move would
            // come back in here.
            window_.removeEventFilter(this);
            KeepOnScreen(window_);
            // The object is still inside its own event handler, so it can't be deleted on the
            // spot.
            deleteLater();
        }
        return false;
    }

private:
    QWidget& window_;
};

}  // namespace

PlayerPlacement::PlayerPlacement(QWidget& window, std::function<void(QSize)> resized, std::function<void(QPoint)> moved)
    : window_(window), resized_(std::move(resized)), moved_(std::move(moved)),
      given_(window.geometry()), givenFrame_(window.pos())
{
    window.installEventFilter(this);
}

bool PlayerPlacement::eventFilter(QObject* watched, QEvent* event)
{
    const bool resize = event->type() == QEvent::Resize;
    if (watched != &window_ || (!resize && event->type() != QEvent::Move))
        return false;
    const QRect now = window_.geometry();
    const QPoint frame = window_.pos();
    // Spontaneous events come from the window system, not from the program's own calls.
    const bool player = event->spontaneous() && window_.isVisible() &&
                        !(window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
    if (player && resize && now.size() != given_.size())
        resized_(now.size());
    // Both corners must have changed. If a frame with a 30 pixel title bar is put around a window
    // at (100, 100), the client area may go to (100, 130) while the frame's corner stays at (100,
    // 100), and nothing is reported.
    if (player && !resize && !OnWayland() && now.topLeft() != given_.topLeft() && frame != givenFrame_)
        moved_(now.topLeft());
    // Remembered for the program's own changes and unreported ones too, so that the next event is
    // compared with the latest geometry.
    given_ = now;
    givenFrame_ = frame;
    return false;
}

void PlaceKeptWindow(QWidget& window, std::optional<QSize> size, std::optional<QPoint> position)
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    std::vector<ScreenRect> screens;
    int primaryIndex = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        // The index is taken before the screen is added, so it is that screen's place in the list.
        if (screen == primary)
            primaryIndex = int(screens.size());
        const QRect free = screen->availableGeometry();
        screens.push_back({free.x(), free.y(), free.width(), free.height()});
    }
    QRect kept(QPoint(), size.value_or(window.size()));
    if (position)
        kept.moveTopLeft(*position);
    else if (primary)
        kept.moveCenter(primary->availableGeometry().center());
    const ScreenRect placed = PlaceOnScreens({kept.x(), kept.y(), kept.width(), kept.height()}, screens, primaryIndex);
    // Only the size can be given back here, since the compositor chooses the place.
    if (OnWayland()) {
        window.resize(placed.width, placed.height);
        return;
    }
    window.setGeometry(placed.left, placed.top, placed.width, placed.height);
    // The rectangle placed above is the client area alone, so the frame may still reach off the
    // screen. An unframed window waits for its frame; the waiting object belongs to the window.
    if (Framed(window))
        KeepOnScreen(window);
    else
        new KeptOnScreenOnceFramed(window);
}
