// Prints a known picture through QtPrinter and checks the page that came out of the print service.
//
//   print_job_check no-printer        the service has no printer: every query says so
//   print_job_check print DPI         prints the picture on the default printer, which must have DPI
//   print_job_check verify PAGE DPI RENDER_DPI
//                                     checks PAGE, the page printed at DPI and rendered at RENDER_DPI
//   print_job_check refused REASON    prints on the default printer, which refuses jobs for REASON:
//                                     the job must fail with a sentence that gives REASON
//   print_job_check paused REASON     prints on the default printer, paused for REASON: the job must
//                                     be reported as waiting, with REASON
//   print_job_check aborted REASON    prints on the default printer, whose backend fails with REASON and
//                                     which aborts failed jobs: the job must be said to be aborted
//   print_job_check stopped REASON    the same on a printer that stops on a failed job: the job must
//                                     be said to have stopped the printer
//   print_job_check service-ends    prints on the default printer, whose backend ends the service: the
//                                     job must be said to be of unknown fate, not refused
//   print_job_check spool-fails       prints while no file of this program may grow beyond 20 KB, as
//                                     in a full temporary folder: the job must fail with the reason,
//                                     handing nothing over and leaving no page in the temporary folder
//   print_job_check no-answer         the service (CUPS_SERVER) is a socket of this program's own that
//                                     takes connections and never answers: every query must say so
//                                     while the event loop goes on, and a SIGTERM during the wait must
//                                     end the program's event loop before the service's time-out
//
// The printer is the PDF queue of scripts/print-service.sh: A4, its printable area a quarter inch
// from the left edge and half an inch from the top. The picture is 60 × 40 pixels, shown in a
// 120 × 80 picture area on a 96-dpi screen and printed with a left margin of 0.5 and a top margin of
// 0.25 inches: on the page it covers 1.2 × 0.8 inches from 0.75 inches in on both sides, each of its
// pixels stretched to a square of 2 × 2 screen pixels.
// Exits 0 when all holds; otherwise says what did not, on the error output.

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QEventLoop>
#include <QImage>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRandomGenerator>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "desktop/CupsQueue.h"
#include "desktop/QtPrinter.h"
#include "desktop/QuitOnSignals.h"
#include "exchange/PrintLayout.h"

