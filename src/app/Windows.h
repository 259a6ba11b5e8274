#pragma once
// Every window of the program: the board window first, whose creation builds the board before any
// other window exists; each other window is made at its first use (its menu entry, or the picture
// editor when a picture comes in), so that the start makes only the board window. All of them live
// until the board window closes. This is the one place that knows every window: it binds each board
// menu entry that opens another window to that window.

#include <functional>
#include <memory>

#include <QTimer>
#include <optional>

#include "FormAbout.h"
#include "FormHowToPlay.h"
#include "FormMain.h"
#include "FormPictures.h"
#include "FormResults.h"
#include "FormSolution.h"
#include "GameSettings.h"
#include "ProgressChart.h"
#include "game/Solution.h"
#include "editor/FormMsgEditor.h"
#include "editor/FormPicturePreview.h"
#include "exchange/ProgramModules.h"
#include "exchange/FormPrintPreview.h"
#include "tools/FormBuffer.h"
#include "tools/FormCanvasCenter.h"
#include "tools/FormImageCombine.h"
#include "tools/FormMovRandomBlock.h"
#include "tools/FormPictureOverlay.h"
#include "tools/FormPreview.h"
#include "tools/FormRemoveBlock.h"
#include "tools/FormScatter.h"

// A window made at its first use, `window()`, and kept from then on.
template <class Window>
class WindowOnFirstUse {
public:
    explicit WindowOnFirstUse(std::function<std::unique_ptr<Window>()> make) : make_(std::move(make)) {}

    // Whether the window has been made.
    bool Made() const { return window_ != nullptr; }

    Window& operator()() const
    {
        if (!window_)
            window_ = make_();
        return *window_;
    }

private:
    std::function<std::unique_ptr<Window>()> make_;
    mutable std::unique_ptr<Window> window_;
};

struct JigsawWindows {
    explicit JigsawWindows(Desktop& desktop) : frmMain(desktop)
    {
        frmMain.SetPictureEditor([this] { return &frmpicturePreview(); });
        frmMain.BindCommand("Removepicblock1", [this] { frmremoveblock().ShowWindow(); });
        frmMain.BindCommand("MenuCenterinCanvas", [this] { frmcanvascenter().ShowWindow(); });
        frmMain.BindCommand("CombinePictures1", [this] { frmImageCombine().ShowWindow(); });
        frmMain.BindCommand("Scattermenu", [this] { frmscatter().ShowWindow(); });
        frmMain.BindCommand("mnuRandomBlock", [this] { frmmovRandomBlock().ShowWindow(); });
        frmMain.BindCommand("Writesecretmsg1", [this] { frmMsgEditor().ShowWindow(); });
        frmMain.BindCommand("menuPictureOverlay", [this] { frmPictureOverlay().menuPictureOverlayClick(); });
        frmMain.BindCommand("PictureRotation1", [this] { frmPictureOverlay().PictureRotation1Click(); });
        frmMain.BindCommand("mnucopytoBuf", [this] { frmBuffer().CopyBoardToBuffer(&frmMain); });
        frmMain.BindCommand("mnushowbuffer", [this] { frmBuffer().ShowBuffer(); });
        frmMain.BindCommand("WLinesmenu", [this] { frmprintPreview().ShowBoard(true); });
        frmMain.BindCommand("WOLinesmenu", [this] { frmprintPreview().ShowBoard(false); });
        frmMain.BindCommand("mnushowsln", [this] { frmsolution().ShowListing(SolutionLines(frmMain.Board)); });
        frmMain.BindCommand("mnuResults", [this] { frmResults().ShowWindow(); });
        frmMain.BindCommand("mnuPictures", [this] { frmPictures().ShowWindow(); });
        // The album gives new games their photos once the player ticked it: then it is made at the
        // start, from the event loop, so that it has read its order before the first new game.
        frmMain.NextAlbumPhoto = [this]() -> std::optional<QString> {
            if (!frmPictures.Made())
                return std::nullopt;
            return frmPictures().TakeNextPhoto();
        };
        if (frmMain.Settings().values.albumTakesNext)
            QTimer::singleShot(0, &frmMain, [this] { frmPictures(); });
        frmMain.BindCommand("mnuHowToPlay", [this] { frmHowToPlay().ShowWindow(); });
        frmMain.BindCommand("mnuAbout", [this] { frmAbout().ShowWindow(); });
        frmMain.BindCommand("Picpreviewmenu", [this] {
            frmOriginalimgpreview().ShowOriginalPicture();
            frmMain.raise();
            frmMain.activateWindow();
        });
    }

