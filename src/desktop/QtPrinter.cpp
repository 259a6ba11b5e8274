#include "QtPrinter.h"

#include <QAbstractButton>
#include <QAbstractPrintDialog>
#include <QDialogButtonBox>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <exception>

#include "CupsQueue.h"

namespace {

// Qt's own resolution for printers that do not name theirs.
constexpr int FallbackDpi = 1200;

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
        return "the printer " + printer.printerName();
    return "the file " + printer.outputFileName();
}

}  // namespace

QtPrinter::QtPrinter() = default;
QtPrinter::~QtPrinter() = default;

bool QtPrinter::IsAvailable()
{
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

QPrinter& QtPrinter::Current()
{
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
        throw PrinterError("The printer does not tell its resolution.");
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
    // A job for a printer of the service is followed there; one written to a file needs no service.
    const bool toService = printer.outputFormat() == QPrinter::NativeFormat;
    const std::string queue = QueueName(printer);
    const int newestBefore = toService ? NewestOwnJob(queue) : -1;
    QPainter painter;
    if (!painter.begin(&printer))
        throw PrinterError(("The print job could not be started on " + Described(printer) + ".").toStdString());
    // Exact pixels in the job (no lossy compression); without smoothing the page repeats pixels.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    std::exception_ptr failure;
    try {
        painter.drawImage(target, picture);
    } catch (...) {
        failure = std::current_exception();
    }
    // The job is ended whatever happened while drawing. Ending it hands it to the service, whose
    // answer is the last one on this thread; Qt passes no refusal on.
    const bool ended = painter.end();
    const std::string refusal = toService ? LastServiceError() : std::string();
    if (failure)
        std::rethrow_exception(failure);
    if (!ended || printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
        throw PrinterError(("The print job could not be finished on " + Described(printer) + ".").toStdString());
    if (!toService)
        return {};
    const PrintJobFate fate = JudgePrintJob(AskAfterJob(queue, newestBefore, refusal));
    switch (fate.outcome) {
    case PrintJobOutcome::Failed:
        throw PrinterError(fate.sentence);
    case PrintJobOutcome::Waiting:
        return {true, QString::fromStdString(fate.sentence)};
    case PrintJobOutcome::Printing:
        break;
    }
    return {};
}
