/*
 * Paints numbers onto cell pictures in two ways: a plain one in the lower left corner, and a face
 * number fitted to the cell and centred. Font, colours and box switch are held by reference, so
 * each call sees their present values.
 */
#include "QtNumberWriter.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "picture/QtPicture.h"

void QtNumberWriter::WriteNumber(Picture& cell, int number)
{
    if (cell.IsEmpty())
        return;
    QImage image = ImageOf(cell);
    QPainter painter(&image);
    painter.setFont(font_.Font);
    const QFontMetrics metrics(font_.Font);
    const QString text = QString::number(number);
    const int x = 2;
    // In a cell 40 high with a line height of 15, y is 24: the box covers rows 24 to 38 and row 39
    // stays free.
    const int y = cell.Height() - metrics.height() - 1;
    if (!backgroundClear_)
        painter.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), color_.Color);
    painter.setPen(font_.FontColor);
    painter.drawText(x, y + metrics.ascent(), text);
}

// A face keeps 2 pixels clear on every side.
constexpr int FaceMargin = 2;

// The reference returned is to the cached font, which the next call with another cell, number or
// font changes.
const QFont& QtNumberWriter::FaceFont(QSize cell, int widest)
{
    if (cell == faceCell_ && widest == faceWidest_ && font_.Font == faceFontFrom_)
        return faceFont_;
    faceCell_ = cell;
    faceWidest_ = widest;
    faceFontFrom_ = font_.Font;
    faceFont_ = font_.Font;
    const QString text = QString::number(widest);
    // A font sized in points reports a pixel size of -1, so its line height serves as the upper
    // limit.
    const int largest = font_.Font.pixelSize() > 0 ? font_.Font.pixelSize() : QFontMetrics(font_.Font).height();
    for (int size = std::max(largest, 1); size >= 1; --size) {
        faceFont_.setPixelSize(size);
        const QRect ink = QFontMetrics(faceFont_).tightBoundingRect(text);
        if (ink.width() <= cell.width() - 2 * FaceMargin && ink.height() <= cell.height() - 2 * FaceMargin)
            break;
    }
    return faceFont_;
}

void QtNumberWriter::WriteFaceNumber(Picture& cell, int number, int widest, std::uint32_t inkPixel)
{
    if (cell.IsEmpty())
        return;
    const QFont& font = FaceFont(QSize(cell.Width(), cell.Height()), std::max(widest, number));
    QImage image = ImageOf(cell);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(inkPixel));
    // Centred on the digits' own ink, not on the line's height, so that they stand in the middle.
    const QString text = QString::number(number);
    const QRect ink = QFontMetrics(font).tightBoundingRect(text);
    // The ink rectangle is relative to the text's origin, so its offset is taken off.
    const int x = (cell.Width() - ink.width()) / 2 - ink.left();
    const int y = (cell.Height() - ink.height()) / 2 - ink.top();
    painter.drawText(x, y, text);
}
