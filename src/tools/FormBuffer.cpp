#include "FormBuffer.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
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
    setObjectName("frmBuffer");
    setWindowTitle("Buffer Bitmap");
    setAttribute(Qt::WA_QuitOnClose, false);
    // The window is sized to small pictures too; its status bar panels do not hold it wider.
    setMinimumSize(1, 1);

    Image1 = new PictureArea(this);
    Image1->setObjectName("Image1");
    Image1->setAccessibleName("Buffer picture");
    setCentralWidget(Image1);

    statusBar()->setObjectName("StatusBar1");
    const QList<QLabel*> panels = AddStatusPanels(statusBar(), {200, 100}, PanelWidths::Exactly);
    std::copy(panels.begin(), panels.end(), StatusPanels);

    menuBar()->setObjectName("MainMenu1");
    mnucopy2Clip = AddCommand(menuBar(), "Copy to Clipboard", "mnucopy2Clip", services_.desktop, this,
                              [this] { mnucopy2ClipClick(); });
    mnucopy2Clip->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));

    resize(879, 542);
    CentreOnScreen(*this);
}

void TfrmBuffer::CopyBoardToBuffer(QWidget* askedFrom)
{
    BufferPicture = services_.ComposedBoard(true);
    services_.desktop.ShowMessage(askedFrom, "Image copied to buffer");
}

void TfrmBuffer::ShowBuffer()
{
    Image1->SetPicture(BufferPicture);
    show();
    // The whole picture and the whole menu show, whatever room the bars take under this desktop's
    // fonts and style.
    const int width = std::max(BufferPicture.Width(), menuBar()->sizeHint().width());
    resize(width, menuBar()->sizeHint().height() + BufferPicture.Height() + statusBar()->sizeHint().height());
    raise();
}

void TfrmBuffer::mnucopy2ClipClick()
{
    services_.desktop.SetClipboardImage(ImageCopyOf(BufferPicture));
    services_.desktop.ShowMessage(this, "Image copied to Clipboard");
}
