// The board window's unfinished game: kept after every change of the game and at the end, and offered
// again at the next start. What is kept, how, and whether a kept game can be taken up is the core's
// (game/SavedGame.h); this file asks the player and forwards. Menus and bindings stay in FormMain.cpp.
#include "FormMain.h"

#include <QDate>
#include <QStatusBar>

#include "BoardKeyboard.h"
#include "BoardZoom.h"
#include "GridPicture.h"
#include "desktop/QuitOnSignals.h"

// Once, at the first showing: a kept game is offered; a damaged one was set aside and is told of.
// Keeping starts only after that, so that nothing is written over a game not yet offered.
void TfrmMain::OfferUnfinishedGame()
{
    const std::string folder = SavedGameFolder();
    FoundGame found = FindSavedGame(folder, QDate::currentDate().toString(Qt::ISODate).toStdString());
    if (!found.message.empty())
        desktop_.ShowMessage(this, QString::fromStdString(found.message));
    if (found.game) {
        if (desktop_.Confirm(this, tr("Continue the unfinished game?")))
            ResumeGame(std::move(*found.game));
        else if (QuitRequestedBySignal())
            return;  // a logout closed the question: the game stays kept, unanswered
        else
            DeclineUnfinishedGame(folder, *found.game, recorder_);
    }
    keeper_ = std::make_unique<SavedGameKeeper>(folder);
    KeepGame();
}

void TfrmMain::ResumeGame(ResumableGame kept)
{
    gridPicture->setFocus();
    keyboard_->Drop();
    Board.PuzzlePicture = std::move(kept.picture);
    recorder_.NamePicture(std::move(kept.pictureName));
    const GameUpdate update = game_->Resume(kept.game);
    ApplyBoardToGrid();
    zoom_->NewPicture();
    ShowGame(update);
}

void TfrmMain::KeepGame(bool clockToo)
{
    if (!keeper_)
        return;
    keeper_->Keep(Board.PuzzlePicture, recorder_.PictureName(), game_->GamesStarted(), game_->Snapshot(), clockToo);
    const std::string message = keeper_->TakeMessage();
    if (!message.empty())
        desktop_.ShowMessage(this, QString::fromStdString(message));
}

// The program ends: the game in progress is kept with its clock as it stands, and every write is on
// the disc before the window goes.
void TfrmMain::KeepGameAtTheEnd()
{
    if (!keeper_)
        return;
    try {
        keeper_->Keep(Board.PuzzlePicture, recorder_.PictureName(), game_->GamesStarted(), game_->Snapshot(), true);
    } catch (const std::exception&) {
        // No memory left to copy the picture of a game started just now: what was written stays.
    }
    keeper_.reset();
}

bool TfrmMain::KeepsGame() const
{
    return keeper_ && keeper_->Keeping();
}
