#include "ModalShowing.h"

#include <QApplication>
#include <QEvent>
#include <QWindow>

namespace {

// The window whose command opens a modal window: the active one, or the window of a dialog that was
// active and has just closed (whose window has not yet been activated again). Failing both, a window
// on screen that stays on top of the others, which would cover the modal window, else a main window.
QWidget* OwnerFor(const QWidget& window)
{
    QWidget* active = QApplication::activeWindow();
    while (active && (active == &window || !active->isVisible()))
        active = active->parentWidget() ? active->parentWidget()->window() : nullptr;
    if (active)
        return active;
    QWidget* main = nullptr;
    for (QWidget* candidate : QApplication::topLevelWidgets()) {
        if (candidate == &window || !candidate->isVisible() || candidate->windowType() != Qt::Window)
            continue;
        if (candidate->windowFlags() & Qt::WindowStaysOnTopHint)
            return candidate;
        if (!main)
            main = candidate;
    }
    return main;
}

}  // namespace

ModalShowing::ModalShowing(QWidget& window) : window_(window), owner_(OwnerFor(window)), flags_(window.windowFlags())
{
    // The window manager learns whose dialog a window is (its transient parent) only for dialogs.
    if ((flags_ & Qt::WindowType_Mask) != Qt::Dialog)
        window.setWindowFlags((flags_ & ~Qt::WindowType_Mask) | Qt::Dialog);
    window.setWindowModality(Qt::ApplicationModal);
    window.winId();  // makes the native window, whose transient parent is set before the showing
    if (QWindow* handle = window.windowHandle())
        handle->setTransientParent(owner_ ? owner_->windowHandle() : nullptr);
    window.installEventFilter(this);
    if (owner_)
        owner_->installEventFilter(this);
}

ModalShowing::~ModalShowing()
{
    window_.removeEventFilter(this);
    if (owner_)
        owner_->removeEventFilter(this);
    window_.setWindowModality(Qt::NonModal);
    if (window_.windowFlags() != flags_)
        window_.setWindowFlags(flags_);
}

bool ModalShowing::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::WindowStateChange || !owner_)
        return false;
    if (watched == &window_ && window_.isMinimized() && owner_->isVisible() && !owner_->isMinimized()) {
        owner_->setWindowState(owner_->windowState() | Qt::WindowMinimized);
    } else if (watched == owner_ && !owner_->isMinimized() && window_.isVisible() && window_.isMinimized()) {
        window_.setWindowState(window_.windowState() & ~Qt::WindowMinimized);
        window_.raise();
        window_.activateWindow();
    }
    return false;
}