namespace {

constexpr int ScreenDpi = 96;
constexpr int PictureWidth = 60, PictureHeight = 40;
constexpr int AreaWidth = 120, AreaHeight = 80;
const char* const LeftMargin = "0.5";
const char* const TopMargin = "0.25";
// The printable area's corner on the queue's paper, in inches.
constexpr double PrintableLeft = 0.25, PrintableTop = 0.5;

struct CheckFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void Require(bool holds, const QString& what)
{
    if (!holds)
        throw CheckFailed(what.toStdString());
}

// Every pixel different from its neighbours, so that a shift, a turn or a wrong scale shows.
QImage KnownPicture()
{
    QImage picture(PictureWidth, PictureHeight, QImage::Format_RGB32);
    for (int y = 0; y < PictureHeight; ++y)
        for (int x = 0; x < PictureWidth; ++x)
            picture.setPixel(x, y, qRgb(x * 4, y * 6, (x + y) % 2 ? 40 : 220));
    return picture;
}

void CheckNoPrinter()
{
    QtPrinter printer;
    Require(!printer.IsAvailable(), "A printer is installed, but none should be.");
    try {
        printer.Resolution();
        Require(false, "The resolution query succeeded without a printer.");
    } catch (const PrinterError& e) {
        Require(QString(e.what()) == NoPrinterMessage, QString("Unexpected message: ") + e.what());
    }
    try {
        printer.RunSetupDialog(nullptr, PrinterDialogPurpose::Setup);
        Require(false, "The setup dialog ran without a printer.");
    } catch (const PrinterError&) {
    }
}

// Prints the known picture on the default printer as Print does, with what the service made of it.
PrintJobReport PrintKnownPicture(QtPrinter& printer, PrinterResolution resolution)
{
    const PictureRect target = PrintTargetRectangle(AreaWidth, AreaHeight, MarginInches(LeftMargin),
                                                    MarginInches(TopMargin), resolution, ScreenDpi);
    return printer.PrintStretched(KnownPicture(), QRect(target.left, target.top, target.width, target.height));
}

// Asks after a job that the service took, as the preview does, until its fate is known.
PrintJobReport Followed(QtPrinter& printer, PrintJobReport report)
{
    const QDeadlineTimer deadline(60000);
    while (report.outcome == PrintJobOutcome::Printing && report.job > 0 && !deadline.hasExpired()) {
        QEventLoop pause;
        QTimer::singleShot(100, &pause, &QEventLoop::quit);
        pause.exec();
        report = printer.FollowJob(report);
    }
    return report;
}

QString OutcomeName(PrintJobOutcome outcome)
{
    switch (outcome) {
    case PrintJobOutcome::Printing:
        return "printing";
    case PrintJobOutcome::Printed:
        return "printed";
    case PrintJobOutcome::Waiting:
        return "waiting";
    case PrintJobOutcome::Failed:
        return "failed";
    }
    return {};
}

// Prints on the default printer and follows the job: it must end with this outcome, its sentence
// saying all of what.
void PrintsTo(PrintJobOutcome outcome, const QStringList& what)
{
    QtPrinter printer;
    const PrintJobReport report = Followed(printer, PrintKnownPicture(printer, printer.Resolution()));
    bool says = true;
    for (const QString& part : what)
        says = says && report.sentence.contains(part);
    Require(report.outcome == outcome && says, "The job ended " + OutcomeName(report.outcome) + ": " + report.sentence);
    std::printf("%s\n", qPrintable(report.sentence));
}

void Print(int dpi)
{
    QtPrinter printer;
    Require(printer.IsAvailable(), "No printer is installed.");
    const PrinterResolution resolution = printer.Resolution();
    Require(resolution == PrinterResolution{dpi, dpi},
            QString("The printer reports %1 x %2 dpi.").arg(resolution.xdpi).arg(resolution.ydpi));
    const PrinterPage page = printer.Page();
    const QPoint corner(qRound(PrintableLeft * dpi), qRound(PrintableTop * dpi));
    Require(page.printable.topLeft() == corner,
            QString("The printable area starts at %1, %2.").arg(page.printable.left()).arg(page.printable.top()));
    const PrintJobReport report = Followed(printer, PrintKnownPicture(printer, resolution));
    Require(report.outcome == PrintJobOutcome::Printed,
            "The job ended " + OutcomeName(report.outcome) + ": " + report.sentence);
}

// The default printer refuses jobs with this reason: the job raises the service's reason.
void Refused(const QString& reason)
{
    QtPrinter printer;
    try {
        const PrintJobReport report = PrintKnownPicture(printer, printer.Resolution());
        Require(false, "A refused job was taken for printing: " + OutcomeName(report.outcome));
    } catch (const PrinterError& e) {
        const QString said = QString::fromUtf8(e.what());
        Require(said.contains("refused") && said.contains(reason) && said.contains(QPrinterInfo::defaultPrinterName()),
                "The refusal says: " + said);
        std::printf("%s\n", qPrintable(said));
    }
}

// Prints a picture whose page does not fit in 20 KB while no file of this program may grow beyond that.
void SpoolFails()
{
    QtPrinter printer;
    const PrinterResolution resolution = printer.Resolution();
    // Noise does not compress: the page takes about as many bytes as the picture.
    QImage noise(300, 200, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y)
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(noise.scanLine(y)), noise.width());
    Require(printer.IsAvailable(), "No printer is installed.");
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{20480, 20480};
    Require(setrlimit(RLIMIT_FSIZE, &limit) == 0, "The file size limit could not be set.");
    try {
        const PictureRect target = PrintTargetRectangle(300, 200, 0, 0, resolution, ScreenDpi);
        const PrintJobReport report =
            printer.PrintStretched(noise, QRect(target.left, target.top, target.width, target.height));
        Require(false, "A job that could not be written whole was handed over: " + OutcomeName(report.outcome));
    } catch (const PrinterError& e) {
        const QString said = QString::fromUtf8(e.what());
        Require(said.contains("File too large") && said.contains("Nothing was printed"), "The job says: " + said);
        std::printf("%s\n", qPrintable(said));
    }
    // Qt may make its runtime folder there; no page may stay.
    const QStringList left = QDir(QDir::tempPath()).entryList({"*.pdf"}, QDir::Files | QDir::Hidden);
    Require(left.isEmpty(), "A page was left in the temporary folder: " + left.join(", "));
}

