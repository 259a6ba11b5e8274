/*
 * Lays the blocks of the board's picture out on a chosen number of rows and shows the result.
 * Showing the window, changing the row count and switching the lines all end in
 * seRowscatterChange, which works out the layout, draws a new picture from the board and hands it
 * to Image1. That widget keeps the result, and both click labels take it from there, for the
 * clipboard or for the board. The layout last drawn is remembered in rows_ and columns_, which the
 * mouse readout needs to tell the blocks apart.
 */
#include "FormScatter.h"

#include <algorithm>

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "Scatter.h"
#include "desktop/Command.h"
#include "picture/QtPicture.h"
#include "widgets/ColouredLabel.h"
#include "widgets/PictureArea.h"
#include "widgets/SpinEdit.h"
#include "widgets/WindowSetUp.h"

namespace {

const QColor LabelGrey{128, 128, 128};

}  // namespace

ClickLabel::ClickLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent)
{
    setCursor(Qt::PointingHandCursor);
    // Tab reaches the label, so that the keys work on it, but a mouse click does not move the
    // focus to it.
    setFocusPolicy(Qt::TabFocus);
    setWordWrap(true);
    setAccessibleName(caption.trimmed());
}

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    // Acts on the press and not on the release. The label must still exist after OnClick, since
    // the event is then passed on to QLabel.
    if (event->button() == Qt::LeftButton && OnClick)
        OnClick();
    QLabel::mousePressEvent(event);
}

void ClickLabel::keyPressEvent(QKeyEvent* event)
{
    // Key_Return is the main key and Key_Enter the one on the number pad. A key used here stops
    // here; others go on to QLabel.
    if ((event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && OnClick) {
        OnClick();
        return;
    }
    QLabel::keyPressEvent(event);
}

// Qt::Window makes this a window of its own even when it has a parent.
Tfrmscatter::Tfrmscatter(BoardServices& services, QWidget* parent) : QWidget(parent, Qt::Window), services_(services)
{
    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    QFont small = font();
    small.setPixelSize(13);

    // The second argument of tr() is not shown; it tells translators what the single letter means.
    Label2 = ColouredLabel(tr("R", "rows"), LabelYellow, Panel1);
    Label2->setObjectName("Label2");
    Label2->setFont(small);
    seRowscatter = new SpinEdit(Panel1, 1, 1000, 1, SpinEdit::Typing::Digits);
    seRowscatter->setObjectName("seRowscatter");
    seRowscatter->setToolTip(tr("Divide based on number of rows"));
    seRowscatter->setAccessibleName(seRowscatter->toolTip());
    seRowscatter->setFont(small);
    Label3 = ColouredLabel(tr("C=", "columns"), LabelYellow, Panel1);
    Label3->setObjectName("Label3");
    Label3->setFont(small);
    cbshowlines = new QCheckBox(tr("Lines"), Panel1);
    cbshowlines->setObjectName("cbshowlines");
    const auto clickLabel = [this](const QString& caption, const char* name, void (Tfrmscatter::*handler)()) {
        auto* label = new ClickLabel(caption, Panel1);
        label->setObjectName(name);
        // Without this a label does not fill its background, and the grey set below would not be
        // seen.
        label->setAutoFillBackground(true);
        QPalette grey = label->palette();
        grey.setColor(QPalette::Window, LabelGrey);
        label->setPalette(grey);
        // The handler is captured by value because OnClick runs long after this constructor has
        // ended.
        label->OnClick = [this, handler] { RunCommand(services_.desktop, this, [&] { (this->*handler)(); }); };
        return label;
    };
    Label1 = clickLabel(tr("To Clipboard "), "Label1", &Tfrmscatter::Label1Click);
    Label4 = clickLabel(tr("To main image "), "Label4", &Tfrmscatter::Label4Click);
    Labelcol = new QLabel(tr("Col"), Panel1);
    Labelcol->setObjectName("Labelcol");
    Labelrow = new QLabel(tr("Row"), Panel1);
    Labelrow->setObjectName("Labelrow");

    auto* rowsLine = new QHBoxLayout;
    rowsLine->setSpacing(2);
    rowsLine->addWidget(Label2);
    rowsLine->addWidget(seRowscatter, 1);
    auto* bar = new QVBoxLayout(Panel1);
    bar->setContentsMargins(2, 4, 2, 4);
    bar->setSpacing(6);
    bar->addLayout(rowsLine);
    for (QWidget* w : std::initializer_list<QWidget*>{Label3, cbshowlines, Label1, Label4, Labelcol, Labelrow})
        bar->addWidget(w);
    bar->addStretch(1);
    // The bar is 61 pixels wide, or wider where this desktop's fonts need it: no caption is cut, and
    // a word-wrapped caption breaks only between its words.
    int needed = cbshowlines->sizeHint().width();
    for (QLabel* label : {Label1, Label4}) {
        // The captions end in a space, which would otherwise add an empty word to the list.
        const QStringList words = label->text().split(' ', Qt::SkipEmptyParts);
        for (const QString& word : words)
            needed = std::max(needed, label->fontMetrics().horizontalAdvance(word) + 2 * label->margin() +
                                          2 * label->frameWidth());
    }
    const QMargins margins = bar->contentsMargins();
    // With a widest word of 50, margins of 2 on each side and a frame of 1, the sum is 56 and the
    // bar stays at 61; a word of 60 makes it 66.
    Panel1->setFixedWidth(std::max(61, needed + margins.left() + margins.right() + 2 * Panel1->frameWidth()));

    // The picture at 1:1 from the top-left corner; a layout larger than the window scrolls.
    scbox = new QScrollArea(this);
    scbox->setObjectName("scbox");
    scbox->setFrameStyle(QFrame::NoFrame);
    scbox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1 = new PictureArea;
    Image1->setObjectName("Image1");
    Image1->setAccessibleName(tr("Scattered picture"));
    Image1->OnMouseMove = [this](int x, int y) { Image1MouseMove(x, y); };
    // The scroll area takes ownership of the picture widget here. It does not resize it, so Image1
    // keeps the size that seRowscatterChange gives it and scrolls when that is larger than the
    // view.
    scbox->setWidget(Image1);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1);
    layout->addWidget(scbox, 1);

    const auto guarded = [this](void (Tfrmscatter::*handler)()) {
        return [this, handler] { RunCommand(services_.desktop, this, [&] { (this->*handler)(); }); };
    };
    // Connected last, when the controls that seRowscatterChange reads and fills have all been
    // made.
    connect(seRowscatter, &QSpinBox::textChanged, this, guarded(&Tfrmscatter::seRowscatterChange));
    connect(cbshowlines, &QCheckBox::toggled, this, guarded(&Tfrmscatter::cbshowlinesClick));

    SetUpWindow(*this, "frmscatter", tr("Picture scattering "), {423, 494});
}

