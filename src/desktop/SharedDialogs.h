#pragma once
// The colour and font dialogs that every window shares. Each keeps what it last returned: the colour
// is read later as the number background, the key colour and the fill colour; the font is the number
// font.

#include "Desktop.h"

class ColorDialog {
public:
    explicit ColorDialog(Desktop& desktop) : desktop_(desktop) {}
    // Runs the dialog; on acceptance Color holds the chosen colour.
    bool Execute(QWidget* parent);
    QColor Color = Qt::black;

private:
    Desktop& desktop_;
};

class FontDialog {
public:
    explicit FontDialog(Desktop& desktop);
    bool Execute(QWidget* parent);
    QFont Font;       // Arial, bold, 20 pixels high at start
    QColor FontColor; // yellow at start

private:
    Desktop& desktop_;
};
