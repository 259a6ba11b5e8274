/*
 * Holds a working copy of the board's picture and cuts bands out of it. FormShow copies the
 * picture, sizes the picture area and the window, and sets the four handles and their guide lines.
 * From then on the handle widgets themselves hold the cut positions: a drag moves a handle, and
 * PlaceGuideLines and the menu handlers read the place back through HandlePosition. Each removal
 * passes the working picture and two positions to RemoveBand, and ShowRemovalPicture makes the
 * result the new working picture, so removals add up. Closing the window empties the copy, and the
 * next showing starts again from the board.
 */
#include "FormRemoveBlock.h"

#include <algorithm>

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QStatusBar>

#include "BandRemoval.h"
#include "desktop/Command.h"
#include "widgets/PictureArea.h"
#include "widgets/WindowSetUp.h"
#include "picture/QtPicture.h"

namespace {

constexpr int RulerSize = 28;      // height of the top ruler, width of the left ruler
constexpr int LeftRulerTop = 27;   // the left ruler starts one pixel above the picture
constexpr int HandleLength = 28;   // along the ruler's thickness
constexpr int HandleThickness = 9; // along the ruler
constexpr int VerticalLineShift = 2;  // a vertical line stands this far right of its cut column
constexpr int RightMargin = 12;
constexpr int OuterHeight = 420;

}  // namespace

RulerHandle::RulerHandle(int tag, QWidget* parent) : QWidget(parent), tag_(tag)
{
    setCursor(Qt::PointingHandCursor);
}

void RulerHandle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QColor(128, 128, 128));
    painter.setBrush(Qt::white);
    // A one-pixel outline reaches one pixel past the rectangle on the right and at the bottom, so
    // the rectangle is made smaller by one to keep the whole ellipse inside the widget.
    painter.drawEllipse(rect().adjusted(0, 0, -1, -1));
}

void RulerHandle::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        if (OnMouseDown)
            OnMouseDown(*this, event->position().toPoint());
    }
}

void RulerHandle::mouseMoveEvent(QMouseEvent* event)
{
    // Moves are reported with or without a drag. The flag is true only if the press fell on this
    // handle and the left button is still held, so a release that never arrived here cannot leave
    // the handle stuck to the mouse.
    if (OnMouseMove)
        OnMouseMove(*this, event->position().toPoint(), pressed_ && (event->buttons() & Qt::LeftButton));
}

void RulerHandle::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pressed_ = false;
}

GuideLine::GuideLine(QWidget* parent) : QWidget(parent)
{
    // The mouse passes through the line to whatever lies under it, so the pixel readout of Image1
    // goes on working where a line crosses the picture.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void GuideLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The pen colour is combined with the pixels already there by a bitwise AND. A white pixel
    // turns into (0, 128, 0), while one whose green is 100 turns black, as 100 and 128 share no
    // bit.
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.setPen(QPen(QColor(0, 128, 0), 1, Qt::DotLine));
    // The direction is taken from the widget's shape: PlaceGuideLines makes it one pixel wide or
    // one pixel high. A 1 x 1 line counts as vertical.
    if (width() <= height())
        painter.drawLine(0, 0, 0, height() - 1);
    else
        painter.drawLine(0, 0, width() - 1, 0);
}

