#include "FormPreview.h"
#include "desktop/Command.h"
#include "widgets/WindowSetUp.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include "widgets/PictureArea.h"
#include "PixelColour.h"
#include "exchange/PictureDialogs.h"

TfrmOriginalimgpreview::TfrmOriginalimgpreview(BoardServices& services, QWidget* parent)
    : QWidget(parent, Qt::Window), services_(services)
{
    setObjectName("frmOriginalimgpreview");
    setWindowTitle(tr("Jigsaw original image preview"));
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    ImageJigsaw = new PictureArea(this);
    ImageJigsaw->setObjectName("ImageJigsaw");
    ImageJigsaw->setAccessibleName(tr("Original picture"));
    ImageJigsaw->OnMouseMove = [this](int x, int y) { ImageJigsawMouseMove(x, y); };
    layout->addWidget(ScrollingPictureArea(ImageJigsaw, this));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    SaveBitmap1 = AddCommand(PopupMenu1, tr("Save Bitmap"), "SaveBitmap1", services_.desktop, this, [this] { SaveBitmap1Click(); });
    // The popup shows the key; the window holds the entry too, so that the key works without the popup.
    SaveBitmap1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    addAction(SaveBitmap1);
    ImageJigsaw->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ImageJigsaw, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(ImageJigsaw->mapToGlobal(at)); });

    resize(601, 487);
    CentreOnScreen(*this);
}

void TfrmOriginalimgpreview::ShowOriginalPicture()
{
    const Picture& original = services_.board.OriginalPicture;
    ImageJigsaw->SetPicture(original);
    ResizeWithinScreen(*this, {original.Width() + 4, original.Height() + 4});
    show();
    // Again now that the frame may be known.
    ResizeWithinScreen(*this, {original.Width() + 4, original.Height() + 4});
    move(1, pos().y());
    KeepOnScreen(*this);
}

void TfrmOriginalimgpreview::ImageJigsawMouseMove(int x, int y)
{
    // Read from the board's picture as it is now, which a block insertion may have changed since the
    // window was opened.
    //: The caption while the pointer is over the picture: the colour under it in hexadecimal.
    setWindowTitle(tr("Original picture %1").arg(QString::fromStdString(PixelColourHex(services_.board.OriginalPicture, x, y))));
}

void TfrmOriginalimgpreview::SaveBitmap1Click()
{
    SavePictureThroughDialog(services_.desktop, services_.savePictureDialog, this, services_.board.OriginalPicture);
}
