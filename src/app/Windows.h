#pragma once
// Every window of the program, created in order at start: the board window first, whose creation
// builds the board before any other window exists. All of them live until the board window closes.

#include "FormMain.h"
#include "FormSolution.h"
#include "editor/FormPicturePreview.h"
#include "tools/FormBuffer.h"
#include "tools/FormCanvasCenter.h"
#include "tools/FormPreview.h"
#include "tools/FormRemoveBlock.h"

struct JigsawWindows {
    explicit JigsawWindows(Desktop& desktop)
        : frmMain(desktop),
          frmremoveblock(frmMain.Services()),
          frmOriginalimgpreview(frmMain.Services()),
          frmpicturePreview(frmMain.Services()),
          frmcanvascenter(frmMain.Services(), [this] { frmMain.SetNewPicture(); }),
          frmBuffer(frmMain.Services())
    {
        frmMain.SetRemoveBlock(&frmremoveblock);
        frmMain.SetCanvasCenter(&frmcanvascenter);
        frmMain.SetOriginalPicturePreview(&frmOriginalimgpreview);
        frmMain.SetPicturePreview(&frmpicturePreview);
        frmMain.SetBuffer(&frmBuffer);
        frmMain.SetSolution(&frmsolution);
    }

    // Declared in the order of creation.
    TfrmMain frmMain;
    Tfrmremoveblock frmremoveblock;
    TfrmOriginalimgpreview frmOriginalimgpreview;
    TfrmpicturePreview frmpicturePreview;
    Tfrmcanvascenter frmcanvascenter;
    TfrmBuffer frmBuffer;
    Tfrmsolution frmsolution;
};
