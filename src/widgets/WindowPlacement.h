#pragma once
// A window's size and place kept between runs: which of its moves and resizes the player made, and
// the kept ones given back, clipped to the screens there are now.

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>
#include <optional>

class QWidget;

// Hears the moves and resizes of a window that the player made. The program's own (a resize or move
// it asks for, the window fitted around a picture, the layout's minimum) reach the window as they are
// asked; the player's (the frame dragged, an edge pulled) come from the window system and leave the
// window at another size or place than the program gave it. The window system's framing of a window
// where the program put it, and a maximised, full-screen or minimised window, tell nothing; nor does
// a position on Wayland, where no program places its windows.
class PlayerPlacement : public QObject {
public:
    // `resized` hears the client area's new size, `moved` its new top left corner.
    PlayerPlacement(QWidget& window, std::function<void(QSize)> resized, std::function<void(QPoint)> moved);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    std::function<void(QSize)> resized_;
    std::function<void(QPoint)> moved_;
    QRect given_;       // the client area as last known
    QPoint givenFrame_; // the frame's top left corner as last known
};

// Gives a window the client size and the client area's top left corner kept from an earlier run, each
// where there is one (a window without a kept place is centred on the primary screen), moved and
// shrunk as little as needed to lie on one of the screens there are now.
void PlaceKeptWindow(QWidget& window, std::optional<QSize> size, std::optional<QPoint> position);
