#include "FormBuffer.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QScreen>
#include <QStatusBar>

#include "widgets/PictureArea.h"
#include "desktop/Command.h"
#include "widgets/StatusPanels.h"
#include "widgets/WindowSetUp.h"
#include "picture/QtPicture.h"

TfrmBuffer::TfrmBuffer(BoardServices& services, QWidget* parent)
    : QMainWindow(parent), BufferPicture(100, 100), services_(services)
{
    // The window is sized to small pictures too; its status bar panels do not hold it wider.
    setMinimumSize(1, 1);

    Image1 = new PictureArea(this);
    Image1->setObjectName("Image1");
    Image1->setAccessibleName(tr("Buffer picture"));
    setCentralWidget(ScrollingPictureArea(Image1, this));

    statusBar()->setObjectName("StatusBar1");
    const QList<QLabel*> panels = AddStatusPanels(statusBar(), {200, 100}, PanelWidths::Exactly);
    std::copy(panels.begin(), panels.end(), StatusPanels);

    menuBar()->setObjectName("MainMenu1");
    mnucopy2Clip = AddCommand(menuBar(), tr("Copy to Clipboard"), "mnucopy2Clip", services_.desktop, this,
                              [this] { mnucopy2ClipClick(); });
    mnucopy2Clip->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));

    SetUpWindow(*this, "frmBuffer", tr("Buffer Bitmap"), {879, 542});
}

void TfrmBuffer::CopyBoardToBuffer(QWidget* askedFrom)
{
    BufferPicture = services_.ComposedBoard(true);
    services_.desktop.ShowMessage(askedFrom, tr("Image copied to buffer"));
}

void TfrmBuffer::ShowBuffer()
{
    Image1->SetPicture(BufferPicture);
    show();
    // Room for the frame and the bars beside the picture; the picture and the menu's entry show whole,
    // whatever room the frame and the bars take under this desktop's fonts and style.
    const QSize whole(std::max(BufferPicture.Width(), menuBar()->sizeHint().width()),
                      menuBar()->sizeHint().height() + BufferPicture.Height() + statusBar()->sizeHint().height());
    SetOuterSizeOnceFramed(*this, {BufferPicture.Width() + 18, BufferPicture.Height() + 45}, whole);
    raise();
}

void TfrmBuffer::mnucopy2ClipClick()
{
    services_.desktop.SetClipboardImage(ImageCopyOf(BufferPicture));
    services_.desktop.ShowMessage(this, tr("Image copied to Clipboard"));
}
