#include "FormCanvasCenter.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>

#include "CanvasCentre.h"
#include "widgets/PictureArea.h"
#include "widgets/SpinEdit.h"
#include "desktop/Command.h"
#include "widgets/WindowSetUp.h"

namespace {

QSpinBox* CanvasSizeEdit(QWidget* parent, const char* name)
{
    auto* edit = new SpinEdit(parent, 2, 1000, 200);
    edit->setObjectName(name);
    return edit;
}

}  // namespace

Tfrmcanvascenter::Tfrmcanvascenter(BoardServices& services, QWidget* parent)
    : QWidget(parent, Qt::Window), services_(services)
{
    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFixedWidth(81);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);

    Label1 = new QLabel(tr("Width"), Panel1);
    Label1->setObjectName("Label1");
    spewidth = CanvasSizeEdit(Panel1, "spewidth");
    Label2 = new QLabel(tr("Height"), Panel1);
    Label2->setObjectName("Label2");
    speHeight = CanvasSizeEdit(Panel1, "speHeight");
    Button1 = new QPushButton(tr("Ok"), Panel1);
    Button1->setObjectName("Button1");

    auto* panelLayout = new QVBoxLayout(Panel1);
    panelLayout->setContentsMargins(4, 4, 4, 4);
    panelLayout->addWidget(Label1);
    panelLayout->addWidget(spewidth);
    panelLayout->addWidget(Label2);
    panelLayout->addWidget(speHeight);
    panelLayout->addSpacing(8);
    panelLayout->addWidget(Button1);
    panelLayout->addStretch();

    Image1 = new PictureArea(this);
    Image1->setObjectName("Image1");
    Image1->setAccessibleName(tr("Canvas"));
    // The canvas is cut off at the area's edges; it never sets the window's size.
    Image1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1);
    layout->addWidget(Image1, 1);

    connect(spewidth, &QSpinBox::valueChanged, this, &Tfrmcanvascenter::spewidthChange);
    connect(speHeight, &QSpinBox::valueChanged, this, &Tfrmcanvascenter::spewidthChange);
    connect(Button1, &QPushButton::clicked, this, [this] { RunCommand(services_.desktop, this, [this] { Button1Click(); }); });

    SetUpWindow(*this, "frmcanvascenter", tr("center image in canvas"), {506, 435});
}

void Tfrmcanvascenter::ShowWindow()
{
    show();
    raise();
    activateWindow();
}

bool Tfrmcanvascenter::CanvasHoldsPicture() const
{
    const Picture& picture = services_.board.PuzzlePicture;
    return spewidth->value() >= picture.Width() && speHeight->value() >= picture.Height();
}

void Tfrmcanvascenter::spewidthChange()
{
    std::optional<Picture> canvas = CentreInCanvas(services_.board.PuzzlePicture, spewidth->value(), speHeight->value());
    if (!canvas)
        return;  // the canvas shown stays as it was
    Canvas = std::move(*canvas);
    Image1->SetPicture(Canvas);
}

void Tfrmcanvascenter::FormResize()
{
    // Each spin edit limits the value to its range and reports a change only when its value changes.
    spewidth->setValue(Image1->width());
    speHeight->setValue(Image1->height());
}

void Tfrmcanvascenter::Button1Click()
{
    // A canvas never built (no size has held the picture yet) is nothing to hand over either.
    if (!CanvasHoldsPicture() || Canvas.IsEmpty())
        return;
    services_.SetNewPicture(Canvas);
    hide();
}

void Tfrmcanvascenter::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

void Tfrmcanvascenter::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    if (!shownBefore_) {
        shownBefore_ = true;
        FormResize();
    }
    // Every showing starts on a canvas that holds the picture, or it would show nothing.
    const Picture& picture = services_.board.PuzzlePicture;
    spewidth->setValue(std::max(spewidth->value(), picture.Width()));
    speHeight->setValue(std::max(speHeight->value(), picture.Height()));
}