Tfrmremoveblock::Tfrmremoveblock(BoardServices& services, QWidget* parent)
    : QMainWindow(parent), services_(services)
{
    setObjectName("frmremoveblock");
    setWindowTitle(tr("Remove a rectangular block of picture"));
    // Closing or keeping this window has no say in whether the application ends with its last
    // window.
    setAttribute(Qt::WA_QuitOnClose, false);
    // The window is sized to narrow pictures too; its status bar panels do not hold it wider.
    setMinimumSize(1, 1);

    Client = new QWidget;
    QWidget* client = Client;
    client->setObjectName("client");
    // The rulers are in no layout. The filter lets this window see each resize of the area and
    // stretch them in LayOutRulers.
    client->installEventFilter(this);
    ClientScroll = new QScrollArea(this);
    ClientScroll->setObjectName("ClientScroll");
    ClientScroll->setFrameShape(QFrame::NoFrame);
    // The area fills the view when the picture is small, and stops shrinking at the minimum size
    // from ShowPictureAtItsSize, where the scroll bars take over.
    ClientScroll->setWidgetResizable(true);
    ClientScroll->setWidget(client);
    setCentralWidget(ClientScroll);

    Panel1 = new QFrame(client);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel2 = new QFrame(client);
    Panel2->setObjectName("Panel2");
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);

    Image1 = new PictureArea(client);
    Image1->setObjectName("Image1");
    Image1->setAccessibleName(tr("Picture to cut"));
    // Picture pixel (x, y) therefore lies at (x + 28, y + 28) in the client area, the same offset
    // that PlaceGuideLines adds.
    Image1->move(RulerSize, RulerSize);
    Image1->OnMouseMove = [this](int x, int y) { Image1MouseMove(x, y); };

    Label1 = new QLabel(Panel1);
    Label1->setObjectName("Label1");
    Label1->move(332, 8);

    static const char* const handleNames[4] = {"Shape2", "Shape3", "Shape5", "Shape6"};
    // Tags 1 and 2 slide along x on the top ruler, 3 and 4 along y on the left one. The tag
    // decides the axis throughout, and tag - 1 is the index in handles_. The press handler is
    // shared, only the move handler differs by axis.
    for (int tag = 1; tag <= 4; ++tag) {
        const bool onTopRuler = tag <= 2;
        RulerHandle* handle = new RulerHandle(tag, onTopRuler ? Panel1 : Panel2);
        handle->setObjectName(handleNames[tag - 1]);
        handle->resize(onTopRuler ? QSize(HandleThickness, HandleLength) : QSize(HandleLength, HandleThickness));
        handle->OnMouseDown = [this](RulerHandle& h, QPoint at) { Shape2MouseDown(h, at); };
        if (onTopRuler)
            handle->OnMouseMove = [this](RulerHandle& h, QPoint at, bool down) { Shape2MouseMove(h, at, down); };
        else
            handle->OnMouseMove = [this](RulerHandle& h, QPoint at, bool down) { Shape5MouseMove(h, at, down); };
        handles_[tag - 1] = handle;
    }

    // Created after the picture, so that they lie over it.
    GuideLine** lines[4] = {&verbevel1, &verbevel2, &Horbevel1, &Horbevel2};
    static const char* const lineNames[4] = {"verbevel1", "verbevel2", "Horbevel1", "Horbevel2"};
    for (int i = 0; i < 4; ++i) {
        *lines[i] = new GuideLine(client);
        (*lines[i])->setObjectName(lineNames[i]);
    }

    statusBar()->setObjectName("StatusBar");
    for (int i = 0; i < 6; ++i) {
        StatusPanels[i] = new QLabel(statusBar());
        StatusPanels[i]->setObjectName(QString("StatusPanel%1").arg(i));
        StatusPanels[i]->setFixedWidth(80);
        StatusPanels[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        statusBar()->addWidget(StatusPanels[i]);
    }

    QMenu* file = menuBar()->addMenu(tr("File"));
    Putpictoclipbrd1 = AddCommand(file, tr("Put pic to clipbrd"), "Putpictoclipbrd1", services_.desktop, this,
                                  [this] { Putpictoclipbrd1Click(); });
    Putpictoclipbrd1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));

    QMenu* remove = menuBar()->addMenu(tr("Remove"));
    // QT_TR_NOOP only marks the texts for the translators; the translation itself is made by tr()
    // in the loop below.
    const struct {
        QAction** action;
        const char* name;
        const char* text;
        void (Tfrmremoveblock::*handler)();
    } entries[] = {
        {&Col11, "Col11", QT_TR_NOOP("Left Col"), &Tfrmremoveblock::Col11Click},
        {&Col21, "Col21", QT_TR_NOOP("Middle Col"), &Tfrmremoveblock::Col21Click},
        {&Col31, "Col31", QT_TR_NOOP("Right Col"), &Tfrmremoveblock::Col31Click},
        {&Row11, "Row11", QT_TR_NOOP("Top Row"), &Tfrmremoveblock::Row11Click},
        {&Row21, "Row21", QT_TR_NOOP("Mid Row"), &Tfrmremoveblock::Row21Click},
        {&Row31, "Row31", QT_TR_NOOP("Bottom Row"), &Tfrmremoveblock::Row31Click},
    };
    for (const auto& entry : entries) {
        // The lambda outlives this local table, so it must hold its own copy of the member pointer
        // and not a reference to the entry.
        const auto handler = entry.handler;
        *entry.action = AddCommand(remove, tr(entry.text), entry.name, services_.desktop, this, [this, handler] { (this->*handler)(); });
    }

    Visiblemenu = AddCommand(menuBar(), tr("Visible"), "Visiblemenu", services_.desktop, this, [this] { VisiblemenuClick(); });
    Visiblemenu->setCheckable(true);
    // Checked from the start, to agree with the guide lines, which appear together with the
    // window.
    Visiblemenu->setChecked(true);

    // Only a first size: each new showing replaces it in TakeOuterSize with one that follows the
    // picture.
    SetOuterSizeOnceFramed(*this, {446, OuterHeight});
    CentreOnScreen(*this);
}

