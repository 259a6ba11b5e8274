#pragma once
// The board window: the tool bar with the division controls, the board grid, the status bar, the
// main menu and the two popup menus. It owns the board and the shared dialogs for the whole run.

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>
#include <QSpinBox>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "game/BoardModel.h"
#include "game/GameSession.h"
#include "game/SavedGame.h"
#include "game/TrainingLadder.h"
#include "BoardServices.h"
#include "QtNumberWriter.h"
#include "desktop/Desktop.h"
#include "desktop/SharedDialogs.h"
#include "picture/Random.h"
#include "records/GameRecorder.h"
#include "widgets/SpinEdit.h"

class SpokenNews;
class BoardKeyboard;
class BoardOverlays;
struct TrainingNote;
class GameSettings;
class GameStripView;
class PlayerPlacement;
class NewGameDialog;
class BoardView;
class BoardZoom;
class GridPicture;
class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QMenu;
class QTimer;
class QToolButton;

class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmMain(Desktop& desktop, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // The board and its rendering settings.
    BoardModel Board;
    QColor GridLineColor{128, 128, 128};
    int NumberMode = NoNumbers;
    bool NumberBackgroundClear = true;
    int PickedCol = 0;
    int PickedRow = 0;

    RandomGenerator& Random() { return *random_; }
    // What the board lends to the other windows.
    BoardServices& Services();
    // The picture editor, through which pictures from files and the clipboard come in: where it is
    // found, made at its first use; set once, after the board window was made.
    void SetPictureEditor(std::function<PictureEditor*()> editor) { editor_ = std::move(editor); }
    // Binds the menu entry of that name to a command of another window; it runs guarded and is
    // enabled from then on.
    void BindCommand(const char* entryName, std::function<void()> handler);
    // The program's first command-line argument, offered on the first showing.
    void SetCommandLineArgument(const QString& argument) { commandLineArgument_ = argument; }
    ColorDialog& SharedColorDialog() { return colorDialog_; }
    FontDialog& SharedFontDialog() { return fontDialog_; }
    NumberWriter& Numbers() { return numberWriter_; }
    // A window that shows what the player should remember (the original picture, the solution): a
    // new game closes it.
    void CloseOnNewGame(QWidget& window) { closedOnNewGame_.push_back(&window); }

    // The board's two entry operations for a new picture in Board.PuzzlePicture.
    void SetNewPicture();
    void ResetBlockMap();
    // Turns one block further as a move of the game and repaints its cell.
    void RotateCell(int column, int row, int angle);

    // Controls (named as the rest of the program refers to them).
    QFrame* Panel1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    SpinEdit* seRow;
    SpinEdit* seColumn;
    QCheckBox* cbshowgridlines;
    SpinEdit* speRectW;
    SpinEdit* speRectH;
    QToolButton* spbuttonGO;
    QCheckBox* cbsquares;
    GridPicture* gridPicture;
    // Panels 0 to 4.
    QLabel* StatusPanels[5];
    // The game's read-outs above the board.
    GameStripView* Strip;
    QTimer* Timermemory;
    QMenu* PopupMenuRot;
    QMenu* PopupMenuTray;
    std::unique_ptr<TrayIcon> gbTrayIcon1;

    // Menu entries that handlers and tests reach.
    QAction* GridHinting;
    QAction* menurot90;
    QAction* menurot180;
    QAction* menurot270;
    QAction* menuSaveBlock;
    QAction* SavePicBlocktoClip1;
    QAction* menuInsertBlock;
    QAction* InsertPicBlockFromClip;
    QAction* FillBlock1;
    QAction* mnuUndo;
    QAction* mnuRedo;
    QAction* mnuPause;
    QMenu* RandomizeMenu;

    // Handlers.
    void FormCreate();
    void TimermemoryTimer();
    void Exit1Click();
    void Exit2Click();
    void seRowChange();
    void seColumnChange();
    void cbsquaresClick();
    void spbuttonGOClick();
    void cbshowgridlinesClick();
    void GridLineColorMenuClick();
    void BackgroundcolormenuClick();
    void mnuIncludeNumsClick();
    void mnudntshowClick();
    void mnusequentialClick();
    void mnushwsctualClick();
    void mnuNumFontClick();
    void mnuNumBkGrndClick();
    void GridHintingClick();
    // Draws the part of the board in `content` (the grid's coordinates) onto `view` at once.
    void GridPictureDrawArea(QPainter& painter, const QRect& view, const QRect& content);
    void GridPictureMouseDown(Qt::MouseButton button, int x, int y);
    void GridPictureMouseUp(Qt::MouseButton button, int x, int y);
    void GridPictureMouseMove(int x, int y);
    // The pointer left the board: the read-outs of the cell under it are emptied.
    void GridPictureMouseLeave();
    void menurot90Click();
    void menurot180Click();
    void menurot270Click();
    void menuNorotationClick();
    void menuWRotationClick();
    void RestgridmenuClick();
    void RotateColUpMenuClick();
    void RotateColDnmenuClick();
    void RotateRowRtmenuClick();
    void RotateRowLtmenuClick();
    void RotateLeft1Click();
    void RotateRight1Click();
    void Rotate1801Click();
    void FormShow();
    void menuOpenPictureClick();
    // "Open Picture" on a name already chosen: from the dialog, or a file dropped on a window.
    void OpenPictureFile(const QString& name);
    // A file dropped on the window.
    void FormDragDrop(const QString& fileName);
    void BlankPicturemenuClick();
    void NoGridSaveClick();
    void WithGridsaveClick();
    void LoadImageclipClick();
    void CopyNogridLinesClick();
    void CopyWithGridClick();
    void mnuBlankgridClick();
    void mnuEditImageClick();
    void ScreetshotmenuClick();
    void CaptureScreen1Click();
    void mnuUseCurrentPicClick();
    void menuSaveBlockClick();
    void SavePicBlocktoClip1Click();
    void menuInsertBlockClick();
    void InsertPicBlockFromClipClick();
    void FillBlock1Click();
    void mnuUndoClick();
    void mnuRedoClick();
    // The view's scale: the board fitted to the view, pixel for pixel, a step larger or smaller.
    void mnuFitClick();
    void mnuActualSizeClick();
    void mnuZoomInClick();
    void mnuZoomOutClick();
    double ViewScale() const;
    // The "Game" menu.
    void mnuNewGameClick();
    void mnuLookAgainClick();
    void mnuNextLevelClick();
    // "Training": a session of games at the player's step of the ladder, from where the last one
    // left the player; between the games of a session, its next game.
    void mnuTrainingClick();
    // "Pause": the board covered and the clock stopped until a key or a click.
    void mnuPauseClick();
    GameSession& Game() { return *game_; }
    // The training session being played, or none.
    const TrainingSession* Training() const { return training_.get(); }
    // The record of games, which the program opens at start (the window tests give one of their own, or
    // none): every game that ends goes into it, and its sentence (set aside, cannot record) is shown
    // once. Without one nothing is recorded and the game goes on. The store is opened and written on
    // the recorder's thread: the window only hands each game over.
    void OpenGameStore(const std::string& path);
    void SetGameStore(std::unique_ptr<GameStore> store);
    // The store once every game handed over is written (a query's wait); null when there is none.
    GameStore* Store() const { return recorder_.Store(); }
    NewGameDialog* NewGame();
    // The photo album's way in: the settings it keeps its folders in, the recorder on whose thread its
    // order is read and written, the photo each new game asks it for (nothing: the board's picture
    // stays), and a photo the player chose, played at once as a new game of the level.
    GameSettings& Settings() { return *settings_; }
    GameRecorder& Recorder() { return recorder_; }
    std::function<std::optional<QString>()> NextAlbumPhoto;
    void PlayPhoto(const QString& path);
    BoardOverlays& Overlays() { return *overlays_; }
    // Whether the game is being kept for the next start (from the first showing on, while writing
    // succeeds), so that ending the program loses nothing.
    bool KeepsGame() const;

    // Where the cell popup opens; the window tests replace it so that no menu runs modally.
    std::function<void(QMenu*, const QPoint&)> PopupAt;

protected:
    void showEvent(QShowEvent* event) override;
    // Minimised or hidden, the window pauses the game.
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildToolBar();
    void BuildStatusBar();
    void BuildMenus();
    // The settings kept from the last run, over those every first run starts with; kept again as the
    // player changes them.
    void TakeKeptSettings();
    void PlaceWindow();
    void KeepView();
    void HoldReadoutsWhole();
    QSize LeastClientSize();
    DivisionSettings Division() const;
    // The division the board really has (its own counts, which may exceed what R and C can show) in
    // the mode "Rectangle" chooses: every division the board window makes derives cell sizes from it.
    DivisionSettings BoardDivision() const;
    // After a change of the board: repaints what it says and shows the game, the history and the
    // current cell as they now stand.
    void ShowChange(const BoardChange& change);
    void ShowGameState();
    void ShowCurrentCell();
    void SayOnBoard(QStringList said);
    void ShowGame(const GameUpdate& update);
    // A new game; one that is not of training ends the training session.
    void StartGame(const GameLevel& level, int trainingStep = 0);
    void StartTrainingGame();
    // The training session hears of its games that ended; what it says for the banner and the strip.
    void FollowTraining(const std::vector<EndedGame>& ended);
    std::optional<TrainingNote> TrainingNoteOfGame() const;
    bool PlaysTrainingGame() const;
    void PauseGame();
    void GoOn();
    // The new game on the board's picture as it is.
    void BeginGame(const GameLevel& level, int trainingStep = 0);
    // A new game takes the album's next photo, when the album gives one.
    void TakeAlbumPhoto();
    // A photo becomes the board's picture, named as a file opened is; false when it cannot be read, and
    // the reader's sentence shown, or given in `failure`.
    bool PutPhoto(const QString& path, QString* failure = nullptr);
    // Records every game that has ended since; a sentence of the store is shown from the event loop.
    void RecordGames();
    void TellOfTheStore();
    // The window closes (the program ends) with a game in progress: it is recorded as left.
    void RecordGameInProgressAsLeft();
    // The name the board's picture is recorded under: its file's name.
    void NamePictureFile(const QString& path);
    void TakePictureFromClipboard(bool keepName);
    // One use of an entry that shows what the player should remember.
    void Peek(GamePeek peek);
    // A block picked up and put back where it was without a move.
    void PutBack(int column, int row);
    void TakeHintsOff();
    // Whether a command that ends the game may go on: a game in progress asks the player first.
    bool MayEndGame();
    bool DivisionDeclined(SpinEdit* spin, int count);
    bool ShowsFace(int column, int row) const;
    void Scramble(int mode);
    void ShiftLine(LineShift shift);
    // The cell popup on a cell, opened from the keyboard.
    void OpenCellPopup(int column, int row);
    // Quarter turns are offered only while the cells are square.
    void EnableTurnsInPopup();
    void ApplyBoardToGrid();
    void ShowDivision();
    void TurnWholePicture(int angle);
    void TakeAcceptedPicture(Picture picture);
    bool EditorWaitsInTray() const;
    void FitWindowToPicture(BoardFit fit);
    void SaveComposed(bool withLines);
    void CopyComposed(bool withLines);
    Picture Composed(bool withLines);
    // The popup's target: the cell under the last press, when that press was on a cell.
    bool HasPickedCell() const { return Board.IsCell(PickedCol, PickedRow); }
    void InsertPickedBlock(const Picture& picture);
    // The unfinished game (FormMainGameKept.cpp): offered at the first showing, kept after every
    // change of the game, kept with its clock at the end.
    void OfferUnfinishedGame();
    void ResumeGame(ResumableGame kept);
    void KeepGame(bool clockToo = false);
    void KeepGameAtTheEnd();

    Desktop& desktop_;
    std::unique_ptr<GameSettings> settings_;
    // Keeps the player's sizes and places in the settings; gone before them.
    std::unique_ptr<PlayerPlacement> placement_;
    std::unique_ptr<RandomGenerator> random_;
    ColorDialog colorDialog_;
    FontDialog fontDialog_;
    OpenPictureDialog openPictureDialog_;
    SavePictureDialog savePictureDialog_;
    class BoardServicesOfMain;
    std::unique_ptr<BoardServicesOfMain> services_;
    std::function<PictureEditor*()> editor_;
    QString commandLineArgument_;
    bool shownBefore_ = false;
    QtNumberWriter numberWriter_;
    bool dragging_ = false;
    std::unique_ptr<BoardView> boardView_;
    BoardZoom* zoom_;
    std::unique_ptr<BoardKeyboard> keyboard_;
    // The game: its session, timed by the window's clock, and what shows it over the board.
    QElapsedTimer sessionClock_;
    std::unique_ptr<GameSession> game_;
    GameRecorder recorder_;
    std::unique_ptr<SavedGameKeeper> keeper_;  // from the first showing on
    QTimer* gameTicker_;
    BoardOverlays* overlays_;
    NewGameDialog* newGameDialog_ = nullptr;  // made at its first use
    int lookShown_ = 0;
    SpokenNews* news_ = nullptr;   // what the board says to a screen reader
    QPoint swappedWith_{-1, -1};  // the cell a block was just swapped from with the keyboard
    std::vector<QPointer<QWidget>> closedOnNewGame_;
    // The training session and its game on the board: the session's GameNumber, and which game of
    // the session it is.
    std::unique_ptr<TrainingSession> training_;
    int trainingGameNumber_ = 0;
    int trainingGameOfSession_ = 0;
};
