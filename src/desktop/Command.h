#pragma once
// Runs one command of a window. A failure that the command did not turn into a message itself (a
// picture that cannot be read or written, a picture too large to be made, memory that ran out)
// becomes a message box instead of ending the program; what the command changed before it failed
// stays changed. Every menu entry and button of every window runs its handler this way.

#include <QAction>
#include <QObject>
#include <QWidget>
#include <exception>
#include <functional>
#include <new>

#include "Desktop.h"

// Raised where the user answered "No" to a question that a command asked before going on: the
// command stops there, and nothing more is said.
struct CommandDeclined : std::exception {
    const char* what() const noexcept override { return "The command was declined."; }
};

template <typename Command>
void RunCommand(Desktop& desktop, QWidget* parent, Command&& command)
{
    try {
        command();
    } catch (const CommandDeclined&) {
    } catch (const std::bad_alloc&) {
        desktop.ShowMessage(parent, "There is not enough memory for this command.");
    } catch (const std::exception& e) {
        desktop.ShowMessage(parent, QString::fromUtf8(e.what()));
    }
}

// Binds an entry (or a button's action) to a handler that runs guarded, and enables it.
inline void BindCommand(QAction* action, Desktop& desktop, QWidget* window, std::function<void()> handler)
{
    action->setEnabled(true);
    QObject::connect(action, &QAction::triggered, window,
                     [&desktop, window, handler = std::move(handler)] { RunCommand(desktop, window, handler); });
}

// Adds an entry to a menu or a menu bar whose handler runs guarded. Without a handler the entry is
// shown disabled: it has no behaviour yet.
template <typename Menu>
QAction* AddCommand(Menu* menu, const QString& caption, const char* name, Desktop& desktop, QWidget* window,
                    std::function<void()> handler = {})
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    if (handler)
        BindCommand(action, desktop, window, std::move(handler));
    else
        action->setEnabled(false);
    return action;
}
