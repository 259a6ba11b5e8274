#pragma once
// Every window of the program, created in order at start: the board window first, whose creation
// builds the board before any other window exists. All of them live until the board window closes.
// This is the one place that knows every window: it binds each board menu entry that opens another
// window to that window.

#include "FormMain.h"
#include "FormSolution.h"
#include "Solution.h"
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
          frmcanvascenter(frmMain.Services()),
          frmBuffer(frmMain.Services())
    {
        frmMain.SetPictureEditor(&frmpicturePreview);
        frmMain.BindCommand("Removepicblock1", [this] { frmremoveblock.ShowWindow(); });
        frmMain.BindCommand("MenuCenterinCanvas", [this] { frmcanvascenter.ShowWindow(); });
        frmMain.BindCommand("mnucopytoBuf", [this] { frmBuffer.CopyBoardToBuffer(&frmMain); });
        frmMain.BindCommand("mnushowbuffer", [this] { frmBuffer.ShowBuffer(); });
        frmMain.BindCommand("mnushowsln", [this] { frmsolution.ShowListing(SolutionLines(frmMain.Board)); });
        frmMain.BindCommand("Picpreviewmenu", [this] {
            frmOriginalimgpreview.ShowOriginalPicture();
            frmMain.raise();
            frmMain.activateWindow();
        });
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
