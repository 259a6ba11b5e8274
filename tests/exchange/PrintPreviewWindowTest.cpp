// The print preview window on the scripted desktop and printer: opening from the board's menu, the
// zoom, the printed size, where the picture lands on the page, the printer's failures and the save.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "ExchangeTestSupport.h"
#include "desktop/PrintModule.h"
#include "desktop/QtPrinter.h"
#include "exchange/FormPrintPreview.h"
#include "exchange/JpegCodec.h"
#include "picture/QtPicture.h"
#include "support/TestPictures.h"
#include "support/WindowsFixture.h"
#include "widgets/PictureArea.h"

namespace {

class PrintPreviewWindow : public WindowsFixture {
protected:
    QAction* BoardEntry(const char* name) const { return frmMain.findChild<QAction*>(name); }

    void SetBoardPicture(const Picture& picture)
    {
        frmMain.Board.PuzzlePicture = picture;
        frmMain.SetNewPicture();
    }

    // The window's client area: all below the menu bar (top panel, picture area and status bar).
    QSize ClientSize() const { return preview.size() - QSize(0, preview.menuBar()->height()); }

    // What the client area holds besides the picture area.
    QSize Chrome() const { return ClientSize() - preview.PrintImage->size(); }

    // Opens the preview from "No Lines" and zooms it so that its picture area has exactly this size:
    // the board picture takes the client size that gives it, and the zoom rule applies it.
    void OpenWithPictureArea(QSize area)
    {
        BoardEntry("WOLinesmenu")->trigger();
        QCoreApplication::processEvents();
        const QSize client = area + Chrome();
        SetBoardPicture(PhotoLikePicture(client.width(), client.height()));
        preview.ScrollBar->setValue(26);
        preview.ScrollBar->setValue(25);
        QCoreApplication::processEvents();
        ASSERT_EQ(preview.PrintImage->size(), area);
    }

    // "Print", with the printer dialog confirmed.
    void Print()
    {
        desktop.printer.setupAnswers.push_back(true);
        preview.Print1->trigger();
    }

    QString PrintedSize() const { return preview.StatusPanels[1]->text(); }

