#include "FormBuffer.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

#include "PictureArea.h"
#include "desktop/WindowGeometry.h"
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
    static constexpr int widths[2] = {200, 100};
    for (int i = 0; i < 2; ++i) {
        StatusPanels[i] = new QLabel(statusBar());
        StatusPanels[i]->setObjectName(QString("StatusPanel%1").arg(i));
        StatusPanels[i]->setFixedWidth(widths[i]);
        StatusPanels[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        statusBar()->addWidget(StatusPanels[i]);
    }

    menuBar()->setObjectName("MainMenu1");
    mnucopy2Clip = menuBar()->addAction("Copy to Clipboard");
    mnucopy2Clip->setObjectName("mnucopy2Clip");
    connect(mnucopy2Clip, &QAction::triggered, this, &TfrmBuffer::mnucopy2ClipClick);

    resize(879, 542);
    CentreOnScreen(*this);
}

void TfrmBuffer::ShowBuffer()
{
    Image1->SetPicture(BufferPicture);
    show();
    const QSize outer(BufferPicture.Width() + 18, BufferPicture.Height() + 45);
    SetOuterSize(*this, outer);
    pendingOuterSize_ = frameGeometry().size() == geometry().size() ? outer : QSize();
    raise();
}

void TfrmBuffer::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    // A window shown for the first time is framed afterwards; its outer size is right once the frame
    // is known.
    if (pendingOuterSize_.isValid() && frameGeometry().size() != geometry().size()) {
        SetOuterSize(*this, pendingOuterSize_);
        pendingOuterSize_ = QSize();
    }
}

void TfrmBuffer::mnucopy2ClipClick()
{
    services_.desktop.SetClipboardImage(ImageCopyOf(BufferPicture));
    services_.desktop.ShowMessage(this, "Image copied to Clipboard");
}
