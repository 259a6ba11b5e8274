#pragma once
// Questions and jobs to the CUPS print service that the environment names (CUPS_SERVER, else the
// system's), the one Qt Print Support reads its printers from. Each call opens a connection of its
// own on which every wait is bounded by the time given: a service that takes the connection and then
// never answers holds a caller no longer than that. The calls may run on any thread.

#include <string>
#include <vector>

#include "PrintJobFate.h"

// How long one wait for the service may take before the service counts as not answering.
constexpr int PrintServiceTimeoutMs = 5000;

enum class PrintServiceState {
    Answers,  // it answered a question
    Absent,   // nothing takes the connection: no service runs there
    Silent,   // it took the connection and did not answer in time, or dropped it
};
PrintServiceState AskPrintService(int timeoutMs);

struct PrintOption {
    std::string name;
    std::string value;
};

// A job handed to the service: its number when it took the job; otherwise whether it answered at
// all, and its answer.
struct SubmittedJob {
    int job = 0;
    bool answered = true;
    std::string refusal;
};

// Hands the PDF file to the printer (its queue's name, without an instance) as one job.
SubmittedJob SubmitPdfJob(const std::string& printer, const std::string& file, const std::string& title,
                          const std::vector<PrintOption>& options, int timeoutMs);

// What the service says of a job on the printer and of the printer: the job's state when job is
// positive, with submitError (its answer when it refused the job, else empty) passed on.
PrintServiceAnswer AskAboutJob(const std::string& printer, int job, const std::string& submitError, int timeoutMs);
