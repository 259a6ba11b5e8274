#pragma once

#include "BoardRendering.h"
#include "desktop/SharedDialogs.h"

// Writes cell and block numbers in the number font: 2 pixels from the left edge, 1 pixel above the
// bottom edge, on a box of the colour the shared colour dialog holds unless the box is switched off.
class QtNumberWriter : public NumberWriter {
public:
    QtNumberWriter(const FontDialog& font, const ColorDialog& color, const bool& backgroundClear)
        : font_(font), color_(color), backgroundClear_(backgroundClear)
    {
    }
    void WriteNumber(Picture& cell, int number) override;

private:
    const FontDialog& font_;
    const ColorDialog& color_;
    const bool& backgroundClear_;
};