// The handle's own place on its ruler is the cut position; no second copy exists that could fall
// out of step. The tag must be 1 to 4, as Handle uses it as an index without a check.
int Tfrmremoveblock::HandlePosition(int tag) const
{
    const RulerHandle* handle = Handle(tag);
    return tag <= 2 ? handle->x() : handle->y();
}

void Tfrmremoveblock::ShowWindow()
{
    // A window already on the screen keeps its work and only comes to the front.
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    // Done before show(), so that the window appears with its picture, size and handles already in
    // place.
    FormShow();
    show();
    TakeOuterSize();  // again: the frame may have become known by showing
    raise();
}

// The order matters: the picture's size must be set first, because the window size, the handles
// and the lines are computed from Image1, and the lines also from the handles.
void Tfrmremoveblock::FormShow()
{
    RemovalPicture = services_.board.PuzzlePicture;
    Image1->SetPicture(RemovalPicture);
    ShowPictureAtItsSize();
    TakeOuterSize();
    PlaceHandles();
    PlaceGuideLines();
}

void Tfrmremoveblock::TakeOuterSize()
{
    // The size at which nothing needs to scroll. The bars count with their size hints, as they may
    // not be laid out yet. A picture of 300 x 200 needs a width of 328 and a height of 228 plus
    // both bars, while the outer size asked for is 340 x 420.
    const QSize whole(RulerSize + Image1->width(), menuBar()->sizeHint().height() + RulerSize + Image1->height() +
                                                       statusBar()->sizeHint().height());
    SetOuterSizeOnceFramed(*this, {Image1->width() + RulerSize + RightMargin, OuterHeight}, whole);
}

bool Tfrmremoveblock::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Client && event->type() == QEvent::Resize)
        LayOutRulers();
    // The resize is only observed, not consumed, so the area still handles it itself.
    return QMainWindow::eventFilter(watched, event);
}

// In an area of 500 x 400 the top ruler becomes 472 wide from x = 28 and the left one 373 high
// from y = 27. An area smaller than these offsets gives a length of 0 instead of a negative one.
void Tfrmremoveblock::LayOutRulers()
{
    const QSize client = Client->size();
    Panel1->setGeometry(RulerSize, 0, std::max(0, client.width() - RulerSize), RulerSize);
    Panel2->setGeometry(0, LeftRulerTop, RulerSize, std::max(0, client.height() - LeftRulerTop));
}

// The working picture is given up while the window is closed. Nothing is lost for the next
// showing, since FormShow takes a new copy from the board.
void Tfrmremoveblock::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    RemovalPicture.Clear();
    Image1->SetPicture(RemovalPicture);
    ShowPictureAtItsSize();
}

void Tfrmremoveblock::ShowPictureAtItsSize()
{
    Image1->resize(RemovalPicture.Width(), RemovalPicture.Height());
    // Reads the size just given to Image1, so it has to follow the resize.
    Client->setMinimumSize(RulerSize + Image1->width(), RulerSize + Image1->height());
}

// Runs after every change of the working picture, so that a cut set on a wide picture does not
// stay beyond the edge of the narrower result.
void Tfrmremoveblock::PlaceHandles()
{
    const CutPositions cuts = CutsAtThirds(Image1->width(), Image1->height());
    handles_[0]->move(cuts.column1, 0);
    handles_[1]->move(cuts.column2, 0);
    handles_[2]->move(0, cuts.row1);
    handles_[3]->move(0, cuts.row2);
}

// With its handle at 100, a horizontal line lies at y = 128, and a vertical one at x = 130 because
// of the extra shift. Must run after every move of a handle, as the lines do not follow by
// themselves.
void Tfrmremoveblock::PlaceGuideLines()
{
    Horbevel1->setGeometry(RulerSize, HandlePosition(3) + RulerSize, Image1->width(), 1);
    Horbevel2->setGeometry(RulerSize, HandlePosition(4) + RulerSize, Image1->width(), 1);
    verbevel1->setGeometry(HandlePosition(1) + RulerSize + VerticalLineShift, RulerSize, 1, Image1->height());
    verbevel2->setGeometry(HandlePosition(2) + RulerSize + VerticalLineShift, RulerSize, 1, Image1->height());
}

