#pragma once
// The printing service as the print preview reaches it: whether there is a printer at all, the
// printer setup dialog, the printer's resolution and page, and a job that prints one picture
// stretched into a rectangle. The program prints through QtPrinter; the window tests through a
// scripted stand-in.

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <stdexcept>

#include "PrintJobFate.h"
#include "exchange/PrintLayout.h"

class QWidget;

// Raised by the printing service: one sentence for the user, shown as the failed command's message.
class PrinterError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Said by every printer query, the setup dialog and every job when no printer is installed.
inline const char* const NoPrinterMessage = "No printer is installed, so there is nothing to print on.";
// Said instead when the print service takes no question at all within its time.
inline const char* const NoAnswerMessage = "The print service does not answer, so nothing can be printed now.";

// The current paper in printer pixels: the whole sheet, and the printable area on it (where drawing
// at 0, 0 lands).
struct PrinterPage {
    QSize paper;
    QRect printable;
    friend bool operator==(const PrinterPage&, const PrinterPage&) = default;
};

// What is known of a job: its fate so far (Printing while the service goes on with it), the sentence
// that tells the user, and the service's number for the job and the printer's name, to ask after it.
struct PrintJobReport {
    PrintJobOutcome outcome = PrintJobOutcome::Printed;
    QString sentence;
    int job = 0;
    std::string printer;
};

// Why the setup dialog is shown: to print now, or only to choose the printer and paper.
enum class PrinterDialogPurpose { Print, Setup };
// The setup dialog's title and confirming button when it is shown only for setting up.
inline const char* const PrinterSetupTitle = "Printer setup";
inline const char* const PrinterSetupConfirm = "OK";

class Printer {
public:
    virtual ~Printer() = default;

    // Whether a printer is installed. When there is none, every call below raises PrinterError with
    // NoPrinterMessage, so a command may also just call them and let the message show. When the
    // print service does not answer within a bounded time, every call, this one too, raises
    // PrinterError with NoAnswerMessage; the window is kept answering meanwhile.
    virtual bool IsAvailable() = 0;

    // The printer setup dialog (printer, paper, orientation): true when the user confirms it. The
    // choices apply to the next resolution, page and job. Before a print it is titled and confirmed
    // as printing; on its own it is titled and confirmed as setting up, since nothing is printed then.
    virtual bool RunSetupDialog(QWidget* parent, PrinterDialogPurpose purpose) = 0;

    // The current printer's resolution, asked of the service each time.
    virtual PrinterResolution Resolution() = 0;
    virtual PrinterPage Page() = 0;

    // One job of one page: the picture stretched into target, in printer pixels from the top-left
    // corner of the printable area, pixels repeated rather than blended. The job is ended in every
    // case: a failure while drawing is passed on only after the job was ended. A job that cannot be
    // written whole (a full temporary folder), handed over, or that the service refused raises
    // PrinterError with the reason, and nothing is printed. A job that the service took is reported
    // as Printing, to be followed with FollowJob.
    virtual PrintJobReport PrintStretched(const QImage& picture, const QRect& target) = 0;

    // Asks the service once, within a bounded time, what became of a job that PrintStretched
    // reported as Printing: still Printing, Printed, Waiting or Failed, with its sentence.
    virtual PrintJobReport FollowJob(const PrintJobReport& job) = 0;
};
