#pragma once
// The screen through the desktop portal (org.freedesktop.portal.Screenshot on the session bus): the
// way to the screen where the program may not read it itself, as on Wayland. The portal writes the
// picture to a file and answers with its file:// address through a request object's Response signal.

#include <QString>
#include <chrono>

#include "Desktop.h"

// "The screen was not captured: " + reason + ", so nothing has changed."
QString ScreenNotCaptured(const QString& reason);

// Asks the portal for a picture of the screen, without a dialog of its own where the portal allows,
// and waits for its answer, at most `timeout`, running the event loop meanwhile. Without a portal, on
// an error, a cancel or no answer in time, the capture holds no picture and one sentence saying why.
ScreenCapture TakePortalScreenshot(std::chrono::milliseconds timeout);
