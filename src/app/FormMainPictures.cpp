// The board window's pictures in and out: the picture offered at the start, opened, dropped, taken
// from the clipboard or captured from the screen; the board composed, saved and copied; single blocks
// saved, copied and inserted. Menus and bindings stay in FormMain.cpp.
#include "FormMain.h"
#include "GameSettings.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>

#include "BoardView.h"
#include "GridPicture.h"
#include "desktop/Command.h"
#include "exchange/PictureFileError.h"
#include "exchange/PictureFiles.h"
#include "game/BlankGrid.h"
#include "game/BlockOperations.h"
#include "game/BoardRendering.h"
#include "picture/QtPicture.h"
#include "widgets/BusyPointer.h"
#include "widgets/DroppedFile.h"
#include "widgets/StatusPanels.h"

// ---- Pictures in and out ----

void TfrmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Offered once the window is on the screen, from the event loop.
    QTimer::singleShot(0, this, &TfrmMain::FormShow);
}

void TfrmMain::FormShow()
{
    const bool first = !shownBefore_;
    if (first && settings_->Damaged())
        desktop_.ShowMessage(this, tr("The settings file %1 could not be read whole, so the settings it could "
                                      "not give are back to their usual values.").arg(settings_->FileName()));
    const QString name = first ? commandLineArgument_.left(255) : QString();
    shownBefore_ = true;
    if (first)
        RunCommand(desktop_, this, [this] { OfferUnfinishedGame(); });
    if (name.trimmed().isEmpty() || !QFileInfo::exists(name) || !editor_)
        return;
    openPictureDialog_.SetFileName(name);
    RunCommand(desktop_, this, [&] {
        if (editor_()->EditBoardPicture(PictureEditor::FromFile)) {
            ShowFileInPanel(StatusPanels[4], name);
            NamePictureFile(name);
        }
    });
}

// The picture the editor holds (reloaded while it is on the screen) becomes the board's picture, in
// solved order.
void TfrmMain::TakeAcceptedPicture(Picture picture)
{
    if (!MayEndGame())
        throw CommandDeclined();
    Board.PuzzlePicture = std::move(picture);
    SetNewPicture();
}

// An editing session that waits in the tray for a capture: the board opens no other meanwhile. (While
// the editor is on the screen it blocks the board; its own "Open" comes through the board's.)
bool TfrmMain::EditorWaitsInTray() const
{
    return editor_ && editor_()->InSession() && !editor_()->IsOnScreen();
}

void TfrmMain::menuOpenPictureClick()
{
    if (!editor_ || EditorWaitsInTray())
        return;
    // The editor's own "Open" runs this command too, while the editor is on the screen.
    const bool editorOnScreen = editor_()->IsOnScreen();
    QWidget* active = QApplication::activeWindow();
    if (!openPictureDialog_.Execute(editorOnScreen && active ? active : this))
        return;
    OpenPictureFile(openPictureDialog_.FileName());
}

void TfrmMain::OpenPictureFile(const QString& name)
{
    if (!editor_ || EditorWaitsInTray())
        return;
    openPictureDialog_.SetFileName(name);
    const bool editorOnScreen = editor_()->IsOnScreen();
    if (editorOnScreen) {
        // The new picture goes to the board at once; the editor stays open on it.
        TakeAcceptedPicture(editor_()->ReloadFromFile());
        ShowFileInPanel(StatusPanels[4], name);
        NamePictureFile(name);
        return;
    }
    // The name this picture came from: the dialog may hold a later, refused name by now.
    if (editor_()->EditBoardPicture(PictureEditor::FromFile)) {
        ShowFileInPanel(StatusPanels[4], name);
        NamePictureFile(name);
    }
}

// A picture from a file is recorded under the file's name; the board's own changes to it (a tool's
// result, the editor's crop, "Verify puzzle") keep the name, its pixel hash tells them apart.
void TfrmMain::NamePictureFile(const QString& path)
{
    recorder_.NamePicture(QFileInfo(path).fileName().toStdString());
}

// ---- The photo album ----

