#include "QtPrinter.h"

#include <QCoreApplication>
#include <QAbstractButton>
#include <QAbstractPrintDialog>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <exception>
#include <functional>
#include <future>
#include <optional>
#include <thread>
#include <unistd.h>

#include "CupsQueue.h"

namespace {

// Qt's own resolution for printers that do not name theirs.
constexpr int FallbackDpi = 1200;
// After the service did not answer, the next questions within this time are not asked again: the
// answer would be the same, after the same wait.
constexpr int SilenceRememberedMs = 15000;
// The longest a job may take to be handed over; each wait within it is bounded by
// PrintServiceTimeoutMs, so this only keeps a service that answers by the drop from holding a print
// for ever.
constexpr int HandingOverLimitMs = 10 * 60 * 1000;
// How long a question is waited for before the event loop goes on meanwhile.
constexpr int QuickAnswerMs = 50;
// Qt Print Support's key for the CUPS options chosen in the setup dialog.
const auto CupsOptionsProperty = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// Runs work on a thread of its own while this thread's event loop goes on without user input: the
// windows repaint, timers run and a termination signal is heard, but no command starts meanwhile.
// Nothing after limitMs, or when the event loops are being left (the program ends); the work then
// finishes on its own and its result is dropped.
template <class Result>
std::optional<Result> WithoutFreezing(std::function<Result()> work, int limitMs)
{
    std::packaged_task<Result()> task(std::move(work));
    std::future<Result> result = task.get_future();
    std::thread(std::move(task)).detach();
    const auto done = [&result] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; };
    // A service that answers at once is waited for without an event loop: nothing else runs then.
    if (result.wait_for(std::chrono::milliseconds(QuickAnswerMs)) != std::future_status::ready) {
        const QDeadlineTimer deadline(limitMs);
        QEventLoop loop;
        QTimer check;
        QObject::connect(&check, &QTimer::timeout, &loop, [&] {
            if (done() || deadline.hasExpired())
                loop.quit();
        });
        check.start(10);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        if (!done())
            return std::nullopt;
    }
    return result.get();
}

// The spool file as the PDF writer sees it: every byte written straight to the file, and the first
// write that failed kept in mind with its reason, where a QFile forgets it at the next write and the
// writer does not look.
class SpoolDevice : public QIODevice {
public:
    explicit SpoolDevice(int descriptor) : descriptor_(descriptor) { open(QIODevice::WriteOnly); }

