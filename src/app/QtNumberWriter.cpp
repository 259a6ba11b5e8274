#include "QtNumberWriter.h"

#include <QFontMetrics>
#include <QPainter>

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
    const int y = cell.Height() - metrics.height() - 1;
    if (!backgroundClear_)
        painter.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), color_.Color);
    painter.setPen(font_.FontColor);
    painter.drawText(x, y + metrics.ascent(), text);
}
