#pragma once
// The buffer window: one picture of the board kept for later ("Copy to Buffer" on the board writes
// it, "Show Buffer" shows it), and a command that puts it on the clipboard.

#include <QMainWindow>

#include "app/BoardServices.h"

class PictureArea;
class QAction;
class QLabel;

class TfrmBuffer : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmBuffer(BoardServices& services, QWidget* parent = nullptr);

    // White, 100 x 100, until the board first copies itself here.
    Picture BufferPicture;

    // The board's "Copy to Buffer": the board as arranged, with lines, becomes the buffer picture.
    void CopyBoardToBuffer(QWidget* askedFrom);
    // Shows a copy of BufferPicture; the window takes the picture's size plus the menu bar and the
    // status bar, and is never narrower than its menu.
    void ShowBuffer();

    PictureArea* Image1;
    QLabel* StatusPanels[2];
    QAction* mnucopy2Clip;

    // Handlers.
    void mnucopy2ClipClick();

private:
    BoardServices& services_;
};