    // The board window is made first and destroyed last; the others are destroyed before it, in the
    // reverse of this order (the picture overlay before the message editor it uses).
    TfrmMain frmMain;
    WindowOnFirstUse<Tfrmremoveblock> frmremoveblock{[this] { return std::make_unique<Tfrmremoveblock>(frmMain.Services()); }};
    WindowOnFirstUse<TfrmOriginalimgpreview> frmOriginalimgpreview{[this] {
        auto window = std::make_unique<TfrmOriginalimgpreview>(frmMain.Services());
        frmMain.CloseOnNewGame(*window);
        return window;
    }};
    WindowOnFirstUse<TfrmImageCombine> frmImageCombine{[this] { return std::make_unique<TfrmImageCombine>(frmMain.Services()); }};
    WindowOnFirstUse<TfrmpicturePreview> frmpicturePreview{[this] { return std::make_unique<TfrmpicturePreview>(frmMain.Services()); }};
    WindowOnFirstUse<TfrmMsgEditor> frmMsgEditor{[this] { return std::make_unique<TfrmMsgEditor>(frmMain.Services()); }};
    WindowOnFirstUse<TfrmPictureOverlay> frmPictureOverlay{
        [this] { return std::make_unique<TfrmPictureOverlay>(frmMain.Services(), frmMsgEditor()); }};
    WindowOnFirstUse<Tfrmscatter> frmscatter{[this] { return std::make_unique<Tfrmscatter>(frmMain.Services()); }};
    WindowOnFirstUse<Tfrmcanvascenter> frmcanvascenter{[this] { return std::make_unique<Tfrmcanvascenter>(frmMain.Services()); }};
    WindowOnFirstUse<TfrmmovRandomBlock> frmmovRandomBlock{[this] { return std::make_unique<TfrmmovRandomBlock>(frmMain.Services()); }};
    WindowOnFirstUse<TfrmBuffer> frmBuffer{[this] { return std::make_unique<TfrmBuffer>(frmMain.Services()); }};
    WindowOnFirstUse<Tfrmsolution> frmsolution{[this] {
        auto window = std::make_unique<Tfrmsolution>();
        frmMain.CloseOnNewGame(*window);
        return window;
    }};
    WindowOnFirstUse<TfrmprintPreview> frmprintPreview{[this] { return std::make_unique<TfrmprintPreview>(frmMain.Services()); }};
    // The record of games is the board window's, asked anew each time the window shows; the chart comes
    // from its module.
    WindowOnFirstUse<TfrmResults> frmResults{[this] {
        return std::make_unique<TfrmResults>(frmMain.Services().desktop, frmMain.Game(), [this] { return frmMain.Store(); },
                                             LoadProgressChart(ProgramModuleFolders()));
    }};
    // The photo album: its folders in the board window's settings, its order in the record of games.
    WindowOnFirstUse<TfrmPictures> frmPictures{[this] {
        return std::make_unique<TfrmPictures>(frmMain.Services().desktop, frmMain.Settings(), frmMain.Recorder(),
                                              frmMain.Random(), [this](const QString& path) { frmMain.PlayPhoto(path); });
    }};
    WindowOnFirstUse<TfrmHowToPlay> frmHowToPlay{[] { return std::make_unique<TfrmHowToPlay>(); }};
    WindowOnFirstUse<TfrmAbout> frmAbout{[] { return std::make_unique<TfrmAbout>(); }};
};
