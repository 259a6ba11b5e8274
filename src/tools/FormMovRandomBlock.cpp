/*
 * Lets the user work with the mouse on a picture taken from the board or the clipboard, and passes
 * the result to the clipboard, a file or the board. RandomBlockMover holds the picture and the
 * outline; MoverImage paints them and reports the mouse through callbacks. The window adds the
 * mode chosen by the radio buttons, calls the mover, and gives the areas it returns to Changed, so
 * that only these are repainted. When the whole picture is replaced, PictureReplaced must follow,
 * since the widget's size depends on it.
 */
#include "FormMovRandomBlock.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "desktop/Command.h"
#include "picture/QtPicture.h"
#include "widgets/WindowSetUp.h"

namespace {

QRect ToQRect(PictureRect r)
{
    return {r.left, r.top, r.width, r.height};
}

// The pixels of a rectangle outline, each once: the top and bottom rows whole, the sides between them.
std::vector<QRect> OutlineSides(PictureRect o)
{
    // A width or height of zero counts as 1, so the outline has at least one pixel. An outline of
    // 5 x 4 at (0, 0) gives rows of 5 pixels at y = 0 and y = 3, and sides of 2 pixels at x = 0
    // and x = 4 starting at y = 1: 14 pixels in all.
    const int w = std::max(o.width, 1), h = std::max(o.height, 1);
    std::vector<QRect> sides{QRect(o.left, o.top, w, 1)};
    if (h > 1)
        sides.emplace_back(o.left, o.top + h - 1, w, 1);
    // With a height of 2 the top and bottom rows already cover everything; a width of 1 likewise
    // needs no second side.
    if (h > 2) {
        sides.emplace_back(o.left, o.top + 1, 1, h - 2);
        if (w > 1)
            sides.emplace_back(o.left + w - 1, o.top + 1, 1, h - 2);
    }
    return sides;
}

}  // namespace

MoverImage::MoverImage(const RandomBlockMover& mover, QWidget* parent) : QWidget(parent), mover_(mover)
{
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    // Qt no longer clears the background before painting, so paintEvent has to cover every exposed
    // pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MoverImage::PictureReplaced()
{
    const Picture& picture = mover_.MoverPicture();
    // One widget pixel per picture pixel: mouse positions and the mover's areas need no
    // conversion.
    resize(picture.Width(), picture.Height());
    // Needed because resize does nothing when the new picture has the size of the old one.
    update();
}

// The areas are in picture coordinates. Qt gathers the updates into a later paint event; an empty
// list repaints nothing.
void MoverImage::Changed(const std::vector<PictureRect>& areas)
{
    for (const PictureRect& area : areas)
        update(ToQRect(area));
}

void MoverImage::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const Picture& picture = mover_.MoverPicture();
    const QRect pictureRect(0, 0, picture.Width(), picture.Height());
    for (const QRect& exposed : event->region()) {
        const QRect shown = exposed & pictureRect;
        if (!shown.isEmpty())
            painter.drawImage(shown.topLeft(), ImageOf(picture, {shown.x(), shown.y(), shown.width(), shown.height()}));
        // Fills what the picture does not cover: with a picture 100 wide and columns 0 to 119
        // exposed, columns 100 to 119 get the window colour.
        for (const QRect& beyond : QRegion(exposed).subtracted(QRegion(pictureRect)))
            painter.fillRect(beyond, palette().window());
    }

    // The outline inverts every other pixel of the picture under it, as a dotted focus rectangle does.
    const std::optional<PictureRect> outline = mover_.Outline();
    if (!outline)
        return;
    for (const QRect& side : OutlineSides(*outline)) {
        // The cut with the picture keeps the row pointers below inside its pixels when the outline
        // reaches over an edge.
        const QRect part = side & pictureRect & event->region().boundingRect();
        if (part.isEmpty())
            continue;
        // The dots are computed from the picture and not from the screen, so painting the same
        // part twice does not invert it back.
        QImage dots(part.size(), QImage::Format_RGB32);
        for (int y = 0; y < part.height(); ++y) {
            const std::uint32_t* from = picture.Row(part.top() + y) + part.left();
            auto* to = reinterpret_cast<std::uint32_t*>(dots.scanLine(y));
            // The pattern follows picture coordinates, so it joins up when only a part is
            // repainted. At (3, 5) the sum 8 is even and the pixel is inverted, 0x00102030
            // becoming 0x00EFDFCF; at (4, 5) the sum is 9 and it stays. The mask leaves the top
            // byte alone.
            for (int x = 0; x < part.width(); ++x)
                to[x] = ((part.left() + x + part.top() + y) & 1) == 0 ? from[x] ^ 0x00FFFFFFu : from[x];
        }
        painter.drawImage(part.topLeft(), dots);
    }
}

