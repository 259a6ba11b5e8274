#pragma once
// What became of a print job once it was handed to the print service, told from what the service
// says about the job and its printer afterwards: it prints (or has printed), it waits in the queue,
// or it failed — refused, cancelled or aborted — with the service's reason in a sentence.

#include <string>

// A job's state as the print service keeps it (the IPP job states).
enum class ServiceJobState { Pending, Held, Processing, Stopped, Cancelled, Aborted, Completed };

// What the service answered after the job was handed over.
struct PrintServiceAnswer {
    std::string printer;              // the printer's name, for the sentence
    std::string submitError;          // the service's answer to the job when it refused it, else empty
    bool jobListed = false;           // the service lists the job
    ServiceJobState job = ServiceJobState::Pending;
    std::string jobReason;            // the job's state message, or its state reasons
    bool acceptingJobs = true;        // the printer takes new jobs
    bool paused = false;              // the printer is stopped
    std::string printerReason;        // the printer's state message, or its state reasons
};

enum class PrintJobOutcome { Printing, Waiting, Failed };

struct PrintJobFate {
    PrintJobOutcome outcome = PrintJobOutcome::Printing;
    std::string sentence;  // empty while the job prints
};

// A job the service does not list was refused when the service said so at the handing over or the
// printer does not accept jobs; otherwise nothing is known against it and it counts as printing.
// A listed job waits when it is held or stopped, or pending on a paused printer; it failed when it
// was cancelled or aborted.
PrintJobFate JudgePrintJob(const PrintServiceAnswer& answer);
