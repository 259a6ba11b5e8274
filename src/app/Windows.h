#pragma once
// Every window of the program, created in order at start: the board window first, whose creation
// builds the board before any other window exists. All of them live until the board window closes.

#include "FormMain.h"
#include "FormSolution.h"
#include "editor/FormPicturePreview.h"
#include "tools/FormBuffer.h"
#include "tools/FormPreview.h"

struct JigsawWindows {
    explicit JigsawWindows(Desktop& desktop)
        : frmMain(desktop),
          frmOriginalimgpreview(frmMain.Services()),
          frmpicturePreview(frmMain.Services()),
          frmBuffer(frmMain.Services())
    {
        frmMain.SetOriginalPicturePreview(&frmOriginalimgpreview);
        frmMain.SetPicturePreview(&frmpicturePreview);
        frmMain.SetBuffer(&frmBuffer);
        frmMain.SetSolution(&frmsolution);
    }

    // Declared in the order of creation.
    TfrmMain frmMain;
    TfrmOriginalimgpreview frmOriginalimgpreview;
    TfrmpicturePreview frmpicturePreview;
    TfrmBuffer frmBuffer;
    Tfrmsolution frmsolution;
};