// A photo that cannot be read is passed over for the next one (the album shows it as such); after a
// few such photos the board keeps its picture and says why.
void TfrmMain::TakeAlbumPhoto()
{
    QString failure;
    for (int tried = 0; tried < 5 && NextAlbumPhoto; ++tried) {
        const std::optional<QString> photo = NextAlbumPhoto();
        if (!photo || PutPhoto(*photo, &failure))
            return;
    }
    if (!failure.isEmpty())
        desktop_.ShowMessage(this, failure);
}

void TfrmMain::PlayPhoto(const QString& path)
{
    if (!MayEndGame() || !PutPhoto(path))
        return;
    training_.reset();
    BeginGame(NewGame()->Level());
}

bool TfrmMain::PutPhoto(const QString& path, QString* failure)
{
    Picture picture;
    QString refused;
    try {
        const BusyPointer busy;
        picture = LoadPictureFromFile(QFile::encodeName(path).toStdString(), false).picture;
        if (picture.IsEmpty())
            refused = QString::fromStdString(UnreadableKindSentence(path.toStdString()));
    } catch (const PictureFileError& error) {
        refused = QString::fromStdString(error.what());
    }
    if (!refused.isEmpty()) {
        if (failure)
            *failure = refused;
        else
            desktop_.ShowMessage(this, refused);
        return false;
    }
    Board.PuzzlePicture = std::move(picture);
    SetNewPicture();
    ShowFileInPanel(StatusPanels[4], path);
    NamePictureFile(path);
    return true;
}

