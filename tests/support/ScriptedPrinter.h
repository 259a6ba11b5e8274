#pragma once
// The printer stand-in of the window tests: the setup dialog is answered from a queue that the test
// fills beforehand, the printer may be declared missing or its next job made to fail, and every
// resolution query and job is recorded. What the service makes of a job can be scripted too. A setup
// dialog that finds its queue empty fails the test.

#include <QList>
#include <deque>
#include <optional>

#include "desktop/Printer.h"

class ScriptedPrinter : public Printer {
public:
    // One job as the program sent it.
    struct Job {
        QImage picture;                 // a copy of the picture drawn
        QRect target;                   // where it was stretched, in printer pixels
        PrinterResolution resolution;   // the printer's resolution while it printed
        bool failed = false;            // drawing failed (the job was ended all the same)
        bool refused = false;           // the service refused, cancelled or aborted it
    };

    // The printer as the test sets it up.
    bool installed = true;
    PrinterResolution resolution{600, 600};
    PrinterPage page{{4960, 7016}, {100, 100, 4760, 6816}};  // A4 at 600 dpi, a sixth of an inch kept free
    // Answers of the setup dialog, taken in order: true confirms it, false cancels it.
    std::deque<bool> setupAnswers;
    // When set, the next job fails while drawing with this sentence (and is still ended).
    std::optional<QString> failNextJob;
    // When set, the service refuses, cancels or aborts the next job after it was ended, with this
    // sentence.
    std::optional<QString> refuseNextJob;
    // When set, the next job waits in the queue, as this sentence says.
    std::optional<QString> nextJobWaits;
    // When not empty, the next job is taken as printing and followed: each question after it gets the
    // next of these answers (its outcome and sentence). A question beyond them fails the test.
    std::deque<PrintJobReport> followAnswers;

    // What the program asked and printed.
    int setupDialogsShown = 0;
    QList<PrinterDialogPurpose> dialogPurposes;  // why each setup dialog was shown
    int resolutionQueries = 0;
    QList<Job> jobs;
    QList<int> jobsFollowed;  // the job's number at each question after a job

    bool IsAvailable() override { return installed; }
    bool RunSetupDialog(QWidget* parent, PrinterDialogPurpose purpose) override;
    PrinterResolution Resolution() override;
    PrinterPage Page() override;
    PrintJobReport PrintStretched(const QImage& picture, const QRect& target) override;
    PrintJobReport FollowJob(const PrintJobReport& job) override;

private:
    void RequireInstalled() const;
};
