#pragma once
// Every window of the program, created in order at start: the board window first, whose creation
// builds the board before any other window exists. All of them live until the board window closes.
// This is the one place that knows every window: it binds each board menu entry that opens another
// window to that window.

#include "FormAbout.h"
#include "FormHowToPlay.h"
#include "FormMain.h"
#include "FormPictures.h"
#include "FormResults.h"
#include "FormSolution.h"
#include "game/Solution.h"
#include "editor/FormMsgEditor.h"
#include "editor/FormPicturePreview.h"
#include "exchange/FormPrintPreview.h"
#include "tools/FormBuffer.h"
#include "tools/FormCanvasCenter.h"
#include "tools/FormImageCombine.h"
#include "tools/FormMovRandomBlock.h"
#include "tools/FormPictureOverlay.h"
#include "tools/FormPreview.h"
#include "tools/FormRemoveBlock.h"
#include "tools/FormScatter.h"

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
        frmMain.CloseOnNewGame(frmOriginalimgpreview);
        frmMain.CloseOnNewGame(frmsolution);
        frmMain.BindCommand("Removepicblock1", [this] { frmremoveblock.ShowWindow(); });
        frmMain.BindCommand("MenuCenterinCanvas", [this] { frmcanvascenter.ShowWindow(); });
        frmMain.BindCommand("CombinePictures1", [this] { frmImageCombine.ShowWindow(); });
        frmMain.BindCommand("Scattermenu", [this] { frmscatter.ShowWindow(); });
        frmMain.BindCommand("mnuRandomBlock", [this] { frmmovRandomBlock.ShowWindow(); });
        frmMain.BindCommand("Writesecretmsg1", [this] { frmMsgEditor.ShowWindow(); });
        frmMain.BindCommand("menuPictureOverlay", [this] { frmPictureOverlay.menuPictureOverlayClick(); });
        frmMain.BindCommand("PictureRotation1", [this] { frmPictureOverlay.PictureRotation1Click(); });
        frmMain.BindCommand("mnucopytoBuf", [this] { frmBuffer.CopyBoardToBuffer(&frmMain); });
        frmMain.BindCommand("mnushowbuffer", [this] { frmBuffer.ShowBuffer(); });
        frmMain.BindCommand("WLinesmenu", [this] { frmprintPreview.ShowBoard(true); });
        frmMain.BindCommand("WOLinesmenu", [this] { frmprintPreview.ShowBoard(false); });
        frmMain.BindCommand("mnushowsln", [this] { frmsolution.ShowListing(SolutionLines(frmMain.Board)); });
        frmMain.BindCommand("mnuResults", [this] { frmResults.ShowWindow(); });
        frmMain.BindCommand("mnuPictures", [this] { frmPictures.ShowWindow(); });
        frmMain.NextAlbumPhoto = [this] { return frmPictures.TakeNextPhoto(); };
        frmMain.BindCommand("mnuHowToPlay", [this] { frmHowToPlay.ShowWindow(); });
        frmMain.BindCommand("mnuAbout", [this] { frmAbout.ShowWindow(); });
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
    TfrmImageCombine frmImageCombine{frmMain.Services()};
    TfrmpicturePreview frmpicturePreview;
    TfrmMsgEditor frmMsgEditor{frmMain.Services()};
    TfrmPictureOverlay frmPictureOverlay{frmMain.Services(), frmMsgEditor};
    Tfrmscatter frmscatter{frmMain.Services()};
    Tfrmcanvascenter frmcanvascenter;
    TfrmmovRandomBlock frmmovRandomBlock{frmMain.Services()};
    TfrmBuffer frmBuffer;
    Tfrmsolution frmsolution;
    TfrmprintPreview frmprintPreview{frmMain.Services()};
    // The record of games is the board window's, given to it after the windows are made: asked anew each
    // time the window shows.
    TfrmResults frmResults{frmMain.Services().desktop, frmMain.Game(), [this] { return frmMain.Store(); }};
    // The photo album: its folders in the board window's settings, its order in the record of games.
    TfrmPictures frmPictures{frmMain.Services().desktop, frmMain.Settings(), frmMain.Recorder(), frmMain.Random(),
                             [this](const QString& path) { frmMain.PlayPhoto(path); }};
    TfrmHowToPlay frmHowToPlay;
    TfrmAbout frmAbout;
};