// A service that takes connections and never answers: a listening socket that nobody reads.
void NoAnswer(QApplication& application)
{
    const QString path = QDir::tempPath() + "/silent.sock";
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    Require(listener >= 0 && name.size() < int(sizeof address.sun_path), "No socket could be made at " + path);
    std::memcpy(address.sun_path, name.constData(), name.size());
    Require(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && ::listen(listener, 16) == 0,
            "The socket could not listen at " + path);
    qputenv("CUPS_SERVER", name);

    // The event loop goes on while the service is asked: this timer ticks meanwhile.
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(50);
    QtPrinter printer;
    try {
        printer.Resolution();
        Require(false, "The resolution was given by a service that does not answer.");
    } catch (const PrinterError& e) {
        Require(QString(e.what()) == NoAnswerMessage, QString("Unexpected message: ") + e.what());
    }
    Require(ticks > 0, "The event loop stood still while the service was asked.");
    try {
        printer.RunSetupDialog(nullptr, PrinterDialogPurpose::Print);
        Require(false, "The setup dialog ran on a service that does not answer.");
    } catch (const PrinterError& e) {
        Require(QString(e.what()) == NoAnswerMessage, QString("Unexpected message: ") + e.what());
    }

    // A termination signal while the service is asked ends the program's event loop at once.
    QuitOnTerminationSignals();
    QElapsedTimer waited;
    QTimer::singleShot(0, [] {
        QTimer::singleShot(200, [] { std::raise(SIGTERM); });
        QtPrinter another;
        try {
            another.IsAvailable();
        } catch (const PrinterError&) {
        }
    });
    waited.start();
    application.exec();
    Require(waited.elapsed() < PrintServiceTimeoutMs,
            QString("The program went on for %1 ms after the signal, waiting for the service.").arg(waited.elapsed()));
}

void Verify(const QString& pageFile, int dpi, int renderDpi)
{
    const QImage page = QImage(pageFile).convertToFormat(QImage::Format_RGB32);
    Require(!page.isNull(), "The rendered page cannot be read: " + pageFile);
    // A4 is 210 × 297 millimetres.
    Require(qAbs(page.width() - 210 / 25.4 * renderDpi) < 2 && qAbs(page.height() - 297 / 25.4 * renderDpi) < 2,
            QString("The page is %1 x %2 pixels, not A4.").arg(page.width()).arg(page.height()));
    // Where the picture must be, in rendered pixels: the printable corner plus the margin, and the
    // picture area's printed size.
    const PrintedInches size = PrintedSizeInInches(AreaWidth, AreaHeight, {dpi, dpi}, ScreenDpi);
    const QRect expected(qRound((PrintableLeft + MarginInches(LeftMargin)) * renderDpi),
                         qRound((PrintableTop + MarginInches(TopMargin)) * renderDpi),
                         qRound(size.width * renderDpi), qRound(size.height * renderDpi));
    // The renderer may round the picture's edges outward by a pixel.
    const QRect rim = expected.adjusted(-1, -1, 1, 1);
    const QImage picture = KnownPicture();
    int wrong = 0, stray = 0;
    QString firstWrong;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QRgb seen = page.pixel(x, y) & 0xFFFFFF;
            if (expected.contains(x, y)) {
                const QRgb wanted = picture.pixel((x - expected.left()) * PictureWidth / expected.width(),
                                                  (y - expected.top()) * PictureHeight / expected.height()) & 0xFFFFFF;
                if (seen != wanted && wrong++ == 0)
                    firstWrong = QString("at %1, %2: %3 instead of %4").arg(x).arg(y).arg(seen, 6, 16, QChar('0'))
                                     .arg(wanted, 6, 16, QChar('0'));
            } else if (seen != 0xFFFFFF && !rim.contains(x, y)) {
                ++stray;
            }
        }
    Require(wrong == 0, QString("%1 pixels of the picture differ, first %2.").arg(wrong).arg(firstWrong));
    Require(stray == 0, QString("%1 pixels around the picture are not white.").arg(stray));
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList args = application.arguments();
    try {
        if (args.size() == 2 && args[1] == "no-printer")
            CheckNoPrinter();
        else if (args.size() == 3 && args[1] == "print")
            Print(args[2].toInt());
        else if (args.size() == 5 && args[1] == "verify")
            Verify(args[2], args[3].toInt(), args[4].toInt());
        else if (args.size() == 3 && args[1] == "refused")
            Refused(args[2]);
        else if (args.size() == 3 && args[1] == "paused")
            PrintsTo(PrintJobOutcome::Waiting, {"paused", args[2]});
        else if (args.size() == 3 && args[1] == "aborted")
            PrintsTo(PrintJobOutcome::Failed, {"aborted", args[2]});
        else if (args.size() == 3 && args[1] == "stopped")
            PrintsTo(PrintJobOutcome::Waiting, {"The job stopped the printer", args[2]});
        else if (args.size() == 2 && args[1] == "service-ends")
            PrintsTo(PrintJobOutcome::Failed, {"stopped answering"});
        else if (args.size() == 2 && args[1] == "spool-fails")
            SpoolFails();
        else if (args.size() == 2 && args[1] == "no-answer")
            NoAnswer(application);
        else
            throw CheckFailed("Usage: print_job_check no-printer | print DPI | verify PAGE DPI RENDER_DPI | "
                              "refused REASON | paused REASON | aborted REASON | stopped REASON | service-ends | "
                              "spool-fails | no-answer");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "print_job_check %s: %s\n", qPrintable(args.value(1)), e.what());
        return 1;
    }
    return 0;
}