    TfrmprintPreview& preview = windows.frmprintPreview();
};

TEST_F(PrintPreviewWindow, EachEntryOpensThePreviewOnTheBoardAsArrangedWithOrWithoutLines)
{
    SetBoardPicture(Pattern(450, 300));
    DragCell(CellCentre(0, 0), CellCentre(2, 3));
    EXPECT_FALSE(preview.isVisible());

    for (const bool withLines : {true, false}) {
        SCOPED_TRACE(withLines ? "W  Lines" : "No Lines");
        const Picture composed = frmMain.Services().ComposedBoard(withLines);
        BoardEntry(withLines ? "WLinesmenu" : "WOLinesmenu")->trigger();
        QCoreApplication::processEvents();

        EXPECT_TRUE(preview.isVisible());
        EXPECT_FALSE(preview.isModal());
        EXPECT_EQ(preview.PrintWithLines, withLines);
        EXPECT_TRUE(preview.PrintImage->ShownPicture() == composed);
        // The outer size is the composed picture's (the offscreen platform draws no frame).
        EXPECT_EQ(preview.frameGeometry().size(), QSize(composed.Width(), composed.Height()));
        preview.close();
        EXPECT_FALSE(preview.isVisible());
    }
}

TEST_F(PrintPreviewWindow, ShowsItsControlsAsDesignedAndCannotBeResizedByTheUser)
{
    BoardEntry("WLinesmenu")->trigger();
    QCoreApplication::processEvents();

    EXPECT_EQ(preview.windowTitle(), "Jigsaw image print preview & Setup");
    EXPECT_FALSE(preview.testAttribute(Qt::WA_QuitOnClose));
    EXPECT_EQ(preview.minimumSize(), preview.size());
    EXPECT_EQ(preview.maximumSize(), preview.size());

    EXPECT_EQ(preview.Panel1->height(), 33);
    EXPECT_EQ(preview.Panel1->palette().color(QPalette::Window), QColor(0, 255, 0));
    EXPECT_EQ(preview.Label1->text(), "Zoom 100%");
    EXPECT_EQ(preview.Label1->font().pixelSize(), 13);
    EXPECT_EQ(preview.ScrollBar->size(), QSize(120, 17));
    EXPECT_EQ(preview.ScrollBar->minimum(), 5);
    EXPECT_EQ(preview.ScrollBar->maximum(), 100);
    EXPECT_EQ(preview.ScrollBar->value(), 25);
    EXPECT_EQ(preview.ScrollBar->singleStep(), 1);
    EXPECT_EQ(preview.Label2->text(), "Top");
    EXPECT_EQ(preview.Label3->text(), "Left");
    for (QLineEdit* margin : {preview.edttopmargin, preview.edtleftmargin}) {
        EXPECT_EQ(margin->text(), "0.0");
        EXPECT_EQ(margin->maxLength(), 3);
    }
    EXPECT_TRUE(preview.PrintImage->IsStretched());

    EXPECT_FALSE(preview.statusBar()->isSizeGripEnabled());
    EXPECT_EQ(preview.StatusPanels[0]->width(), 100);
    EXPECT_EQ(preview.StatusPanels[1]->width(), 180);
    EXPECT_EQ(preview.StatusPanels[2]->width(), 50);

    QStringList captions;
    for (QAction* entry : preview.menuBar()->actions())
        captions << entry->text();
    EXPECT_EQ(captions, QStringList({"Print", "Setup", "Stretch", "Save"}));
    EXPECT_TRUE(preview.Stretch1->menuAction()->isChecked());
    EXPECT_EQ(preview.Stretch1->actions(), QList<QAction*>({preview.Picturestretch}));
    EXPECT_EQ(preview.Picturestretch->text(), "Picture");
    EXPECT_TRUE(preview.Picturestretch->isChecked());
}

TEST_F(PrintPreviewWindow, EveryCaptionIsShownWholeAtTheStartingSize)
{
    // The board's own size (the built-in picture's), the zoom label at its longest, and the status
    // panels with the longest texts they take: a fine printer's resolution, and a coarse one's note.
    SetBoardPicture(Pattern(450, 300));
    preview.ScreenResolution = 96;
    const struct {
        const char* name;
        PrinterResolution printer;
        bool note;  // the last panel says that the print is larger than the preview
    } cases[] = {{"90 dpi", {90, 90}, true}, {"600 dpi", {600, 600}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        desktop.printer.resolution = c.printer;
        BoardEntry("WLinesmenu")->trigger();
        QCoreApplication::processEvents();
        Print();
        preview.Label1->setText("Zoom 400%");
        QCoreApplication::processEvents();
        QList<QLabel*> captions = {preview.Label1, preview.Label2, preview.Label3, preview.StatusPanels[0]};
        if (c.note)
            captions << preview.StatusPanels[2];
        for (QLabel* caption : captions) {
            SCOPED_TRACE(caption->objectName().toStdString() + ": " + caption->text().toStdString());
            EXPECT_FALSE(caption->text().isEmpty());
            EXPECT_GE(caption->width(), caption->sizeHint().width());
            // Within the window, and not covered by the control after it.
            EXPECT_LE(caption->mapTo(&preview, QPoint(caption->width(), 0)).x(), preview.width());
            for (QWidget* next : caption->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (next != caption && next->isVisible() && next->x() > caption->x()) {
                    EXPECT_GE(next->x(), caption->geometry().right() + 1) << next->objectName().toStdString();
                }
            }
        }
        preview.close();
    }
}

TEST_F(PrintPreviewWindow, ZoomSetsTheLabelAndTheClientAreaFromTheBoardPicture)
{
    // 123 x 77: the client sides are truncated, not rounded.
    SetBoardPicture(PhotoLikePicture(123, 77));
    BoardEntry("WLinesmenu")->trigger();
    const struct {
        int position;
        const char* label;
        QSize client;
    } cases[] = {
        {5, "Zoom 20%", {24, 15}},
        {100, "Zoom 400%", {492, 308}},
        {37, "Zoom 148%", {182, 113}},
        {25, "Zoom 100%", {123, 77}},
    };
    // The client area holds the panel and the status bar too: the picture area is that much smaller,
    // also where the window is wider than the zoom's client area to hold its controls.
    const int chrome = 33 + preview.statusBar()->height();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        preview.ScrollBar->setValue(c.position);
        QCoreApplication::processEvents();
        EXPECT_EQ(preview.Label1->text(), c.label);
        EXPECT_EQ(preview.PrintImage->size(), QSize(c.client.width(), std::max(0, c.client.height() - chrome)));
        EXPECT_EQ(preview.minimumSize(), preview.maximumSize());
    }
    // Where the controls and the screen leave room, the client area is the zoom's.
    SetBoardPicture(PhotoLikePicture(461, 289));
    preview.ScrollBar->setValue(37);
    QCoreApplication::processEvents();
    EXPECT_EQ(ClientSize(), QSize(682, 427));
    EXPECT_EQ(preview.PrintImage->size(), QSize(682, 427 - chrome));
}

// At 20 % the window would be narrower than its controls, at 400 % larger than the screen: it holds
// every control, stays on the screen, and the picture area keeps the zoom's size and scrolls.
TEST_F(PrintPreviewWindow, AtEveryZoomTheWindowStaysOnTheScreenWithEveryControlInIt)
{
    SetBoardPicture(PhotoLikePicture(450, 300));
    BoardEntry("WLinesmenu")->trigger();
    const QRect screen = preview.screen()->availableGeometry();
    const int chrome = 33 + preview.statusBar()->height();
    for (const int position : {5, 100}) {
        SCOPED_TRACE(position);
        preview.ScrollBar->setValue(position);
        QCoreApplication::processEvents();
        EXPECT_TRUE(screen.contains(preview.frameGeometry())) << "the window is not on the screen";
        for (QWidget* control : std::initializer_list<QWidget*>{preview.Label1, preview.ScrollBar, preview.Label2,
                                                                 preview.edttopmargin, preview.Label3,
                                                                 preview.edtleftmargin}) {
            SCOPED_TRACE(control->objectName().toStdString());
            EXPECT_TRUE(control->isVisible());
            EXPECT_TRUE(preview.rect().contains(QRect(control->mapTo(&preview, QPoint()), control->size())));
        }
        for (QAction* entry : preview.menuBar()->actions()) {
            SCOPED_TRACE(entry->text().toStdString());
            const QRect place = preview.menuBar()->actionGeometry(entry);
            EXPECT_FALSE(place.isEmpty());
            EXPECT_TRUE(preview.menuBar()->rect().contains(place));
        }
        const PreviewClientSize zoomed = PrintZoomClientSize(450, 300, position);
        EXPECT_EQ(preview.PrintImage->size(), QSize(zoomed.width, zoomed.height - chrome));
    }
    // At 400 % the picture area is larger than the window shows: both its scroll bars reach all of it.
    for (QScrollBar* bar : {preview.PictureScroll->horizontalScrollBar(), preview.PictureScroll->verticalScrollBar()}) {
        EXPECT_TRUE(bar->isVisible());
        EXPECT_GT(bar->maximum(), 0);
    }
}

TEST_F(PrintPreviewWindow, EveryShowingResetsTheMarginsAndTheZoom)
{
    SetBoardPicture(PhotoLikePicture(400, 240));
    BoardEntry("WLinesmenu")->trigger();
    preview.edtleftmargin->setText("1.5");
    preview.edttopmargin->setText("2");
    preview.ScrollBar->setValue(50);
    preview.close();

    // The zoom goes back to 25 from elsewhere, so the zoom rule sizes the window to the picture.
    BoardEntry("WOLinesmenu")->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(preview.edtleftmargin->text(), "0.0");
    EXPECT_EQ(preview.edttopmargin->text(), "0.0");
    EXPECT_EQ(preview.ScrollBar->value(), 25);
    EXPECT_EQ(preview.Label1->text(), "Zoom 100%");
    EXPECT_EQ(ClientSize(), QSize(400, 240));
}

// The picture area's size on paper, the resolution read-out, and where the picture lands: at the
// margins (dpi x inches, truncated) from the printable corner, enlarged by the whole-number ratio of
// the printer's resolution to the screen's on each axis.
TEST_F(PrintPreviewWindow, PrintsThePictureAreaAtThePrinterToScreenRatioFromTheMargins)
{
    const struct {
        const char* name;
        PrinterResolution printer;
        int screenDpi;
        const char* left;
        const char* top;
        const char* printedSize;
        const char* resolutionText;
        QRect target;
    } cases[] = {
        // A factor of 6, not 6.25.
        {"600 dpi on a 96-dpi screen", {600, 600}, 96, "0.0", "0.0", "print size=4.78  3.04  inches",
         "xdpi=600  ydpi=600", {0, 0, 2868, 1824}},
        // A factor of 2: smaller on paper than on the screen.
        {"300 dpi on a 120-dpi screen", {300, 300}, 120, "0.0", "0.0",
         "print size=3.18666666666667  2.02666666666667  inches", "xdpi=300  ydpi=300", {0, 0, 956, 608}},
        {"a half-inch left margin", {600, 600}, 96, "0.5", "0.0", "print size=4.78  3.04  inches",
         "xdpi=600  ydpi=600", {300, 0, 2868, 1824}},
        {"both margins", {600, 600}, 96, "1.5", "2", "print size=4.78  3.04  inches", "xdpi=600  ydpi=600",
         {900, 1200, 2868, 1824}},
        {"margins that are not numbers", {600, 600}, 96, "a.b", "", "print size=4.78  3.04  inches",
         "xdpi=600  ydpi=600", {0, 0, 2868, 1824}},
        // Each axis by its own resolution.
        {"600 x 300 dpi", {600, 300}, 96, "1.5", "2", "print size=4.78  3.04  inches", "xdpi=600  ydpi=300",
         {900, 600, 2868, 912}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        desktop.printer.resolution = c.printer;
        desktop.printer.jobs.clear();
        preview.ScreenResolution = c.screenDpi;
        OpenWithPictureArea({478, 304});
        EXPECT_EQ(PrintedSize(), c.printedSize);

        preview.edtleftmargin->setText(c.left);
        preview.edttopmargin->setText(c.top);
        Print();
        EXPECT_TRUE(desktop.messages.isEmpty()) << desktop.messages.join(" | ").toStdString();
        ASSERT_EQ(desktop.printer.jobs.size(), 1);
        EXPECT_EQ(desktop.printer.jobs[0].target, c.target);
        EXPECT_TRUE(PictureFromImage(desktop.printer.jobs[0].picture) == frmMain.Services().ComposedBoard(false));
        EXPECT_EQ(preview.StatusPanels[0]->text(), c.resolutionText);
        preview.close();
    }
    EXPECT_TRUE(desktop.printer.setupAnswers.empty());
}

TEST_F(PrintPreviewWindow, APrinterCoarserThanTheScreenPrintsLargerAndTheStatusBarSaysSo)
{
    desktop.printer.resolution = {90, 90};
    preview.ScreenResolution = 96;
    OpenWithPictureArea({478, 304});
    EXPECT_EQ(PrintedSize(), "print size=5.31111111111111  3.37777777777778  inches");
    QLabel* note = preview.StatusPanels[2];
    EXPECT_EQ(note->text(), "Larger on paper");
    EXPECT_EQ(note->toolTip(),
              "The print is larger than the preview: the printer's 90 dpi are fewer than the screen's 96.");
    Print();
    ASSERT_EQ(desktop.printer.jobs.size(), 1);
    EXPECT_EQ(desktop.printer.jobs[0].target, QRect(0, 0, 478, 304));

    // A printer as fine as the screen or finer prints no larger: the note goes.
    desktop.printer.resolution = {600, 600};
    preview.ScrollBar->setValue(30);
    QCoreApplication::processEvents();
    EXPECT_TRUE(note->text().isEmpty());
}

TEST_F(PrintPreviewWindow, APictureOffThePageIsRefusedAndOnePartlyOffIsPrintedOnlyWhenWanted)
{
    // The scripted paper: A4 at 600 dpi, printable from 100 printer pixels in; the picture prints
    // 1200 x 600 printer pixels.
    preview.ScreenResolution = 96;
    OpenWithPictureArea({200, 100});
    const struct {
        const char* left;
        const char* top;
        const char* said;      // refused with this message
        const char* question;  // asked first
        bool answer;
    } cases[] = {
        {"9", "0", "The margins put the picture off the page: it would start 9.17 inches from the left edge of a "
                   "page 8.27 inches wide. Nothing was printed.", nullptr, false},
        {"0", "-3", "The margins put the picture off the page: it would end 1.83 inches above the page. Nothing "
                    "was printed.", nullptr, false},
        // 100 of its 1200 columns land on the paper.
        {"-2", "0", nullptr, "Only 8 % of the picture fits on the page; the rest would not be printed. Print it all "
                             "the same?", true},
        {"7.9", "0", nullptr, "Only 10 % of the picture fits on the page; the rest would not be printed. Print it "
                              "all the same?", false},
        {"0.5", "0.5", nullptr, nullptr, false},  // wholly on the page: printed without a word
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << " / " << c.top);
        desktop.messages.clear();
        desktop.questions.clear();
        desktop.printer.jobs.clear();
        if (c.question)
            desktop.confirmations.push_back(c.answer);
        preview.edtleftmargin->setText(c.left);
        preview.edttopmargin->setText(c.top);
        Print();
        EXPECT_EQ(desktop.messages, c.said ? QStringList({c.said}) : QStringList());
        EXPECT_EQ(desktop.questions, c.question ? QStringList({c.question}) : QStringList());
        EXPECT_EQ(desktop.printer.jobs.size(), !c.said && (!c.question || c.answer) ? 1 : 0);
    }
}

TEST_F(PrintPreviewWindow, MarginsAreReadWithADecimalPointWhateverTheLocale)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    preview.ScreenResolution = 96;
    OpenWithPictureArea({100, 50});
    preview.edtleftmargin->setText("1.5");
    preview.edttopmargin->setText("0,5");  // a decimal comma is not a number here
    Print();
    QLocale::setDefault(before);
    ASSERT_EQ(desktop.printer.jobs.size(), 1);
    EXPECT_EQ(desktop.printer.jobs[0].target.topLeft(), QPoint(900, 0));
}

