// The photo album: "Pictures" lists a folder's photos with their thumbnails and marks the damaged one;
// a photo chosen is played at once; with "Take the next photo for each new game" every new game takes
// the album's next photo in its order, named in the status bar as a file opened is.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <fstream>

#include "app/FormPictures.h"
#include "app/GameSettings.h"
#include "app/NewGameDialog.h"
#include "exchange/PictureFiles.h"
#include "records/GameStore.h"
#include "support/ScratchFolder.h"
#include "support/TestPictures.h"
#include "support/WindowsFixture.h"

namespace {

class AlbumWindow : public WindowsFixture {
protected:
    AlbumWindow()
    {
        frmMain.SetGameStore(GameStore::Open(":memory:", "2026-12-18"));
        // Photos of different widths, so that the board's picture tells which one it took.
        for (int i = 0; i < 4; ++i)
            WriteJpegFile(Pattern(200 + 10 * i, 120), photos / ("photo " + std::to_string(i) + ".jpg"), JpegScan::Sequential);
        std::ofstream(photos / "damaged.jpg") << "not a JPEG at all";
    }

    // "Game › Pictures…", the usual folder removed and the test's added through the folder dialog.
    void OpenOnTheFolder() { OpenOnTheFolder(windows, desktop); }
    void OpenOnTheFolder(JigsawWindows& program, ScriptedDesktop& itsDesktop)
    {
        TfrmPictures& pictures = program.frmPictures();
        program.frmMain.findChild<QAction*>("mnuPictures")->trigger();
        ASSERT_TRUE(pictures.isVisible());
        pictures.lstFolders->setCurrentRow(0);
        pictures.btnRemoveFolder->click();
        EXPECT_EQ(pictures.lstFolders->count(), 0);
        itsDesktop.folders.push_back(QString::fromStdString(photos.Path().string()));
        pictures.btnAddFolder->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return pictures.Finished(); }, 20000));
    }

    int RowNamed(const QString& name) const
    {
        for (int row = 0; row < album.Model().rowCount(); ++row)
            if (album.Model().index(row).data(Qt::DisplayRole).toString() == name)
                return row;
        return -1;
    }

    void StartNewGame(TfrmMain& board)
    {
        board.findChild<QAction*>("mnuNewGame")->trigger();
        ASSERT_TRUE(board.NewGame()->isVisible());
        QTest::keyClick(board.NewGame(), Qt::Key_Return);
        ASSERT_FALSE(board.NewGame()->isVisible());
    }

    ScratchFolder photos;
    TfrmPictures& album = windows.frmPictures();
};

}  // namespace

TEST_F(AlbumWindow, ListsTheFolderAndMarksTheDamagedFile)
{
    OpenOnTheFolder();
    EXPECT_EQ(frmMain.Settings().values.albumFolders, QStringList{QString::fromStdString(photos.Path().string())});
    ASSERT_EQ(album.Model().rowCount(), 5);
    for (int i = 0; i < 4; ++i) {
        const QModelIndex photo = album.Model().index(RowNamed(QString("photo %1.jpg").arg(i)));
        ASSERT_TRUE(photo.isValid()) << i;
        EXPECT_FALSE(photo.data(AlbumModel::UnreadableRole).toBool()) << i;
        EXPECT_EQ(qvariant_cast<QPixmap>(photo.data(Qt::DecorationRole)).width(), 128) << i;
    }
    const QModelIndex damaged = album.Model().index(RowNamed("damaged.jpg"));
    ASSERT_TRUE(damaged.isValid());
    EXPECT_TRUE(damaged.data(AlbumModel::UnreadableRole).toBool());
    // The reader's sentence, naming the file, is its tooltip.
    EXPECT_TRUE(damaged.data(Qt::ToolTipRole).toString().contains("damaged.jpg"))
        << damaged.data(Qt::ToolTipRole).toString().toStdString();
    EXPECT_FALSE(qvariant_cast<QPixmap>(damaged.data(Qt::DecorationRole)).isNull());
    // The thumbnails went to the desktop's cache (this test's own).
    EXPECT_TRUE(QDir(qEnvironmentVariable("XDG_CACHE_HOME") + "/thumbnails/normal").count() >= 4 + 2);
}

