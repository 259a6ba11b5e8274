#include "FormPrintPreview.h"

#include <QAction>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "PictureFiles.h"
#include "PrintLayout.h"
#include "desktop/Command.h"
#include "desktop/Printer.h"
#include "picture/QtPicture.h"
#include "widgets/PictureArea.h"
#include "widgets/StatusPanels.h"
#include "widgets/WindowSetUp.h"

namespace {

constexpr int PanelHeight = 33;
const QColor PanelGreen{0, 255, 0};
// The status bar's first and last panels, as designed; they grow to show their texts whole.
constexpr int ResolutionPanelWidth = 100;
constexpr int SparePanelWidth = 50;
// The window as designed, before a board is shown in it.
constexpr QSize DesignedClientSize{478, 356};

QLabel* PanelLabel(const QString& text, const char* name, QWidget* panel, QRect geometry)
{
    auto* label = new QLabel(text, panel);
    label->setObjectName(name);
    label->setGeometry(geometry);
    return label;
}

// A margin in inches; three characters are enough for "0.5", "1.5" or "2".
QLineEdit* MarginEdit(const char* name, const QString& accessibleName, QWidget* panel, QRect geometry)
{
    auto* edit = new QLineEdit(panel);
    edit->setObjectName(name);
    edit->setAccessibleName(accessibleName);
    edit->setMaxLength(3);
    edit->setText("0.0");
    edit->setGeometry(geometry);
    return edit;
}

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// A status panel's text, the panel as wide as it was designed or as the text needs.
void ShowInPanel(QLabel* panel, const QString& text, int designedWidth)
{
    panel->setText(text);
    panel->setFixedWidth(std::max(designedWidth, panel->sizeHint().width()));
}

// Sizes the window system can take.
int WindowSide(int side)
{
    return std::clamp(side, 1, QWIDGETSIZE_MAX);
}

}  // namespace