void Tfrmremoveblock::Shape2MouseDown(RulerHandle&, QPoint at)
{
    pressedAt_ = at;
}

void Tfrmremoveblock::Shape2MouseMove(RulerHandle& handle, QPoint at, bool leftButtonDown)
{
    // The mouse position is relative to the handle, which moves along with the drag. Pressed at 4
    // with the handle at 100, a mouse at 10 gives 106; after that move the same mouse position
    // reads 4 again, so the next difference starts from zero.
    if (leftButtonDown)
        DragHandleTo(handle, handle.x() + at.x() - pressedAt_.x(), Image1->width());
}

void Tfrmremoveblock::Shape5MouseMove(RulerHandle& handle, QPoint at, bool leftButtonDown)
{
    if (leftButtonDown)
        DragHandleTo(handle, handle.y() + at.y() - pressedAt_.y(), Image1->height());
}

void Tfrmremoveblock::DragHandleTo(RulerHandle& handle, int position, int size)
{
    // A refused position is dropped, not clamped: after a fast drag past the limit the handle
    // stays at the last place allowed. The test does not know the other handle, so one may be
    // dragged past its twin.
    if (!IsCutPositionAllowed(position, size))
        return;
    if (handle.Tag() <= 2)
        handle.move(position, handle.y());
    else
        handle.move(handle.x(), position);
    StatusPanels[handle.Tag()]->setText(QString::number(position));
    PlaceGuideLines();
}

void Tfrmremoveblock::Image1MouseMove(int x, int y)
{
    Label1->setText(tr("X=%1 Y=%2        ").arg(x).arg(y));
    // The label is in no layout, so it must be resized to its text or longer coordinates would be
    // cut off.
    Label1->adjustSize();
}

// Replaces the working picture, so there is no step back except closing the window and showing it
// again. The handles return to their starting places for the new size; the window keeps its outer
// size.
void Tfrmremoveblock::ShowRemovalPicture(Picture result)
{
    RemovalPicture = std::move(result);
    Image1->SetPicture(RemovalPicture);
    ShowPictureAtItsSize();
    PlaceHandles();
    PlaceGuideLines();
}

// The two positions are passed by tag and not sorted by value. The other five handlers differ only
// in axis, band and, for rows, in using handles 3 and 4.
void Tfrmremoveblock::Col11Click()
{
    ShowRemovalPicture(RemoveBand(RemovalPicture, CutAxis::Columns, Band::First, HandlePosition(1), HandlePosition(2)));
}

void Tfrmremoveblock::Col21Click()
{
    ShowRemovalPicture(RemoveBand(RemovalPicture, CutAxis::Columns, Band::Middle, HandlePosition(1), HandlePosition(2)));
}

void Tfrmremoveblock::Col31Click()
{
    ShowRemovalPicture(RemoveBand(RemovalPicture, CutAxis::Columns, Band::Last, HandlePosition(1), HandlePosition(2)));
}

void Tfrmremoveblock::Row11Click()
{
    ShowRemovalPicture(RemoveBand(RemovalPicture, CutAxis::Rows, Band::First, HandlePosition(3), HandlePosition(4)));
}

void Tfrmremoveblock::Row21Click()
{
    ShowRemovalPicture(RemoveBand(RemovalPicture, CutAxis::Rows, Band::Middle, HandlePosition(3), HandlePosition(4)));
}

void Tfrmremoveblock::Row31Click()
{
    ShowRemovalPicture(RemoveBand(RemovalPicture, CutAxis::Rows, Band::Last, HandlePosition(3), HandlePosition(4)));
}

// Only the lines are hidden. The handles still work, and PlaceGuideLines goes on moving the hidden
// lines, so they are in the right place when shown again.
void Tfrmremoveblock::VisiblemenuClick()
{
    const bool visible = Visiblemenu->isChecked();
    for (GuideLine* line : {verbevel1, verbevel2, Horbevel1, Horbevel2})
        line->setVisible(visible);
}

void Tfrmremoveblock::Putpictoclipbrd1Click()
{
    // The guide lines are widgets over the picture and not part of its pixels, so they do not get
    // into the copy.
    services_.desktop.SetClipboardImage(ImageCopyOf(RemovalPicture));
}