void MoverImage::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (OnMouseDown)
        OnMouseDown(event->button(), at.x(), at.y());
}

// While a button is held, Qt keeps sending moves here after the pointer has left the widget, so x
// and y can be negative or lie beyond the picture.
void MoverImage::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (OnMouseMove)
        OnMouseMove(at.x(), at.y());
}

void MoverImage::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (OnMouseUp)
        OnMouseUp(event->button(), at.x(), at.y());
}

TfrmmovRandomBlock::TfrmmovRandomBlock(BoardServices& services, QWidget* parent)
    : QWidget(parent, Qt::Window), services_(services)
{
    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameStyle(QFrame::NoFrame);
    Panel1->setFixedHeight(29);
    // Having Panel1 as their common parent makes the three radio buttons exclusive: checking one
    // unchecks the others.
    rb1 = new QRadioButton(tr("Neural"), Panel1);
    rb1->setObjectName("rb1");
    rb1->setChecked(true);
    rb2 = new QRadioButton(tr("draw"), Panel1);
    rb2->setObjectName("rb2");
    rb3 = new QRadioButton(tr("move"), Panel1);
    rb3->setObjectName("rb3");
    Button1 = new QPushButton(tr("Menu"), Panel1);
    Button1->setObjectName("Button1");
    QFont bold = Button1->font();
    bold.setBold(true);
    Button1->setFont(bold);
    auto* bar = new QHBoxLayout(Panel1);
    bar->setContentsMargins(4, 2, 4, 2);
    bar->setSpacing(12);
    for (QWidget* w : std::initializer_list<QWidget*>{rb1, rb2, rb3, Button1})
        bar->addWidget(w);
    bar->addStretch(1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    const auto entry = [this](const QString& caption, const char* name, void (TfrmmovRandomBlock::*handler)()) {
        return AddCommand(PopupMenu1, caption, name, services_.desktop, this, [this, handler] { (this->*handler)(); });
    };
    mnusave2clip = entry(tr("Save to Clipboard"), "mnusave2clip", &TfrmmovRandomBlock::mnusave2clipClick);
    mnucopy2main = entry(tr("Copy to main image"), "mnucopy2main", &TfrmmovRandomBlock::mnucopy2mainClick);
    mnusaveimage = entry(tr("Save image"), "mnusaveimage", &TfrmmovRandomBlock::mnusaveimageClick);
    getimgfromclipbrd1 = entry(tr("Get image from clipbrd"), "getimgfromclipbrd1", &TfrmmovRandomBlock::getimgfromclipbrd1Click);

    // The picture does not scroll: what lies beyond the box is cut off.
    scbox = new QWidget(this);
    scbox->setObjectName("scbox");
    // scbox is given no layout, as that would resize Image1 and break the match between widget and
    // picture pixels.
    Image1 = new MoverImage(mover_, scbox);
    Image1->setObjectName("Image1");
    Image1->setAccessibleName(tr("Working picture"));
    Image1->move(0, 0);
    Image1->OnMouseDown = [this](Qt::MouseButton button, int x, int y) { Image1MouseDown(button, x, y); };
    Image1->OnMouseMove = [this](int x, int y) { Image1MouseMove(x, y); };
    Image1->OnMouseUp = [this](Qt::MouseButton button, int x, int y) { Image1MouseUp(button, x, y); };

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1);
    layout->addWidget(scbox, 1);

    PopupAt = [](QMenu* menu, const QPoint& at) { menu->popup(at); };
    // A left press opens the menu at the pointer; the menu is also the button's context menu, and
    // the keyboard opens it below the button.
    Button1->installEventFilter(this);
    Button1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Button1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupAt(PopupMenu1, Button1->mapToGlobal(at)); });
    // The event filter swallows a left press before the button sees it, so that press does not
    // also open the menu from here.
    connect(Button1, &QPushButton::clicked, this,
            [this] { PopupAt(PopupMenu1, Button1->mapToGlobal(Button1->rect().bottomLeft())); });
    // clicked is sent for the user's clicks but not by setChecked, so selecting rb1 in code does
    // not reach NeuralClicked.
    connect(rb1, &QRadioButton::clicked, this, &TfrmmovRandomBlock::rb1Click);

    SetUpWindow(*this, "frmmovRandomBlock", tr("Move arbitrary random block"), {496, 523});
}

