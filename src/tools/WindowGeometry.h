#pragma once

#include <QWidget>

// Gives a window an outer size, frame included, as far as the frame is known: before the window
// manager has framed a window for the first time, its frame counts as nothing.
inline void SetOuterSize(QWidget& window, QSize outer)
{
    const QSize frame = window.frameGeometry().size() - window.geometry().size();
    window.resize(outer - frame);
}