void Tfrmscatter::ShowWindow()
{
    // The layout is made before show(), so the window does not appear with the picture of an
    // earlier showing. A window that is already open starts again from the board's division too.
    RunCommand(services_.desktop, this, [this] { FormShow(); });
    show();
    // Each showing opens on the first blocks, at the picture's top-left corner.
    scbox->horizontalScrollBar()->setValue(0);
    scbox->verticalScrollBar()->setValue(0);
    raise();
    activateWindow();
}

void Tfrmscatter::FormShow()
{
    {
        // Setting the value must not start the handler by itself. It is called once afterwards
        // instead, which also covers a row count equal to the old one, where the spin box would
        // report no change.
        const QSignalBlocker blocker(seRowscatter);
        seRowscatter->setValue(services_.DivisionControls().rows);
    }
    // The first view reproduces the board's own division.
    seRowscatterChange();
}

void Tfrmscatter::seRowscatterChange()
{
    // The field is empty while a new number is being typed; the picture shown stays until there is
    // one.
    if (seRowscatter->cleanText().isEmpty())
        return;
    // The number of blocks to spread comes from this division: 4 rows by 6 columns give 24.
    const DivisionSettings division = services_.DivisionControls();
    // No rows (a typed 0) give no layout: the one shown stays. More rows than blocks lay the blocks
    // on one column.
    const std::optional<ScatterLayout> layout = ScatterLayoutFor(division.rows * division.columns, seRowscatter->TypedValue());
    if (!layout)
        return;
    const BoardModel& board = services_.board;
    Picture picture;
    ScatterBlocks({board.PuzzlePicture, board.CellWidth(), board.CellHeight(), board.Rows(), board.Columns()}, picture,
                  layout->rows, layout->columns, cbshowlines->isChecked(), PixelOfColor(services_.GridLineColor()));
    Label3->setText(QString::fromStdString(ScatterColumnsCaption(*layout)));
    // Stored only after the drawing has succeeded. If ScatterBlocks throws, the old picture and
    // the old layout stay together.
    rows_ = layout->rows;
    columns_ = layout->columns;
    // The size has to be read before the next line moves the picture away.
    Image1->resize(picture.Width(), picture.Height());
    Image1->SetPicture(std::move(picture));
}

// The lines are part of the picture's pixels and not painted over it, so the whole layout is drawn
// again. A picture sent to the clipboard or the board carries them as well.
void Tfrmscatter::cbshowlinesClick()
{
    seRowscatterChange();
}

void Tfrmscatter::Image1MouseMove(int x, int y)
{
    const Picture& shown = Image1->ShownPicture();
    // Uses the stored layout and not the spin box, which may hold a number for which nothing has
    // been drawn.
    const ScatterPointerCaptions captions =
        ScatterPointerReadout(shown.Width(), shown.Height(), rows_, columns_, cbshowlines->isChecked(), x, y);
    Labelcol->setText(QString::fromStdString(captions.column));
    Labelrow->setText(QString::fromStdString(captions.row));
}

void Tfrmscatter::Label1Click()
{
    // A layout without pixels (cells of no width or height) is refused with a sentence, here and by
    // the board.
    services_.desktop.SetClipboardImage(ImageCopyOf(Image1->ShownPicture()));
}

void Tfrmscatter::Label4Click()
{
    // The window hides only after the board has taken the picture. If SetNewPicture throws, hide()
    // is not reached and the layout stays on the screen.
    services_.SetNewPicture(Image1->ShownPicture());
    hide();
}
