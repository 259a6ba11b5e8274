/*
 * Plays the printer for the window tests: it hands out scripted answers and records each request.
 * Every call here except FollowJob first makes sure that a printer is installed, so a call that
 * throws for a missing printer leaves no record. PrintStretched numbers a job, and FollowJob then
 * reports on that number.
 */
#include "ScriptedPrinter.h"

#include <gtest/gtest.h>

#include <utility>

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

PrintJobReport ScriptedPrinter::PrintStretched(const QImage& picture, const QRect& target)
{
    RequireInstalled();
    // A deep copy, so that a picture changed afterwards does not change the record.
    jobs.append({picture.copy(), target, resolution, failNextJob.has_value(), refuseNextJob.has_value()});
    // Each scripted outcome holds for one job.
    const std::optional<QString> failure = std::exchange(failNextJob, std::nullopt);
    const std::optional<QString> refusal = std::exchange(refuseNextJob, std::nullopt);
    const std::optional<QString> waits = std::exchange(nextJobWaits, std::nullopt);
    // A failure goes before a refusal, and a refusal before waiting. All three were emptied above,
    // so a job that throws leaves nothing over for the next one.
    if (failure)
        throw PrinterError(failure->toStdString());
    if (refusal)
        throw PrinterError(refusal->toStdString());
    if (waits)
        return {PrintJobOutcome::Waiting, *waits};
    // The job is already in the list, so the first one gets number 1.
    if (!followAnswers.empty())
        return {PrintJobOutcome::Printing, {}, int(jobs.size()), "scripted"};
    return {};
}

PrintJobReport ScriptedPrinter::FollowJob(const PrintJobReport& job)
{
    jobsFollowed.append(job.job);
    if (followAnswers.empty()) {
        ADD_FAILURE() << "The program asked after a job more often than the test scripted.";
        return {PrintJobOutcome::Failed, "unscripted", job.job, job.printer};
    }
    PrintJobReport answer = followAnswers.front();
    followAnswers.pop_front();
    // Number and printer come from the job asked about, whatever the script holds, so the answer
    // can be passed in again for the next question.
    answer.job = job.job;
    answer.printer = job.printer;
    return answer;
}
