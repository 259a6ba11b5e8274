#pragma once
// The original-picture window: OriginalPicture as last loaded or accepted, beside the board, with the
// colour of the pixel under the mouse in its caption.

#include <QWidget>

#include "app/BoardServices.h"

class PictureArea;
class QAction;
class QMenu;

class TfrmOriginalimgpreview : public QWidget {
    Q_OBJECT
public:
    explicit TfrmOriginalimgpreview(BoardServices& services, QWidget* parent = nullptr);

    // Shows a copy of OriginalPicture with a 4-pixel margin on the right and at the bottom, at the
    // left edge of the screen.
    void ShowOriginalPicture();

    PictureArea* ImageJigsaw;
    QMenu* PopupMenu1;
    QAction* SaveBitmap1;

    // Handlers.
    void ImageJigsawMouseMove(int x, int y);
    void SaveBitmap1Click();

private:
    BoardServices& services_;
};