    // Why a write failed, or empty.
    QString Failure() const { return failure_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override
    {
        if (!failure_.isEmpty())
            return -1;
        for (qint64 written = 0; written < length;) {
            const ssize_t now = ::write(descriptor_, data + written, size_t(length - written));
            if (now < 0 && errno == EINTR)
                continue;
            if (now <= 0) {
                failure_ = QString::fromLocal8Bit(std::strerror(now < 0 ? errno : EIO));
                return -1;
            }
            written += now;
        }
        return length;
    }

private:
    int descriptor_;
    QString failure_;
};

// The installed printer to start from: the default one, else the first there is.
QPrinterInfo StartingPrinter(const QStringList& names)
{
    const QPrinterInfo standard = QPrinterInfo::defaultPrinter();
    return standard.isNull() ? QPrinterInfo::printerInfo(names.first()) : standard;
}

void UsePrintersResolution(QPrinter& printer)
{
    if (printer.outputFormat() != QPrinter::NativeFormat) {
        printer.setResolution(FallbackDpi);
        return;
    }
    const QList<int> listed = QPrinterInfo::printerInfo(printer.printerName()).supportedResolutions();
    const auto finest = std::max_element(listed.begin(), listed.end());
    printer.setResolution(finest != listed.end() && *finest > 0 ? *finest : FallbackDpi);
}

// The service's queue of a printer: its name without the instance ("office/duplex" is "office").
std::string QueueName(const QPrinter& printer)
{
    return printer.printerName().section('/', 0, 0).toStdString();
}

// The printer as the user knows it, for messages.
QString Described(const QPrinter& printer)
{
    if (printer.outputFormat() == QPrinter::NativeFormat)
        return QCoreApplication::translate("QtPrinter", "the printer %1").arg(printer.printerName());
    return QCoreApplication::translate("QtPrinter", "the file %1").arg(printer.outputFileName());
}

// The job's options as Qt Print Support would give them: the paper, copies, sides, orientation and
// what was chosen among the printer's own options in the setup dialog.
std::vector<PrintOption> JobOptions(QPrinter& printer)
{
    std::vector<PrintOption> options;
    const QPageLayout layout = printer.pageLayout();
    options.push_back({"media", layout.pageSize().key().toStdString()});
    if (printer.copyCount() > 1) {
        options.push_back({"copies", std::to_string(printer.copyCount())});
        if (printer.collateCopies())
            options.push_back({"Collate", "True"});
    }
    switch (printer.duplex()) {
    case QPrinter::DuplexNone:
        options.push_back({"sides", "one-sided"});
        break;
    case QPrinter::DuplexAuto:
        options.push_back({"sides", layout.orientation() == QPageLayout::Portrait ? "two-sided-long-edge"
                                                                                  : "two-sided-short-edge"});
        break;
    case QPrinter::DuplexLongSide:
        options.push_back({"sides", "two-sided-long-edge"});
        break;
    case QPrinter::DuplexShortSide:
        options.push_back({"sides", "two-sided-short-edge"});
        break;
    }
    if (layout.orientation() == QPageLayout::Landscape)
        options.push_back({"landscape", ""});
    const QStringList chosen = printer.printEngine()->property(CupsOptionsProperty).toStringList();
    for (qsizetype i = 0; i + 1 < chosen.size(); i += 2)
        options.push_back({chosen[i].toStdString(), chosen[i + 1].toStdString()});
    return options;
}

// The page as a PDF written into device: the picture stretched into target on the printer's paper at
// its resolution, drawn from the printable area's corner. The page is ended in every case; a failure
// while drawing is passed on after that.
void WritePage(QIODevice& device, const QPrinter& printer, const QImage& picture, const QRect& target)
{
    QPdfWriter writer(&device);
    writer.setResolution(printer.resolution());
    writer.setPageLayout(printer.pageLayout());
    writer.setTitle(printer.docName());
    writer.setCreator(printer.creator());
    QPainter painter;
    if (!painter.begin(&writer))
        throw PrinterError(
            QCoreApplication::translate("QtPrinter", "The print job could not be started on %1.").arg(Described(printer)).toStdString());
    // Exact pixels in the job (no lossy compression); without smoothing the page repeats pixels.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    std::exception_ptr failure;
    try {
        painter.drawImage(target, picture);
    } catch (...) {
        failure = std::current_exception();
    }
    painter.end();
    if (failure)
        std::rethrow_exception(failure);
}

}  // namespace

QtPrinter::QtPrinter() = default;
QtPrinter::~QtPrinter() = default;

void QtPrinter::RequireAnsweringService()
{
    if (!silentUntil_.hasExpired())
        throw PrinterError(NoAnswerMessage);
    // A service that is absent answers at once, through Qt, that there is no printer.
    const auto state = WithoutFreezing<PrintServiceState>([] { return AskPrintService(PrintServiceTimeoutMs); },
                                                          2 * PrintServiceTimeoutMs);
    if (state && *state != PrintServiceState::Silent)
        return;
    silentUntil_ = QDeadlineTimer(SilenceRememberedMs);
    throw PrinterError(NoAnswerMessage);
}

