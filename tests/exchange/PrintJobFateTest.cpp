// What became of a print job, told from what the print service says after it was handed over.

#include <gtest/gtest.h>

#include "desktop/PrintJobFate.h"

namespace {

// Sets only what a listed job needs. The other fields keep the defaults of PrintServiceAnswer, and
// the case "taken and printing" expects Printing from them, so a default that told against the job
// would break it.
PrintServiceAnswer Listed(ServiceJobState state, std::string jobReason = {})
{
    PrintServiceAnswer answer;
    // The expected sentences spell out this name, so both builders must use the same one.
    answer.printer = "office";
    answer.jobListed = true;
    answer.job = state;
    // Left empty, the reason has to come out as "no reason was given", as the aborted and stopped
    // cases without one expect.
    answer.jobReason = std::move(jobReason);
    return answer;
}

// Leaves jobListed and job at their defaults, so the three arguments decide the fate. A missing
// listing is no failure by itself: with no error and an accepting printer the outcome is Printing,
// while the same answer with accepting false is Failed.
PrintServiceAnswer Unlisted(std::string submitError, bool accepting, std::string printerReason)
{
    PrintServiceAnswer answer;
    answer.printer = "office";
    // Told as the reason when the printer accepts jobs or gives no reason of its own: "Quota limit
    // reached." wins over the printer's "Ready", but "Out of toner until Monday." wins over the
    // error of a printer that rejects jobs.
    answer.submitError = std::move(submitError);
    answer.acceptingJobs = accepting;
    answer.printerReason = std::move(printerReason);
    return answer;
}

// Wraps an answer and keeps its job state, so one pause can be tried on several states: Pending
// and Stopped become Waiting, Completed stays Printed.
PrintServiceAnswer OnPausedPrinter(PrintServiceAnswer answer, std::string printerReason)
{
    answer.paused = true;
    answer.printerReason = std::move(printerReason);
    return answer;
}

// Includes the pause, and the added flag must change the sentence. The job's own reason
// "job-printing" then gives way to the printer's "Backend failed".
PrintServiceAnswer StoppedByIt(PrintServiceAnswer answer, std::string printerReason)
{
    answer = OnPausedPrinter(std::move(answer), std::move(printerReason));
    answer.stoppedByJob = true;
    return answer;
}

// Keeps the rest of the answer as it was, so that a job listed as Processing shows that the
// missing answer outweighs the state.
PrintServiceAnswer Unanswered(PrintServiceAnswer answer)
{
    answer.answered = false;
    return answer;
}

}  // namespace

TEST(PrintJobFate, TheServicesAnswerBecomesASentenceWhenTheJobDoesNotPrint)
{
    using enum ServiceJobState;
    const struct {
        const char* name;
        PrintServiceAnswer answer;
        PrintJobOutcome outcome;
        // Compared whole, closing full stop included: "Paused" gains one, "Paper jam." must not
        // get a second. It is empty for the Printing cases, where there is nothing to tell yet.
        const char* sentence;
    } cases[] = {
        {"taken and printing", Listed(Processing), PrintJobOutcome::Printing, ""},
        {"printed", Listed(Completed), PrintJobOutcome::Printed, "The job was printed on the printer office."},
        {"pending on a working printer", Listed(Pending), PrintJobOutcome::Printing, ""},
        {"not listed, nothing against it", Unlisted("", true, ""), PrintJobOutcome::Printing, ""},
        // Refused: the printer's reason when it does not accept jobs, else the answer to the job.
        {"refused by a printer that rejects jobs",
         Unlisted("Destination \"office\" is not accepting jobs.", false, "Out of toner until Monday."),
         PrintJobOutcome::Failed,
         "The print service refused the job for the printer office, so nothing was printed: Out of toner until "
         "Monday."},
        {"refused, the printer saying nothing",
         Unlisted("Destination \"office\" is not accepting jobs.", false, ""), PrintJobOutcome::Failed,
         "The print service refused the job for the printer office, so nothing was printed: Destination \"office\" "
         "is not accepting jobs."},
        {"refused for another reason", Unlisted("Quota limit reached.", true, "Ready"), PrintJobOutcome::Failed,
         "The print service refused the job for the printer office, so nothing was printed: Quota limit reached."},
        {"unlisted on a printer that rejects jobs, no answer kept", Unlisted("", false, ""), PrintJobOutcome::Failed,
         "The print service refused the job for the printer office, so nothing was printed: the printer does not "
         "accept jobs."},
        {"cancelled", Listed(Cancelled, "job-canceled-by-user"), PrintJobOutcome::Failed,
         "The print service cancelled the job on the printer office: job-canceled-by-user."},
        {"aborted", Listed(Aborted, "aborted-by-system; Filter failed"), PrintJobOutcome::Failed,
         "The print service aborted the job on the printer office: aborted-by-system; Filter failed."},
        {"aborted without a reason", Listed(Aborted), PrintJobOutcome::Failed,
         "The print service aborted the job on the printer office: no reason was given."},
        // Waiting: on a paused printer, held, or stopped.
        {"pending on a paused printer", OnPausedPrinter(Listed(Pending), "Paused"), PrintJobOutcome::Waiting,
         "The job waits in the queue of the printer office, which is paused, and prints when the printer is "
         "resumed: Paused."},
        {"stopped on a paused printer", OnPausedPrinter(Listed(Stopped), "Paper jam."), PrintJobOutcome::Waiting,
         "The job waits in the queue of the printer office, which is paused, and prints when the printer is "
         "resumed: Paper jam."},
        {"held", Listed(Held, "job-hold-until-specified"), PrintJobOutcome::Waiting,
         "The job waits in the queue of the printer office, held by the print service: job-hold-until-specified."},
        {"stopped", Listed(Stopped), PrintJobOutcome::Waiting,
         "The job waits in the queue of the printer office, stopped by the print service: no reason was given."},
        // A printed job is not held against a printer paused since.
        {"printed before the printer was paused", OnPausedPrinter(Listed(Completed), "Paused"),
         PrintJobOutcome::Printed, "The job was printed on the printer office."},
        // The job failed on the printer and stopped it: it stays queued, and the printer says why.
        {"pending on the printer it stopped", StoppedByIt(Listed(Pending, "job-printing"), "Backend failed"),
         PrintJobOutcome::Waiting,
         "The job stopped the printer office, which keeps it in its queue until the printer is resumed: "
         "Backend failed."},
        // The service went away while the job was in it: whatever it said before counts for nothing.
        {"no answer after the handing over", Unanswered(Listed(Processing)), PrintJobOutcome::Failed,
         "The print service stopped answering before the job on the printer office was done, so it may not "
         "have been printed."},
    };
    for (const auto& c : cases) {
        // Names the case in a failure message, since the rows share the same two checks.
        SCOPED_TRACE(c.name);
        const PrintJobFate fate = JudgePrintJob(c.answer);
        // A failed EXPECT does not end the test, so a wrong outcome still lets the sentence and
        // the later rows be checked.
        EXPECT_EQ(fate.outcome, c.outcome);
        EXPECT_EQ(fate.sentence, c.sentence);
    }
}