TfrmprintPreview::TfrmprintPreview(BoardServices& services, QWidget* parent)
    : QMainWindow(parent), services_(services)
{
    setObjectName("frmprintPreview");
    setWindowTitle(tr("Jigsaw image print preview & Setup"));
    setAttribute(Qt::WA_QuitOnClose, false);

    auto* client = new QWidget(this);
    client->setObjectName("client");
    setCentralWidget(client);

    // The panel's controls stand where they are put: when the window is zoomed narrower than they
    // reach, they are cut off rather than holding the window wider.
    Panel1 = new QFrame(client);
    Panel1->setObjectName("Panel1");
    Panel1->setFixedHeight(PanelHeight);
    Panel1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    Panel1->setAutoFillBackground(true);
    QPalette green = Panel1->palette();
    green.setColor(QPalette::Window, PanelGreen);
    Panel1->setPalette(green);

    // Each label as wide as its longest text in its font, and each control after the one before, so
    // that no caption is cut ("Zoom 400%" is the zoom's longest).
    Label1 = PanelLabel(Text(PrintZoomLabel(PrintZoomMaximum)), "Label1", Panel1, {8, 8, 72, 17});
    QFont zoomFont = Label1->font();
    zoomFont.setPixelSize(13);
    Label1->setFont(zoomFont);
    Label1->setFixedWidth(std::max(Label1->width(), Label1->sizeHint().width()));
    Label1->setText(Text(PrintZoomLabel(PrintZoomStart)));
    ScrollBar = new QScrollBar(Qt::Horizontal, Panel1);
    ScrollBar->setObjectName("ScrollBar");
    ScrollBar->setAccessibleName(tr("Zoom"));
    ScrollBar->setGeometry(Label1->geometry().right() + 5, 8, 120, 17);
    ScrollBar->setRange(PrintZoomMinimum, PrintZoomMaximum);
    ScrollBar->setValue(PrintZoomStart);
    ScrollBar->setSingleStep(1);
    ScrollBar->setPageStep(1);
    Label2 = PanelLabel(tr("Top"), "Label2", Panel1, {ScrollBar->geometry().right() + 13, 8, 26, 17});
    Label2->setFixedWidth(std::max(Label2->width(), Label2->sizeHint().width()));
    edttopmargin = MarginEdit("edttopmargin", tr("Top"), Panel1, {Label2->geometry().right() + 3, 5, 36, 23});
    Label3 = PanelLabel(tr("Left"), "Label3", Panel1, {edttopmargin->geometry().right() + 13, 8, 28, 17});
    Label3->setFixedWidth(std::max(Label3->width(), Label3->sizeHint().width()));
    edtleftmargin = MarginEdit("edtleftmargin", tr("Left"), Panel1, {Label3->geometry().right() + 3, 5, 36, 23});
    Label2->setBuddy(edttopmargin);
    Label3->setBuddy(edtleftmargin);

    // The picture area takes the size that the zoom gives it (FixClientSize); where the window cannot
    // show it all, on the screen it has, the area scrolls.
    PictureScroll = new QScrollArea(client);
    PictureScroll->setObjectName("PictureScroll");
    PictureScroll->setFrameShape(QFrame::NoFrame);
    PictureScroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PictureScroll->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    PrintImage = new PictureArea;
    PrintImage->setObjectName("PrintImage");
    PrintImage->setAccessibleName(tr("Print preview"));
    PrintImage->SetStretched(true);
    PrintImage->installEventFilter(this);
    PictureScroll->setWidget(PrintImage);

    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1);
    layout->addWidget(PictureScroll, 1);

    statusBar()->setObjectName("StatusBar1");
    statusBar()->setSizeGripEnabled(false);
    const QList<QLabel*> panels = AddStatusPanels(statusBar(), {100, 180, 50}, PanelWidths::Exactly);
    std::copy(panels.begin(), panels.end(), StatusPanels);

    QMenuBar* bar = menuBar();
    bar->setObjectName("MainMenu1");
    Desktop& desktop = services_.desktop;
    Print1 = AddCommand(bar, tr("Print"), "Print1", desktop, this, [this] { Print1Click(); });
    Setup1 = AddCommand(bar, tr("Setup"), "Setup1", desktop, this, [this] { Setup1Click(); });
    Stretch1 = bar->addMenu(tr("Stretch"));
    Stretch1->setObjectName("Stretch1");
    Stretch1->menuAction()->setObjectName("Stretch1");
    Stretch1->menuAction()->setCheckable(true);
    Stretch1->menuAction()->setChecked(true);
    Picturestretch = AddCommand(Stretch1, tr("Picture"), "Picturestretch", desktop, this, [this] { PicturestretchClick(); });
    Picturestretch->setCheckable(true);
    Picturestretch->setChecked(true);
    mnuSaveimg = AddCommand(bar, tr("Save"), "mnuSaveimg", desktop, this, [this] { mnuSaveimgClick(); });

    connect(ScrollBar, &QScrollBar::valueChanged, this, &TfrmprintPreview::ScrollBarChange);

    JobTimer = new QTimer(this);
    JobTimer->setObjectName("JobTimer");
    JobTimer->setInterval(JobPollMs);
    connect(JobTimer, &QTimer::timeout, this, [this] { RunCommand(services_.desktop, this, [this] { JobTimerTimer(); }); });

    FixClientSize(DesignedClientSize.width(), DesignedClientSize.height());
    CentreOnScreen(*this);
}

int TfrmprintPreview::ScreenPixelsPerInch() const
{
    return ScreenResolution > 0 ? ScreenResolution : logicalDpiX();
}

QSize TfrmprintPreview::FrameSize() const
{
    return frameGeometry().size() - geometry().size();
}

int TfrmprintPreview::MenuHeight(int width) const
{
    return menuBar()->isNativeMenuBar() ? 0 : menuBar()->heightForWidth(width);
}