bool QtPrinter::IsAvailable()
{
    RequireAnsweringService();
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

QPrinter& QtPrinter::Current()
{
    // Qt Print Support asks the service without a time limit: it is asked only of a service that answers.
    RequireAnsweringService();
    const QStringList names = QPrinterInfo::availablePrinterNames();
    if (names.isEmpty())
        throw PrinterError(NoPrinterMessage);
    // A printer removed since it was chosen gives way to the one a new start would take.
    const bool gone = printer_ && printer_->outputFormat() == QPrinter::NativeFormat &&
                      !names.contains(printer_->printerName());
    if (!printer_ || gone) {
        printer_ = std::make_unique<QPrinter>(StartingPrinter(names), QPrinter::HighResolution);
        printer_->setDocName("Jigsaw image");
        UsePrintersResolution(*printer_);
    }
    return *printer_;
}

void DressPrinterDialog(QPrintDialog& dialog, PrinterDialogPurpose purpose)
{
    // One page of one picture: there are no pages or selections to choose from.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    if (purpose != PrinterDialogPurpose::Setup)
        return;
    dialog.setWindowTitle(PrinterSetupTitle);
    for (QDialogButtonBox* buttons : dialog.findChildren<QDialogButtonBox*>())
        for (QAbstractButton* button : buttons->buttons())
            if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
                button->setText(PrinterSetupConfirm);
}

bool QtPrinter::RunSetupDialog(QWidget* parent, PrinterDialogPurpose purpose)
{
    QPrinter& printer = Current();
    QPrintDialog dialog(&printer, parent);
    DressPrinterDialog(dialog, purpose);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    UsePrintersResolution(printer);
    return true;
}

PrinterResolution QtPrinter::Resolution()
{
    const int dpi = Current().resolution();
    if (dpi <= 0)
        throw PrinterError(QCoreApplication::translate("QtPrinter", "The printer does not tell its resolution.").toStdString());
    return {dpi, dpi};
}

PrinterPage QtPrinter::Page()
{
    QPrinter& printer = Current();
    const QPageLayout layout = printer.pageLayout();
    return {layout.fullRectPixels(printer.resolution()).size(), layout.paintRectPixels(printer.resolution())};
}

PrintJobReport QtPrinter::PrintStretched(const QImage& picture, const QRect& target)
{
    QPrinter& printer = Current();
    if (printer.outputFormat() != QPrinter::NativeFormat) {
        // Printed to a file chosen in the dialog: the file is replaced only by a whole one.
        QSaveFile file(printer.outputFileName());
        const auto unwritten = [&] {
            return PrinterError(QCoreApplication::translate("QtPrinter", "The print could not be written to %1: %2.")
                                    .arg(Described(printer), file.errorString())
                                    .toStdString());
        };
        if (!file.open(QIODevice::WriteOnly))
            throw unwritten();
        WritePage(file, printer, picture, target);
        if (!file.commit())
            throw unwritten();
        return {};
    }

    // The job is written whole into a spool file first, and handed over only then: a job cut short by
    // a full disc is not printed as a broken page.
    const QString folder = QDir::tempPath();
    const auto unwritten = [&](const QString& reason) {
        return PrinterError(QCoreApplication::translate(
                                "QtPrinter", "The print job could not be written to the temporary folder %1: %2. Nothing was printed.")
                                .arg(folder, reason)
                                .toStdString());
    };
    QTemporaryFile spool(folder + "/jigsaw-print-XXXXXX.pdf");
    if (!spool.open())
        throw unwritten(spool.errorString());
    SpoolDevice device(spool.handle());
    WritePage(device, printer, picture, target);
    if (!device.Failure().isEmpty())
        throw unwritten(device.Failure());
    // Space that the file system promised but could not give shows only here.
    if (::fsync(spool.handle()) != 0)
        throw unwritten(QString::fromLocal8Bit(std::strerror(errno)));

    const std::string queue = QueueName(printer);
    const std::string file = QFile::encodeName(spool.fileName()).toStdString();
    const std::string title = printer.docName().toStdString();
    const std::vector<PrintOption> options = JobOptions(printer);
    const auto submitted = WithoutFreezing<SubmittedJob>(
        [=] { return SubmitPdfJob(queue, file, title, options, PrintServiceTimeoutMs); }, HandingOverLimitMs);
    if (!submitted || !submitted->answered)
        throw PrinterError(NoAnswerMessage);
    if (submitted->job <= 0) {
        const auto answer = WithoutFreezing<PrintServiceAnswer>(
            [=, refusal = submitted->refusal] { return AskAboutJob(queue, 0, refusal, PrintServiceTimeoutMs); },
            2 * PrintServiceTimeoutMs);
        PrintServiceAnswer refused = answer ? *answer : PrintServiceAnswer{};
        refused.printer = queue;
        refused.submitError = submitted->refusal;
        refused.jobListed = false;
        const PrintJobFate fate = JudgePrintJob(refused);
        throw PrinterError(fate.sentence.empty()
                               ? QCoreApplication::translate("QtPrinter", "The print service refused the job for the printer %1.")
                                     .arg(QString::fromStdString(queue))
                                     .toStdString()
                               : fate.sentence);
    }
    return {PrintJobOutcome::Printing, {}, submitted->job, queue};
}

PrintJobReport QtPrinter::FollowJob(const PrintJobReport& job)
{
    const auto answer = WithoutFreezing<PrintServiceAnswer>(
        [printer = job.printer, number = job.job] { return AskAboutJob(printer, number, {}, PrintServiceTimeoutMs); },
        2 * PrintServiceTimeoutMs);
    PrintServiceAnswer said = answer ? *answer : PrintServiceAnswer{};
    said.printer = job.printer;
    said.answered = answer && answer->answered;
    // A job the service no longer lists is one it has forgotten: nothing is known against it.
    const PrintJobFate fate = JudgePrintJob(said);
    return {fate.outcome, QString::fromStdString(fate.sentence), job.job, job.printer};
}
