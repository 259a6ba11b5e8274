#pragma once

#include <QFont>
#include <QSize>

#include "game/BoardRendering.h"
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
    void WriteFaceNumber(Picture& cell, int number, int widest, std::uint32_t inkPixel) override;

private:
    // The number font's face at the largest pixel size, up to its own, at which `widest` fits the cell.
    const QFont& FaceFont(QSize cell, int widest);

    const FontDialog& font_;
    const ColorDialog& color_;
    const bool& backgroundClear_;
    // The face font last fitted, kept while the cell size, the widest number and the number font stay.
    QFont faceFont_;
    QFont faceFontFrom_;
    QSize faceCell_;
    int faceWidest_ = -1;
};
