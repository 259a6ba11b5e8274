#pragma once

#include <QDeadlineTimer>
#include <memory>

#include "Printer.h"

class QPrintDialog;
class QPrinter;

// Readies the setup dialog for its purpose: one page of one picture (no page ranges or selections);
// when it only sets up, its title and its confirming button say so instead of "Print".
void DressPrinterDialog(QPrintDialog& dialog, PrinterDialogPurpose purpose);

// The printing service as Qt Print Support offers it; on Linux that is the CUPS server the
// environment names (CUPS_SERVER) or the system's own. One QPrinter serves the whole run, so that the
// choices made in the setup dialog hold for the prints that follow. Qt asks the service without a
// time limit, so the service is first asked, on a thread of its own and within a bounded time,
// whether it answers at all. A job is written as a PDF spool file in the temporary folder, checked
// to be whole, and handed to the service (CupsQueue) with the options Qt would give it, so that the
// job's number is known and its fate can be followed.
//
// Resolution: the printer's own, as its driver lists it (the finest when it lists several); 1200 dpi
// for a printer that lists none, or when printing to a PDF file chosen in the dialog. The same on
// both axes, as Qt keeps one resolution per printer.
class QtPrinter : public Printer {
public:
    QtPrinter();
    ~QtPrinter() override;

    bool IsAvailable() override;
    bool RunSetupDialog(QWidget* parent, PrinterDialogPurpose purpose) override;
    PrinterResolution Resolution() override;
    PrinterPage Page() override;
    PrintJobReport PrintStretched(const QImage& picture, const QRect& target) override;
    PrintJobReport FollowJob(const PrintJobReport& job) override;

private:
    // Raises PrinterError with NoAnswerMessage when the service does not answer a question in time.
    void RequireAnsweringService();

    // The printer to use now; raises PrinterError with NoPrinterMessage when none is installed.
    QPrinter& Current();

    std::unique_ptr<QPrinter> printer_;
    // Until when the service is taken not to answer, without asking again.
    QDeadlineTimer silentUntil_;
};