bool TfrmmovRandomBlock::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Button1 && event->type() == QEvent::MouseButtonPress) {
        auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton) {
            Button1MouseDown(press->button(), press->globalPosition().toPoint());
            // Other presses go on to the button; a right press has to get through for the context
            // menu to be requested.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

MoverMode TfrmmovRandomBlock::Mode() const
{
    if (rb2->isChecked())
        return MoverMode::Draw;
    if (rb3->isChecked())
        return MoverMode::Move;
    return MoverMode::Neural;
}

void TfrmmovRandomBlock::ShowWindow()
{
    // Runs before show, so the window appears with its new picture. A call while the window is
    // already open also starts again from the board's picture.
    FormShow();
    show();
    raise();
    activateWindow();
}

void TfrmmovRandomBlock::FormShow()
{
    rb1->setChecked(true);
    // The mover must have the picture before PictureReplaced, which reads the size from it.
    mover_.Show(services_.board.PuzzlePicture);
    Image1->PictureReplaced();
}

void TfrmmovRandomBlock::rb1Click()
{
    Image1->Changed(mover_.NeuralClicked());
}

// The button is ignored, so every button acts alike. The mode is read anew at each press and move.
void TfrmmovRandomBlock::Image1MouseDown(Qt::MouseButton, int x, int y)
{
    Image1->Changed(mover_.MouseDown(Mode(), x, y));
}

void TfrmmovRandomBlock::Image1MouseMove(int x, int y)
{
    Image1->Changed(mover_.MouseMove(Mode(), x, y));
}

void TfrmmovRandomBlock::Image1MouseUp(Qt::MouseButton, int, int)
{
    Image1->Changed(mover_.MouseUp());
}

void TfrmmovRandomBlock::Button1MouseDown(Qt::MouseButton button, const QPoint& screenPoint)
{
    if (button == Qt::LeftButton)
        PopupAt(PopupMenu1, screenPoint);
}

// The dotted outline is not copied: paintEvent draws it into a temporary image and leaves
// MoverPicture alone. The same holds for the commands that save the picture or give it to the
// board.
void TfrmmovRandomBlock::mnusave2clipClick()
{
    services_.desktop.SetClipboardImage(ImageCopyOf(mover_.MoverPicture()));
    services_.desktop.ShowMessage(this, tr("Copied to clipboard"));
}

void TfrmmovRandomBlock::mnucopy2mainClick()
{
    // The board takes the picture as shown, divided by its row and column controls, in solved order.
    services_.SetNewPicture(mover_.MoverPicture());
}

void TfrmmovRandomBlock::mnusaveimageClick()
{
    SavePictureThroughDialog(services_.desktop, services_.savePictureDialog, this, mover_.MoverPicture());
}

void TfrmmovRandomBlock::getimgfromclipbrd1Click()
{
    const QImage image = services_.desktop.ClipboardImage();
    // Without an image the working picture and the mode stay as they are.
    if (image.isNull()) {
        services_.desktop.ShowMessage(this, tr("No image in clipboard"));
        return;
    }
    // The clipboard's picture becomes the working picture as a showing of the window would make it.
    mover_.Show(PictureFromImage(image));
    rb1->setChecked(true);
    Image1->PictureReplaced();
}
