#pragma once
// What became of a print job once it was handed to the print service, told from what the service
// says about the job and its printer afterwards: it is still being printed, it was printed, it waits
// in the queue (a paused printer, or one that the job itself stopped), or it failed — refused,
// cancelled or aborted, or the service stopped answering — with the service's reason in a sentence.

#include <string>

// A job's state as the print service keeps it (the IPP job states).
enum class ServiceJobState { Pending, Held, Processing, Stopped, Cancelled, Aborted, Completed };

// What the service answered after the job was handed over.
struct PrintServiceAnswer {
    std::string printer;              // the printer's name, for the sentence
    bool answered = true;             // the service answered the questions at all
    std::string submitError;          // the service's answer to the job when it refused it, else empty
    bool jobListed = false;           // the service lists the job
    ServiceJobState job = ServiceJobState::Pending;
    std::string jobReason;            // the job's state message, or its state reasons
    bool acceptingJobs = true;        // the printer takes new jobs
    bool paused = false;              // the printer is stopped
    std::string printerReason;        // the printer's state message, or its state reasons
    bool stoppedByJob = false;        // the printer stopped because this job failed on it
};

// Printing: the service goes on with the job, so it is worth asking again; the others are its fate.
enum class PrintJobOutcome { Printing, Printed, Waiting, Failed };

struct PrintJobFate {
    PrintJobOutcome outcome = PrintJobOutcome::Printing;
    std::string sentence;  // empty while the job prints
};

// A service that did not answer leaves the job's fate unknown: failed, as far as the user can tell.
// A job the service does not list was refused when the service said so at the handing over or the
// printer does not accept jobs; otherwise nothing is known against it and it counts as printing.
// A listed job was printed when it is completed; it waits when it is held or stopped, or pending on
// a paused printer (said apart when the job itself stopped the printer); it failed when it was
// cancelled or aborted.
PrintJobFate JudgePrintJob(const PrintServiceAnswer& answer);

// What is said of a job that the service has neither printed nor given up after seconds of asking.
PrintJobFate PrintJobStillGoing(const std::string& printer, int seconds);
