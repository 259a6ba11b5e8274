#pragma once
// F10 opens the first menu of a window's menu bar from the keyboard, wherever the focus is in the
// window. When the last menu of the bar closes, by a command or by Escape, the keys go back to the
// widget that had them before F10 (or to `fallback`), not to the menu bar.

class QMainWindow;
class QWidget;

// Call once every menu of the bar is there.
void ConnectMenuBarKeys(QMainWindow& window, QWidget* fallback);
