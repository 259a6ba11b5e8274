#pragma once
// Where windows stand and how large they are, frame included, and the set-up every window shares.

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

// Puts a window in the middle of the primary screen's free area.
inline void CentreOnScreen(QWidget& window)
{
    if (QScreen* screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - window.rect().center());
}

// Gives a window an outer size, frame included, as far as the frame is known: before the window
// manager has framed a window for the first time, its frame counts as nothing.
inline void SetOuterSize(QWidget& window, QSize outer)
{
    const QSize frame = window.frameGeometry().size() - window.geometry().size();
    window.resize(outer - frame);
}

// A window's name (for the accessibility bus and the tests), caption and outer size, centred on the
// screen. Closing a tool window only hides it: only the board window keeps the program running.
inline void SetUpWindow(QWidget& window, const char* name, const QString& title, QSize outer)
{
    window.setObjectName(name);
    window.setWindowTitle(title);
    window.setAttribute(Qt::WA_QuitOnClose, false);
    SetOuterSize(window, outer);
    CentreOnScreen(window);
}
