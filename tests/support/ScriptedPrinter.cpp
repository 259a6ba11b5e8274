#include "ScriptedPrinter.h"

#include <gtest/gtest.h>

void ScriptedPrinter::RequireInstalled() const
{
    if (!installed)
        throw PrinterError(NoPrinterMessage);
}

bool ScriptedPrinter::RunSetupDialog(QWidget*, PrinterDialogPurpose purpose)
{
    RequireInstalled();
    ++setupDialogsShown;
    dialogPurposes.append(purpose);
    if (setupAnswers.empty()) {
        ADD_FAILURE() << "The program opened a printer setup dialog that the test did not script.";
        return false;
    }
    const bool confirmed = setupAnswers.front();
    setupAnswers.pop_front();
    return confirmed;
}

PrinterResolution ScriptedPrinter::Resolution()
{
    RequireInstalled();
    ++resolutionQueries;
    return resolution;
}

PrinterPage ScriptedPrinter::Page()
{
    RequireInstalled();
    return page;
}

void ScriptedPrinter::PrintStretched(const QImage& picture, const QRect& target)
{
    RequireInstalled();
    // A deep copy, so that a picture changed afterwards does not change the record.
    jobs.append({picture.copy(), target, resolution, failNextJob.has_value()});
    if (failNextJob) {
        const QString failure = *failNextJob;
        failNextJob.reset();
        throw PrinterError(failure.toStdString());
    }
}
