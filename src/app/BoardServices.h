#pragma once
// What a tool window may ask of the board, and of the picture editor through which pictures come in.
// The board window owns all of it for the whole run; tools get a reference at construction and hand
// their results back through one of these calls, keeping no board bookkeeping of their own.

#include <QColor>
#include <optional>
#include <stdexcept>

#include "game/BoardModel.h"
#include "game/BoardRendering.h"
#include "desktop/Command.h"
#include "desktop/Desktop.h"
#include "desktop/SharedDialogs.h"
#include "exchange/PictureDialogs.h"

// The picture editor as the board and the tools use it.
class PictureEditor {
public:
    enum Source { FromFile = 0, FromClipboard = 1 };
    virtual ~PictureEditor() = default;

    // Loads the file named in the shared open dialog, or the clipboard's picture, shows the editor
    // modally and gives back the picture accepted there; nothing when the editor was left by "Exit".
    // The accepted picture also replaces the board's picture (the original stays).
    // A file that cannot be read raises PictureFileError before anything is shown.
    virtual std::optional<Picture> EditPicture(Source source) = 0;
    // The same for the board's own picture: the picture accepted there becomes the board's new picture
    // and original (BoardServices::TakeNewPicture), moved there once; the editor keeps no copy of the
    // session's picture afterwards. True when a picture was accepted.
    virtual bool EditBoardPicture(Source source) = 0;
    // True while the editor is on the screen: an "Open" then comes from its own menu.
    virtual bool IsOnScreen() const = 0;
    // True while an editing session runs: from the editor's showing until it is left, also while it
    // waits hidden in the tray for a capture. EditPicture refuses a second session meanwhile.
    virtual bool InSession() const = 0;
    // Loads the file named in the shared open dialog into the editor on the screen and gives it back.
    virtual Picture ReloadFromFile() = 0;
    // Shows a screen capture in the editor modally, until the editor is left.
    virtual void EditScreenCapture(const Picture& capture) = 0;
    // The editor's working picture, which also serves as a hand-over slot between windows.
    virtual Picture& WorkingPicture() = 0;
};

// The sentence that refuses a picture without pixels on its way to the board.
inline const char* const EmptyBoardPictureMessage =
    "There is no picture to hand to the board: it has no pixels. The board keeps its picture.";

// How the board window fits a new picture.
enum class BoardFit {
    PictureSize,    // the client area takes the picture plus its grid lines
    AtLeastMinimum, // the same, but never narrower than 200 or lower than 450
};

class BoardServices {
public:
    BoardServices(Desktop& desktop, BoardModel& board, OpenPictureDialog& openPictureDialog,
                  SavePictureDialog& savePictureDialog, ColorDialog& colorDialog, FontDialog& fontDialog)
        : desktop(desktop), board(board), openPictureDialog(openPictureDialog), savePictureDialog(savePictureDialog),
          colorDialog(colorDialog), fontDialog(fontDialog)
    {
    }
    virtual ~BoardServices() = default;

    Desktop& desktop;
    BoardModel& board;
    OpenPictureDialog& openPictureDialog;
    SavePictureDialog& savePictureDialog;
    ColorDialog& colorDialog;
    FontDialog& fontDialog;

    // The board's look.
    virtual QColor GridLineColor() const = 0;
    virtual int NumberMode() const = 0;
    virtual NumberWriter& Numbers() = 0;
    // The division controls as they stand: R, C and "Rectangle".
    virtual DivisionSettings DivisionControls() const = 0;
    // The board as it is arranged, in one picture, with or without grid lines, numbers included. Each
    // call hands the arrangement out, so a game whose cells are face down counts it as a peek.
    virtual Picture ComposedBoard(bool withLines) = 0;

    // The picture becomes the board's new picture and original; the cell size follows the R and C
    // controls; the board restarts in solved order.
    // Both ways of handing a picture over refuse a picture without pixels before the board is touched:
    // they raise std::runtime_error with EmptyBoardPictureMessage, so that the tool's command stops
    // there (RunCommand shows the sentence) and the tool keeps its window and its work.
    // A new picture ends a game in progress, so every hand-over asks the player first; "No" raises
    // CommandDeclined before the board is touched, and the tool keeps its window and its work as well.
    void SetNewPicture(Picture picture) { TakeNewPicture(picture); }
    // The same for a picture its holder gives up (the editor's "OK"): its pixels move to the board
    // without a copy. Refused or declined, the picture stays with its holder.
    void TakeNewPicture(Picture& picture)
    {
        RefuseEmpty(picture);
        EndGameFirst();
        PutNewPicture(std::move(picture));
    }
    // The board is rebuilt in solved order on the picture it holds (the original stays) and repainted.
    virtual void ResetBlockMap() = 0;
    // The picture replaces the board's picture (the original stays); the board is rebuilt in solved
    // order on it and repainted.
    void ReplacePicture(Picture picture)
    {
        EndGameFirst();
        board.PuzzlePicture = std::move(picture);
        ResetBlockMap();
    }
    // A picture (the editor's screen capture) becomes the board's original; the board's picture and
    // arrangement stay, and "Undo" is offered only while something is left to undo.
    virtual void ReplaceOriginal(Picture original) = 0;
    // A tool's finished picture: it becomes the board's picture and original, the board is rebuilt
    // in solved order, "Randomize" is enabled and the window fits the picture.
    void TakeFinishedPicture(Picture picture, BoardFit fit)
    {
        RefuseEmpty(picture);
        EndGameFirst();
        PutFinishedPicture(std::move(picture), fit);
    }
    // The board window's client area takes the picture's size plus its grid lines.
    virtual void FitWindowToPicture(BoardFit fit) = 0;

    // The board's "Open Picture" command.
    virtual void OpenPicture() = 0;
    // The same command on a name already chosen (a dropped file), without the dialog.
    virtual void OpenPictureFile(const QString& name) = 0;
    virtual PictureEditor& Editor() = 0;

protected:
    // Whether a command that ends the game in progress may go on: the player is asked when one is.
    virtual bool MayEndGame() = 0;
    // The board's own hand-overs, given a picture of at least one pixel.
    virtual void PutNewPicture(Picture picture) = 0;
    virtual void PutFinishedPicture(Picture picture, BoardFit fit) = 0;

private:
    void EndGameFirst()
    {
        if (!MayEndGame())
            throw CommandDeclined();
    }
    static void RefuseEmpty(const Picture& picture)
    {
        if (picture.IsEmpty())
            throw std::runtime_error(EmptyBoardPictureMessage);
    }
};