void TfrmMain::dragEnterEvent(QDragEnterEvent* event)
{
    if (!DroppedFileName(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TfrmMain::dropEvent(QDropEvent* event)
{
    const QString name = DroppedFileName(event->mimeData());
    if (name.isEmpty())
        return;
    event->acceptProposedAction();
    // Opened from the event loop once the drop has ended, so that the program the file came from is
    // not kept waiting while the editor is open.
    QTimer::singleShot(0, this, [this, name] { RunCommand(desktop_, this, [&] { FormDragDrop(name); }); });
}

// A file dropped on the board opens as "Open Picture" would; a file of no readable kind is refused
// before the editor is asked.
void TfrmMain::FormDragDrop(const QString& fileName)
{
    if (!IsReadablePictureKind(PictureFileKind(QFile::encodeName(fileName).toStdString()), false)) {
        desktop_.ShowMessage(this, QString::fromStdString(UnreadableKindSentence(fileName.toStdString())));
        return;
    }
    OpenPictureFile(fileName);
}

void TfrmMain::LoadImageclipClick()
{
    TakePictureFromClipboard(false);
}

// "Edit Image": the board's picture through the clipboard into the editor, still the same picture.
void TfrmMain::mnuEditImageClick()
{
    if (EditorWaitsInTray())
        return;
    CopyNogridLinesClick();
    TakePictureFromClipboard(true);
}

void TfrmMain::TakePictureFromClipboard(bool keepName)
{
    if (!editor_ || EditorWaitsInTray())
        return;
    if (desktop_.ClipboardImage().isNull()) {
        desktop_.ShowMessage(this, tr("No image exists in the clipboard"));
        return;
    }
    if (editor_()->EditBoardPicture(PictureEditor::FromClipboard) && !keepName)
        recorder_.NamePicture("clipboard");
}

void TfrmMain::BlankPicturemenuClick()
{
    desktop_.ShowMessage(this, tr("HINT\r\nUse picture combination or blank text editor"));
}

Picture TfrmMain::Composed(bool withLines)
{
    // A board of many megapixels takes a moment to compose.
    const BusyPointer busy;
    Picture composed;
    ComposeBoardImage(Board, composed, withLines, PixelOfColor(GridLineColor),
                      NumberMode, &numberWriter_);
    return composed;
}

void TfrmMain::SaveComposed(bool withLines)
{
    if (SavePictureThroughDialog(desktop_, savePictureDialog_, this, Composed(withLines)))
        Peek(GamePeek::BoardPicture);
}

void TfrmMain::NoGridSaveClick()
{
    SaveComposed(false);
}

void TfrmMain::WithGridsaveClick()
{
    if (gridPicture->GridLineWidth() == 0) {
        desktop_.ShowMessage(this, tr("Image will not be saved, grid lines are not shown"));
        return;
    }
    SaveComposed(true);
}

void TfrmMain::CopyComposed(bool withLines)
{
    desktop_.SetClipboardImage(ImageCopyOf(Composed(withLines)));
    Peek(GamePeek::BoardPicture);
    desktop_.ShowMessage(this, tr("Jigsaw image copied to clipboard"));
}

void TfrmMain::CopyNogridLinesClick()
{
    CopyComposed(false);
}

void TfrmMain::CopyWithGridClick()
{
    CopyComposed(true);
}

void TfrmMain::mnuBlankgridClick()
{
    const Picture grid =
        DrawBlankGrid(Board.PuzzlePicture.Width(), Board.PuzzlePicture.Height(), seRow->value(), seColumn->value());
    desktop_.SetClipboardImage(ImageCopyOf(grid));
    desktop_.ShowMessage(this, tr("Jigsaw blank Grid copied to clipboard"));
}

// ---- Screen capture through the tray ----

void TfrmMain::ScreetshotmenuClick()
{
    // The capture becomes the board's picture: a game in progress asks before it goes to the tray.
    if (EditorWaitsInTray() || !MayEndGame())
        return;
    if (gbTrayIcon1->Add())
        hide();
    else
        desktop_.ShowMessage(this, QCoreApplication::translate("Desktop", NoTrayMessage));
}

void TfrmMain::CaptureScreen1Click()
{
    if (!editor_)
        return;
    const QImage screen = GrabScreenFromTray(desktop_, *this, *gbTrayIcon1);
    if (screen.isNull())
        return;
    const Picture capture = PictureFromImage(screen);
    Board.OriginalPicture = capture;
    gbTrayIcon1->Remove();
    Board.PuzzlePicture = capture;
    editor_()->EditScreenCapture(capture);
    ResetBlockMap();
    recorder_.NamePicture("screen capture");
    gridPicture->Invalidate();
    show();
}

// ---- Single blocks (the cell popup) ----

void TfrmMain::menuSaveBlockClick()
{
    if (!HasPickedCell() || !savePictureDialog_.Execute(this))
        return;
    const QString name = savePictureDialog_.FileName();
    if (WriteBlockFile(BlockPicture(Board, PickedCol, PickedRow), QFile::encodeName(name).toStdString()))
        desktop_.ShowMessage(this, tr("%1  Was saved successfully").arg(name));
}

void TfrmMain::SavePicBlocktoClip1Click()
{
    if (HasPickedCell())
        desktop_.SetClipboardImage(ImageCopyOf(BlockPicture(Board, PickedCol, PickedRow)));
}

void TfrmMain::InsertPickedBlock(const Picture& picture)
{
    boardView_->PictureChanged();
    InsertBlockPicture(Board, PickedCol, PickedRow, picture);
    gridPicture->Invalidate();
    ShowGameState();
}

void TfrmMain::menuInsertBlockClick()
{
    if (!HasPickedCell() || !MayEndGame() || !openPictureDialog_.Execute(this))
        return;
    // Upright before the file is read, so that a file that cannot be read still leaves it upright.
    TurnBlockUpright(Board, PickedCol, PickedRow);
    gridPicture->Invalidate();
    ShowGameState();
    const std::string name = QFile::encodeName(openPictureDialog_.FileName()).toStdString();
    InsertPickedBlock(LoadPictureFromFile(name, false).picture);
}

void TfrmMain::InsertPicBlockFromClipClick()
{
    if (!HasPickedCell())
        return;
    const QImage image = desktop_.ClipboardImage();
    if (image.isNull()) {
        desktop_.ShowMessage(this, tr("No image in clipboard"));
        return;
    }
    if (!MayEndGame())
        return;
    InsertPickedBlock(PictureFromImage(image));
}
