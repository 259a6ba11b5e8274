#pragma once
// A label on a background of its own colour, such as the yellow "R" and "C" beside the row and
// column edits.

#include <QColor>

class QLabel;
class QString;
class QWidget;

QLabel* ColouredLabel(const QString& text, const QColor& background, QWidget* parent);

inline const QColor LabelYellow{255, 255, 0};
