#pragma once
// Runs one command of a window. A failure that the command did not turn into a message itself (a
// picture too large to be made, memory that ran out) becomes a message box instead of ending the
// program; what the command changed before it failed stays changed.

#include <exception>
#include <new>

#include "Desktop.h"

template <typename Command>
void RunCommand(Desktop& desktop, QWidget* parent, Command&& command)
{
    try {
        command();
    } catch (const std::bad_alloc&) {
        desktop.ShowMessage(parent, "There is not enough memory for this command.");
    } catch (const std::exception& e) {
        desktop.ShowMessage(parent, QString::fromUtf8(e.what()));
    }
}
