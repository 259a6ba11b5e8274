/*
 * Builds a label coloured through its palette; without autoFillBackground the Window colour would
 * not be painted behind the text.
 */
#include "ColouredLabel.h"

#include <QLabel>

QLabel* ColouredLabel(const QString& text, const QColor& background, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}
