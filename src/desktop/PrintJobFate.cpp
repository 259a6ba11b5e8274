/*
 * Turns the service's answer about a job into an outcome and a sentence for the user.
 * JudgePrintJob tests from the broadest doubt to the narrowest: whether the service answered,
 * whether it lists the job, and only then the job's state, since the later fields mean nothing
 * when an earlier test fails. It keeps no state, so a caller can judge a fresh answer each time it
 * asks.
 */
#include "PrintJobFate.h"

namespace {

// A reason as the end of a sentence: without the service's own full stop, and never empty.
std::string Reason(const std::string& said, const char* otherwise)
{
    // The callers add their own full stop, so "Out of paper. " is cut to "Out of paper" first.
    std::string reason = said.empty() ? otherwise : said;
    while (!reason.empty() && (reason.back() == '.' || reason.back() == ' '))
        reason.pop_back();
    return reason;
}

PrintJobFate Failed(std::string sentence)
{
    return {PrintJobOutcome::Failed, std::move(sentence)};
}

PrintJobFate Waiting(std::string sentence)
{
    return {PrintJobOutcome::Waiting, std::move(sentence)};
}

std::string ThePrinter(const std::string& name)
{
    return "the printer " + name;
}

}  // namespace

PrintJobFate JudgePrintJob(const PrintServiceAnswer& answer)
{
    const std::string printer = ThePrinter(answer.printer);
    if (!answer.answered)
        return Failed("The print service stopped answering before the job on " + printer +
                      " was done, so it may not have been printed.");
    if (!answer.jobListed) {
        // A default fate means Printing with an empty sentence, so a job that is not listed but
        // not refused either can be asked about again.
        if (answer.submitError.empty() && answer.acceptingJobs)
            return {};
        // The printer's own message says why it refuses jobs ("Rejecting Jobs", or the reason its
        // administrator gave); the answer to the job says it in the service's words otherwise.
        const std::string& said = !answer.acceptingJobs && !answer.printerReason.empty() ? answer.printerReason
                                                                                          : answer.submitError;
        return Failed("The print service refused the job for " + printer + ", so nothing was printed: " +
                      Reason(said, "the printer does not accept jobs") + ".");
    }
    switch (answer.job) {
    case ServiceJobState::Cancelled:
        return Failed("The print service cancelled the job on " + printer + ": " +
                      Reason(answer.jobReason, "no reason was given") + ".");
    case ServiceJobState::Aborted:
        return Failed("The print service aborted the job on " + printer + ": " +
                      Reason(answer.jobReason, "no reason was given") + ".");
    case ServiceJobState::Pending:
    case ServiceJobState::Stopped:
        // This test must come before the plain paused one, which also holds here and would hide
        // that the job itself stopped the printer.
        if (answer.paused && answer.stoppedByJob)
            return Waiting("The job stopped " + printer + ", which keeps it in its queue until the printer is " +
                           "resumed: " + Reason(answer.printerReason, "no reason was given") + ".");
        if (answer.paused)
            return Waiting("The job waits in the queue of " + printer + ", which is paused, and prints when the " +
                           "printer is resumed: " + Reason(answer.printerReason, "no reason was given") + ".");
        if (answer.job == ServiceJobState::Pending)
            return {};
        // Only a stopped job on a printer that is not paused gets here; it shares the sentence for
        // held jobs, with "stopped" in place of "held".
        [[fallthrough]];
    case ServiceJobState::Held:
        return Waiting("The job waits in the queue of " + printer + ", " +
                       (answer.job == ServiceJobState::Held ? "held" : "stopped") + " by the print service: " +
                       Reason(answer.jobReason, "no reason was given") + ".");
    case ServiceJobState::Completed:
        return {PrintJobOutcome::Printed, "The job was printed on " + printer + "."};
    case ServiceJobState::Processing:
        break;
    }
    // Reached while the job is processing: no sentence yet, and the outcome stays Printing.
    return {};
}

PrintJobFate PrintJobStillGoing(const std::string& printer, int seconds)
{
    return Waiting("The job is still in the queue of " + ThePrinter(printer) + " after " + std::to_string(seconds) +
                   " seconds; the print service goes on with it.");
}
