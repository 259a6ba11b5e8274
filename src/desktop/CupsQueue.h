#pragma once
// Questions to the CUPS print service about one printer's queue, asked on the connection that the
// environment names (CUPS_SERVER, else the system's service), the one Qt Print Support hands its
// jobs to.

#include <string>

#include "PrintJobFate.h"

// The highest number among this user's jobs on the printer, finished ones included; 0 when there is
// none, -1 when the service did not answer.
int NewestOwnJob(const std::string& printer);

// The service's answer to the last request made on this thread, in its own words; empty when it
// granted the request.
std::string LastServiceError();

// What the service says after a job was handed to it: its answer to the handing over (submitError,
// empty when it took the job), the state of this user's newest job above newestBefore (none is
// looked for when newestBefore is negative) and the state of the printer.
PrintServiceAnswer AskAfterJob(const std::string& printer, int newestBefore, const std::string& submitError);