QSize TfrmprintPreview::LeastClientSize() const
{
    // The panel's controls with the gap before the first one after the last, and the menu bar on one line.
    int width = menuBar()->isNativeMenuBar() ? 0 : menuBar()->sizeHint().width();
    for (const QWidget* control : Panel1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        width = std::max(width, control->geometry().right() + 1 + Label1->x());
    return {width, PanelHeight + statusBar()->sizeHint().height()};
}

QRect TfrmprintPreview::AvailableScreen() const
{
    const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
    return shown ? shown->availableGeometry() : QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void TfrmprintPreview::FixClientSize(int width, int height)
{
    requestedClient_ = {width, height};
    fittedFrame_ = FrameSize();
    // The picture area is the client area less the panel and the status bar, as the zoom gives it.
    const QSize least = LeastClientSize();
    PrintImage->setFixedSize(std::clamp(width, 0, QWIDGETSIZE_MAX),
                             std::clamp(height - least.height(), 0, QWIDGETSIZE_MAX));
    // The window holds every control and stays within the screen; the picture area scrolls in it.
    const QSize room = AvailableScreen().size() - fittedFrame_;
    width = std::min(std::max(width, least.width()), room.width());
    const int menu = MenuHeight(width);
    height = std::min(std::max(height, least.height()), room.height() - menu);
    setFixedSize(WindowSide(width), WindowSide(height + menu));
    KeepOnScreen();
}

void TfrmprintPreview::FixOuterSize(QSize outer)
{
    const QSize frame = FrameSize();
    const int width = outer.width() - frame.width();
    FixClientSize(width, outer.height() - frame.height() - MenuHeight(std::max(width, LeastClientSize().width())));
}

void TfrmprintPreview::KeepOnScreen()
{
    const QRect screen = AvailableScreen();
    const QRect outer = frameGeometry();
    // The last corner that keeps the window on the screen, or the screen's own when it is too small.
    const QPoint last(std::max(screen.left(), screen.right() + 1 - outer.width()),
                      std::max(screen.top(), screen.bottom() + 1 - outer.height()));
    const QPoint corner(std::clamp(outer.left(), screen.left(), last.x()),
                        std::clamp(outer.top(), screen.top(), last.y()));
    if (corner != outer.topLeft())
        move(corner);
}

void TfrmprintPreview::ShowBoard(bool withLines)
{
    PrintWithLines = withLines;
    Picture composed = services_.ComposedBoard(PrintWithLines);
    const QSize outer(composed.Width(), composed.Height());
    FixOuterSize(outer);
    // A window shown for the first time is framed afterwards; the outer size is set again then,
    // unless the zoom has set a size of its own by that time.
    pendingOuterSize_ = frameGeometry().size() == geometry().size() ? outer : QSize();
    PrintImage->SetPicture(std::move(composed));
    show();
    raise();
    activateWindow();
}

void TfrmprintPreview::FormShow()
{
    edttopmargin->setText("0.0");
    edtleftmargin->setText("0.0");
    // A change of position resizes the window by the zoom rule; at 25 already, the size stays.
    ScrollBar->setValue(PrintZoomStart);
}

void TfrmprintPreview::ScrollBarChange()
{
    const int position = ScrollBar->value();
    Label1->setText(Text(PrintZoomLabel(position)));
    const Picture& picture = services_.board.PuzzlePicture;
    const PreviewClientSize client = PrintZoomClientSize(picture.Width(), picture.Height(), position);
    pendingOuterSize_ = QSize();
    FixClientSize(client.width, client.height);
    update();
}

void TfrmprintPreview::FormResize()
{
    try {
        const PrinterResolution printer = services_.desktop.ThePrinter().Resolution();
        StatusPanels[1]->setText(
            Text(PrintedSizeText(PrintImage->width(), PrintImage->height(), printer, ScreenPixelsPerInch())));
        StatusPanels[1]->setToolTip({});
        // A printer coarser than the screen prints larger than the preview: the spare panel says so in
        // a few words that fit beside the others, and in a whole sentence as its tip.
        const QString larger = Text(PrintLargerThanPreviewText(printer, ScreenPixelsPerInch()));
        ShowInPanel(StatusPanels[2], larger.isEmpty() ? QString() : tr("Larger on paper"), SparePanelWidth);
        StatusPanels[2]->setToolTip(larger);
    } catch (const PrinterError& e) {
        // Without a printer there is no printed size to tell; the preview and "Save" still serve.
        StatusPanels[1]->clear();
        StatusPanels[1]->setToolTip(QString::fromUtf8(e.what()));
        StatusPanels[2]->clear();
        StatusPanels[2]->setToolTip({});
    }
}

void TfrmprintPreview::Print1Click()
{
    Printer& printer = services_.desktop.ThePrinter();
    if (!printer.RunSetupDialog(this, PrinterDialogPurpose::Print))
        return;
    const PrinterResolution resolution = printer.Resolution();
    ShowInPanel(StatusPanels[0], Text(PrinterResolutionText(resolution)), ResolutionPanelWidth);
    const float left = MarginInches(edtleftmargin->text().toStdString());
    const float top = MarginInches(edttopmargin->text().toStdString());
    const PictureRect target = PrintTargetRectangle(PrintImage->width(), PrintImage->height(), left, top,
                                                    resolution, ScreenPixelsPerInch());
    // Margins that put the whole picture off the paper would print a blank page: said instead.
    const PrinterPage page = printer.Page();
    const PictureRect printable{page.printable.left(), page.printable.top(), page.printable.width(),
                                page.printable.height()};
    const std::string offPage =
        PictureOffPageText(target, printable, page.paper.width(), page.paper.height(), resolution);
    if (!offPage.empty()) {
        services_.desktop.ShowMessage(this, Text(offPage));
        return;
    }
    // A picture that the page cuts is printed only when the user wants the part that fits.
    const std::string cut = PicturePartlyOffPageQuestion(
        PicturePercentOnPage(target, printable, page.paper.width(), page.paper.height()));
    if (!cut.empty() && !services_.desktop.Confirm(this, Text(cut)))
        return;
    // Composed anew: the board as it is arranged now, which may differ from the picture shown. A large
    // board makes a large picture, so it lives only as long as the job.
    Picture composed = services_.ComposedBoard(PrintWithLines);
    const PrintJobReport report =
        printer.PrintStretched(ImageOf(composed), QRect(target.left, target.top, target.width, target.height));
    // A job that the service refused was said as the command's failure; one that it took is followed
    // until its fate is known, while the window goes on.
    if (report.outcome == PrintJobOutcome::Printing && report.job > 0) {
        followedJob_ = report;
        followTime_.start();
        ShowJobState(report);
        JobTimer->start();
    } else if (!report.sentence.isEmpty()) {
        SayJobFate(report);
    }
}

void TfrmprintPreview::JobTimerTimer()
{
    // Stopped while the service is asked, which lets the window's events (and this timer) run meanwhile.
    JobTimer->stop();
    PrintJobReport report = services_.desktop.ThePrinter().FollowJob(followedJob_);
    if (report.outcome == PrintJobOutcome::Printing) {
        if (followTime_.elapsed() < qint64(JobFollowSeconds) * 1000) {
            JobTimer->start();
            return;
        }
        const PrintJobFate still = PrintJobStillGoing(followedJob_.printer, JobFollowSeconds);
        report.outcome = still.outcome;
        report.sentence = Text(still.sentence);
    }
    SayJobFate(report);
}

void TfrmprintPreview::ShowJobState(const PrintJobReport& report)
{
    QString state;
    switch (report.outcome) {
    case PrintJobOutcome::Printing:
        state = tr("Printing…");
        break;
    case PrintJobOutcome::Printed:
        state = tr("Printed");
        break;
    case PrintJobOutcome::Waiting:
        state = tr("Waiting");
        break;
    case PrintJobOutcome::Failed:
        state = tr("Not printed");
        break;
    }
    QLabel* panel = StatusPanels[2];
    ShowInPanel(panel, state, SparePanelWidth);
    panel->setToolTip(report.sentence);
}

void TfrmprintPreview::SayJobFate(const PrintJobReport& report)
{
    ShowJobState(report);
    services_.desktop.ShowMessage(this, report.sentence);
}

void TfrmprintPreview::Setup1Click()
{
    // The choices hold for the next print and the next size display.
    services_.desktop.ThePrinter().RunSetupDialog(this, PrinterDialogPurpose::Setup);
}

void TfrmprintPreview::PicturestretchClick()
{
    PrintImage->SetStretched(Picturestretch->isChecked());
}

void TfrmprintPreview::mnuSaveimgClick()
{
    SavePictureDialog& dialog = services_.savePictureDialog;
    if (!dialog.Execute(this))
        return;
    // JPEG data under exactly the name chosen, whatever its extension: the dialog asked before
    // replacing that file, and no other file may be touched.
    const QString name = dialog.FileName();
    const Picture composed = services_.ComposedBoard(PrintWithLines);
    WriteJpegFile(composed, QFile::encodeName(name).toStdString(), JpegScan::Sequential);
    services_.desktop.ShowMessage(this, tr("%1  was saved successfully").arg(name));
}

void TfrmprintPreview::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Each showing, not the window system's own show events (a window coming back from being
    // minimised keeps its margins and zoom).
    if (!event->spontaneous())
        FormShow();
}

void TfrmprintPreview::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    // Once the window manager has framed the window, or framed it anew, its frame counts: the size
    // asked for last is fitted to the screen again.
    if (FrameSize() == fittedFrame_)
        return;
    if (pendingOuterSize_.isValid()) {
        FixOuterSize(pendingOuterSize_);
        pendingOuterSize_ = QSize();
    } else {
        FixClientSize(requestedClient_.width(), requestedClient_.height());
    }
}

bool TfrmprintPreview::eventFilter(QObject* watched, QEvent* event)
{
    // The picture area follows every change of the window's size, and the printed size is the
    // area's.
    if (watched == PrintImage && event->type() == QEvent::Resize)
        FormResize();
    return QMainWindow::eventFilter(watched, event);
}
