#pragma once
// What the board window lends to the other windows: the board itself, the shared dialogs and the
// desktop. The board window owns all of it for the whole run.

#include <functional>

#include "BoardModel.h"
#include "desktop/Desktop.h"
#include "desktop/SharedDialogs.h"
#include "exchange/PictureDialogs.h"

struct BoardServices {
    Desktop& desktop;
    BoardModel& board;
    OpenPictureDialog& openPictureDialog;
    SavePictureDialog& savePictureDialog;
    ColorDialog& colorDialog;
    FontDialog& fontDialog;
    // The board rebuilt in solved order on its picture (ResetBlockMap) and repainted.
    std::function<void()> resetBlockMap;
    // The board's "Open Picture" command.
    std::function<void()> openPicture;
};