TEST_F(PrintPreviewWindow, PrintingComposesTheBoardAsItIsNowWhileThePreviewKeepsItsOpening)
{
    SetBoardPicture(Pattern(150, 100));
    BoardEntry("WLinesmenu")->trigger();
    const Picture opened = frmMain.Services().ComposedBoard(true);

    DragCell(CellCentre(0, 0), CellCentre(1, 2));
    const Picture now = frmMain.Services().ComposedBoard(true);
    ASSERT_FALSE(now == opened);
    Print();

    ASSERT_EQ(desktop.printer.jobs.size(), 1);
    EXPECT_TRUE(PictureFromImage(desktop.printer.jobs[0].picture) == now);
    EXPECT_TRUE(preview.PrintImage->ShownPicture() == opened);
}

TEST_F(PrintPreviewWindow, SetupStretchAndACancelledPrinterDialogPrintNothing)
{
    preview.ScreenResolution = 96;
    OpenWithPictureArea({200, 100});

    desktop.printer.setupAnswers = {false};
    preview.Print1->trigger();
    desktop.printer.setupAnswers = {true, false};
    preview.Setup1->trigger();
    preview.Setup1->trigger();
    EXPECT_EQ(desktop.printer.setupDialogsShown, 3);
    EXPECT_EQ(desktop.printer.dialogPurposes,
              QList({PrinterDialogPurpose::Print, PrinterDialogPurpose::Setup, PrinterDialogPurpose::Setup}));
    EXPECT_TRUE(desktop.printer.jobs.isEmpty());
    EXPECT_TRUE(preview.StatusPanels[0]->text().isEmpty());

    // A printer with another resolution, chosen in the setup: the next size display and print use it.
    desktop.printer.setupAnswers = {true};
    desktop.printer.resolution = {300, 300};
    preview.Setup1->trigger();
    preview.ScrollBar->setValue(50);
    QCoreApplication::processEvents();
    EXPECT_EQ(PrintedSize().toStdString(),
              PrintedSizeText(preview.PrintImage->width(), preview.PrintImage->height(), {300, 300}, 96));

    // "Picture" stretches only the picture on the screen.
    preview.Picturestretch->trigger();
    EXPECT_FALSE(preview.Picturestretch->isChecked());
    EXPECT_FALSE(preview.PrintImage->IsStretched());
    Print();
    ASSERT_EQ(desktop.printer.jobs.size(), 1);
    EXPECT_EQ(desktop.printer.jobs[0].target.size(), preview.PrintImage->size() * 3);
    preview.Picturestretch->trigger();
    EXPECT_TRUE(preview.PrintImage->IsStretched());
    EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST_F(PrintPreviewWindow, WithoutAPrinterPrintAndSetupSaySoAndThePreviewStillWorks)
{
    BoardEntry("WOLinesmenu")->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(PrintedSize().isEmpty());

    // The printer is gone: the next size display has nothing to tell, the zoom still works.
    desktop.printer.installed = false;
    preview.ScrollBar->setValue(30);
    QCoreApplication::processEvents();
    EXPECT_EQ(preview.Label1->text(), "Zoom 120%");
    EXPECT_TRUE(PrintedSize().isEmpty());
    EXPECT_EQ(preview.StatusPanels[1]->toolTip(), NoPrinterMessage);

    preview.Print1->trigger();
    preview.Setup1->trigger();
    EXPECT_EQ(desktop.messages, QStringList({NoPrinterMessage, NoPrinterMessage}));
    EXPECT_TRUE(desktop.printer.jobs.isEmpty());
    EXPECT_TRUE(preview.StatusPanels[0]->text().isEmpty());
    EXPECT_TRUE(preview.isVisible());

    ScratchFolder folder;
    const QString name = QString::fromStdString(folder / "board.jpg");
    desktop.saveFiles = {name};
    preview.mnuSaveimg->trigger();
    EXPECT_EQ(desktop.messages.last(), name + "  was saved successfully");
    EXPECT_TRUE(std::filesystem::exists(name.toStdString()));
}

TEST_F(PrintPreviewWindow, AFailedJobShowsTheServicesSentenceAndTheNextPrintWorks)
{
    BoardEntry("WLinesmenu")->trigger();
    desktop.printer.failNextJob = "The printer jigsaw-pdf has run out of paper.";
    Print();
    Print();
    EXPECT_EQ(desktop.messages, QStringList({"The printer jigsaw-pdf has run out of paper."}));
    ASSERT_EQ(desktop.printer.jobs.size(), 2);
    EXPECT_TRUE(desktop.printer.jobs[0].failed);
    EXPECT_FALSE(desktop.printer.jobs[1].failed);
}

// The real dialog as "Setup" and "Print" show it: only the one that prints says "Print".
TEST(PrinterSetupDialog, IsTitledAndConfirmedForWhatItDoes)
{
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    const struct {
        PrinterDialogPurpose purpose;
        QString title;
        QString confirm;
    } cases[] = {
        {PrinterDialogPurpose::Setup, "Printer setup", "OK"},
        {PrinterDialogPurpose::Print, "Print", "&Print"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        QPrintDialog dialog(&printer);
        DressPrinterDialog(dialog, c.purpose);
        QString title;
        QStringList confirming;
        // Looked at while the dialog runs, as the user sees it.
        QTimer::singleShot(0, &dialog, [&] {
            title = dialog.windowTitle();
            for (QDialogButtonBox* buttons : dialog.findChildren<QDialogButtonBox*>())
                for (QAbstractButton* button : buttons->buttons())
                    if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole && button->isVisible())
                        confirming << button->text();
            dialog.reject();
        });
        dialog.exec();
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(confirming, QStringList({c.confirm}));
        EXPECT_FALSE(dialog.testOption(QAbstractPrintDialog::PrintPageRange));
    }
}

TEST_F(PrintPreviewWindow, AJobTheServiceRefusesOrKeepsWaitingIsSaid)
{
    BoardEntry("WLinesmenu")->trigger();
    const QString refused = "The print service refused the job for the printer office, so nothing was printed: "
                            "Rejecting Jobs.";
    const QString waits = "The job waits in the queue of the printer office, which is paused, and prints when the "
                          "printer is resumed: Paused.";
    desktop.printer.refuseNextJob = refused;
    Print();
    desktop.printer.nextJobWaits = waits;
    Print();
    Print();  // printed: nothing to say
    EXPECT_EQ(desktop.messages, QStringList({refused, waits}));
    ASSERT_EQ(desktop.printer.jobs.size(), 3);
    EXPECT_TRUE(desktop.printer.jobs[0].refused);
    EXPECT_FALSE(desktop.printer.jobs[1].refused);
}

TEST_F(PrintPreviewWindow, AJobTheServiceTookIsFollowedUntilItsFateIsKnownAndThenSaid)
{
    BoardEntry("WLinesmenu")->trigger();
    const QString aborted = "The print service aborted the job on the printer office: Job aborted due to backend "
                            "errors.";
    const QString stopped = "The job stopped the printer office, which keeps it in its queue until the printer is "
                            "resumed: Backend failed.";
    const struct {
        const char* name;
        std::vector<PrintJobReport> answers;  // to the questions after the job, in order
        int followFor;                        // seconds
        const char* state;                    // the last status panel at the end
        QString said;
    } cases[] = {
        {"aborted right after the handing over", {{PrintJobOutcome::Failed, aborted}}, 60, "Not printed", aborted},
        {"stopped its printer after printing a while",
         {{PrintJobOutcome::Printing, {}}, {PrintJobOutcome::Waiting, stopped}}, 60, "Waiting", stopped},
        {"printed", {{PrintJobOutcome::Printing, {}}, {PrintJobOutcome::Printed, "The job was printed on the printer "
                                                                                 "office."}},
         60, "Printed", "The job was printed on the printer office."},
        // Still printing when the time is up: said to go on in the queue.
        {"still printing after the time-out", {{PrintJobOutcome::Printing, {}}}, 0, "Waiting",
         "The job is still in the queue of the printer scripted after 0 seconds; the print service goes on with it."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        desktop.messages.clear();
        desktop.printer.jobsFollowed.clear();
        desktop.printer.followAnswers.assign(c.answers.begin(), c.answers.end());
        preview.JobFollowSeconds = c.followFor;
        Print();
        // Handed over, the job is followed while the window goes on.
        EXPECT_TRUE(desktop.messages.isEmpty());
        EXPECT_EQ(preview.StatusPanels[2]->text(), "Printing…");
        // Waits for the fate: the job is asked after every quarter of a second.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !desktop.messages.isEmpty(); }, 10000));
        EXPECT_EQ(desktop.messages, QStringList({c.said}));
        EXPECT_EQ(preview.StatusPanels[2]->text(), c.state);
        EXPECT_EQ(preview.StatusPanels[2]->toolTip(), c.said);
        EXPECT_GE(preview.StatusPanels[2]->width(), preview.StatusPanels[2]->sizeHint().width());
        EXPECT_FALSE(preview.JobTimer->isActive());
        EXPECT_EQ(desktop.printer.jobsFollowed, QList<int>(c.answers.size(), int(desktop.printer.jobs.size())));
    }
}

// The JPEG's frame marker (0xC0 sequential, 0xC2 progressive) and every quantisation table entry.
struct JpegHeader {
    std::vector<int> frameMarkers;
    std::vector<int> quantisation;
};

JpegHeader ReadJpegHeader(const std::vector<unsigned char>& b)
{
    JpegHeader header;
    std::size_t at = 2;
    while (at + 4 <= b.size() && b[at] == 0xFF && b[at + 1] != 0xDA) {
        const int marker = b[at + 1];
        const std::size_t length = std::size_t(b[at + 2] << 8 | b[at + 3]);
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            header.frameMarkers.push_back(marker);
        if (marker == 0xDB)
            for (std::size_t q = at + 4; q < at + 2 + length && q < b.size(); q += 65) {
                EXPECT_EQ(b[q] >> 4, 0) << "a 16-bit table";
                header.quantisation.insert(header.quantisation.end(), b.begin() + long(q) + 1,
                                           b.begin() + long(std::min(q + 65, b.size())));
            }
        at += 2 + length;
    }
    return header;
}

TEST_F(PrintPreviewWindow, SaveWritesTheBoardAsASequentialQuality100Jpeg)
{
    ScratchFolder folder;
    SetBoardPicture(PhotoLikePicture(150, 100));
    DragCell(CellCentre(0, 0), CellCentre(2, 1));
    BoardEntry("WLinesmenu")->trigger();
    const Picture composed = frmMain.Services().ComposedBoard(true);

    // JPEG data under exactly the name chosen, whatever kind the name is of. The dialog asked about
    // replacing that name and no other: a file that the name with ".jpg" added would be is kept.
    const std::vector<unsigned char> bystander = {'k', 'e', 'e', 'p'};
    for (const char* name : {"board.bmp.jpg", "board.png.jpg"})
        WriteBytes(folder / name, bystander);
    for (const char* chosen : {"board.jpg", "board.JPEG", "board.bmp", "board.GIF", "board.png", "board.webp",
                               "board.txt", "board"}) {
        SCOPED_TRACE(chosen);
        desktop.messages.clear();
        const QString written = QString::fromStdString(folder / chosen);
        desktop.saveFiles = {written};
        preview.mnuSaveimg->trigger();

        EXPECT_EQ(desktop.messages, QStringList({written + "  was saved successfully"}));
        EXPECT_EQ(windows.frmMain.Services().savePictureDialog.FileName(), written);
        EXPECT_EQ(desktop.fileDialogsShown.last().filters.first().text, "JPEG File(*.JPG)");
        const std::vector<unsigned char> bytes = ReadBytes(written.toStdString());
        const JpegHeader header = ReadJpegHeader(bytes);
        EXPECT_EQ(header.frameMarkers, std::vector<int>({0xC0}));
        ASSERT_EQ(header.quantisation.size(), 128u);
        EXPECT_EQ(std::count(header.quantisation.begin(), header.quantisation.end(), 1), 128);
        // The board as arranged, encoded at quality 100 with the default 4:2:0 chroma sampling, which
        // is what costs a picture with one-pixel lines most of its exactness.
        const Picture back = DecodeJpeg(bytes.data(), bytes.size(), chosen);
        ASSERT_EQ(back.Width(), composed.Width());
        ASSERT_EQ(back.Height(), composed.Height());
        EXPECT_TRUE(bytes == EncodeJpeg(composed, JpegScan::Sequential, chosen));
        EXPECT_GT(Psnr(back, composed), 24);
    }

    for (const char* name : {"board.bmp.jpg", "board.png.jpg"})
        EXPECT_EQ(ReadBytes(folder / name), bystander) << name;

    // Cancelled: nothing is written and nothing said.
    desktop.messages.clear();
    const std::vector<std::string> before = folder.Names();
    desktop.saveFiles = {std::nullopt};
    preview.mnuSaveimg->trigger();
    EXPECT_TRUE(desktop.messages.isEmpty());
    EXPECT_EQ(folder.Names(), before);
}

TEST_F(PrintPreviewWindow, SaveOfTheOtherEntryWritesTheBoardWithoutLinesAndFailuresAreSaid)
{
    ScratchFolder folder;
    SetBoardPicture(PhotoLikePicture(150, 100));
    BoardEntry("WOLinesmenu")->trigger();
    desktop.saveFiles = {QString::fromStdString(folder / "plain.jpg"),
                         QString::fromStdString(folder / "missing/plain.jpg")};
    preview.mnuSaveimg->trigger();
    const std::vector<unsigned char> bytes = ReadBytes(folder / "plain.jpg");
    const Picture back = DecodeJpeg(bytes.data(), bytes.size(), "plain.jpg");
    EXPECT_EQ(back.Width(), 150);
    EXPECT_EQ(back.Height(), 100);

    // A folder that does not exist: the writer's sentence, and no success.
    desktop.messages.clear();
    preview.mnuSaveimg->trigger();
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_FALSE(desktop.messages[0].contains("saved successfully")) << desktop.messages[0].toStdString();
    EXPECT_TRUE(desktop.messages[0].contains("plain.jpg")) << desktop.messages[0].toStdString();
}

// Where the printing module is not installed, every question to the printer is answered with one
// sentence that names the module, which the preview shows as any printer's failure.
TEST(PrintModule, AMissingModuleIsSaidByEveryPrinterQuestion)
{
    ScratchFolder empty;
    const std::unique_ptr<Printer> printer = LoadPrinter({empty.Path().string()});
    const std::vector<std::pair<const char*, std::function<void()>>> questions = {
        {"IsAvailable", [&] { printer->IsAvailable(); }},
        {"RunSetupDialog", [&] { printer->RunSetupDialog(nullptr, PrinterDialogPurpose::Setup); }},
        {"Resolution", [&] { printer->Resolution(); }},
        {"Page", [&] { printer->Page(); }},
        {"PrintStretched", [&] { printer->PrintStretched(QImage(4, 4, QImage::Format_RGB32), QRect(0, 0, 4, 4)); }},
        {"FollowJob", [&] { printer->FollowJob(PrintJobReport{}); }},
    };
    for (const auto& [name, ask] : questions) {
        try {
            ask();
            ADD_FAILURE() << name << " answered without a printing module";
        } catch (const PrinterError& e) {
            const std::string text = e.what();
            EXPECT_EQ(text.rfind("Nothing can be printed: ", 0), 0u) << name << ": " << text;
            EXPECT_NE(text.find("jigsaw-print.so"), std::string::npos) << name << ": " << text;
            EXPECT_EQ(text.back(), '.') << name << ": " << text;
        }
    }
}

}  // namespace