TEST_F(AlbumWindow, APhotoChosenIsPlayedAtOnce)
{
    OpenOnTheFolder();
    const QModelIndex chosen = album.Model().index(RowNamed("photo 2.jpg"));
    album.lvPhotos->setCurrentIndex(chosen);
    desktop.confirmations.push_back(true);  // should a game be in progress
    QTest::keyClick(album.lvPhotos, Qt::Key_Return);
    EXPECT_FALSE(album.isVisible());
    EXPECT_EQ(frmMain.Board.PuzzlePicture.Width(), 220);
    EXPECT_EQ(frmMain.StatusPanels[4]->toolTip(), chosen.data(AlbumModel::PathRole).toString());
    EXPECT_NE(frmMain.Game().Strip().phase, GamePhase::None);
}

TEST_F(AlbumWindow, NewGamesTakeThePhotosInTheOrder)
{
    OpenOnTheFolder();
    album.cbTakeNext->click();
    EXPECT_TRUE(frmMain.Settings().values.albumTakesNext);
    // The order as it stands: the readable photos by their positions.
    QStringList expected;
    for (const AlbumPhoto& photo : album.Order().Photos())
        if (!QString::fromStdString(photo.path).endsWith("damaged.jpg"))
            expected << QString::fromStdString(photo.path);
    ASSERT_EQ(expected.size(), 4);

    QStringList taken;
    for (int game = 0; game < 4; ++game) {
        desktop.confirmations.push_back(true);  // should the last game still be in progress
        StartNewGame(frmMain);
        taken << frmMain.StatusPanels[4]->toolTip();
        const int width = 200 + 10 * QFileInfo(taken.back()).baseName().back().digitValue();
        EXPECT_EQ(frmMain.Board.PuzzlePicture.Width(), width) << taken.back().toStdString();
    }
    EXPECT_EQ(taken, expected);
    EXPECT_TRUE(desktop.messages.isEmpty()) << desktop.messages.join("\n").toStdString();

    // The order went to the record: the photos played so far are marked, in the order they were taken.
    frmMain.Store();  // waits for the writes
    std::vector<AlbumPhoto> stored = frmMain.Store()->AlbumPhotos();
    std::sort(stored.begin(), stored.end(), [](const AlbumPhoto& a, const AlbumPhoto& b) { return a.played < b.played; });
    QStringList playedInTheRecord;
    for (const AlbumPhoto& photo : stored)
        if (photo.played != 0 && !QString::fromStdString(photo.path).endsWith("damaged.jpg"))
            playedInTheRecord << QString::fromStdString(photo.path);
    EXPECT_EQ(playedInTheRecord, expected);
}

TEST_F(AlbumWindow, TheOrderOutlivesTheProgram)
{
    // Two runs of the program on one record of games, as main() opens it: after the windows are made.
    // The second run lists the folder at its start, since new games take the album's photos.
    ScratchFolder data;
    QStringList taken;
    for (int run = 0; run < 2; ++run) {
        ScriptedDesktop runDesktop;
        runDesktop.confirmations.assign(4, true);  // should a game still be in progress
        JigsawWindows program(runDesktop);
        program.frmMain.OpenGameStore(data / "games.sqlite");
        program.frmMain.show();
        if (run == 0) {
            OpenOnTheFolder(program, runDesktop);
            program.frmPictures().cbTakeNext->click();
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return program.frmPictures.Made() && program.frmPictures().OrderReady(); }, 20000)) << run;
        for (int game = 0; game < 2; ++game) {
            StartNewGame(program.frmMain);
            taken << program.frmMain.StatusPanels[4]->toolTip();
        }
    }
    EXPECT_EQ(QSet<QString>(taken.begin(), taken.end()).size(), 4) << taken.join(", ").toStdString();
}
