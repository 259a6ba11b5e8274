#include "CupsQueue.h"

#include <cups/cups.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>

namespace {

struct IppDeleter {
    void operator()(ipp_t* message) const { ippDelete(message); }
};
using IppMessage = std::unique_ptr<ipp_t, IppDeleter>;

// This user's jobs on the printer, finished ones included, or nothing when the service did not answer.
struct OwnJobs {
    explicit OwnJobs(const std::string& printer)
        : count(cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, printer.c_str(), 1, CUPS_WHICHJOBS_ALL))
    {
    }
    ~OwnJobs() { cupsFreeJobs(std::max(count, 0), jobs); }
    OwnJobs(const OwnJobs&) = delete;
    OwnJobs& operator=(const OwnJobs&) = delete;

    cups_job_t* jobs = nullptr;
    int count;
};

ServiceJobState StateOf(ipp_jstate_t state)
{
    switch (state) {
    case IPP_JSTATE_HELD:
        return ServiceJobState::Held;
    case IPP_JSTATE_PROCESSING:
        return ServiceJobState::Processing;
    case IPP_JSTATE_STOPPED:
        return ServiceJobState::Stopped;
    case IPP_JSTATE_CANCELED:
        return ServiceJobState::Cancelled;
    case IPP_JSTATE_ABORTED:
        return ServiceJobState::Aborted;
    case IPP_JSTATE_COMPLETED:
        return ServiceJobState::Completed;
    case IPP_JSTATE_PENDING:
        break;
    }
    return ServiceJobState::Pending;
}

// Asks for some attributes of the object at uri (a printer or a job) on the default connection.
IppMessage Ask(ipp_op_t operation, const char* uriAttribute, const std::string& uri,
               std::initializer_list<const char*> wanted)
{
    ipp_t* request = ippNewRequest(operation);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, uriAttribute, nullptr, uri.c_str());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    const std::vector<const char*> names(wanted);
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", int(names.size()), nullptr,
                  names.data());
    // cupsDoRequest takes the request and frees it.
    IppMessage response(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"));
    if (response && ippGetStatusCode(response.get()) > IPP_STATUS_OK_CONFLICTING)
        response.reset();
    return response;
}

// The values of a text or keyword attribute, without "none".
std::vector<std::string> Texts(ipp_t* response, const char* name)
{
    std::vector<std::string> texts;
    ipp_attribute_t* attribute = ippFindAttribute(response, name, IPP_TAG_ZERO);
    for (int i = 0; attribute && i < ippGetCount(attribute); ++i)
        if (const char* text = ippGetString(attribute, i, nullptr); text && *text && std::string(text) != "none")
            texts.emplace_back(text);
    return texts;
}

// What the service says of an object's state: its messages and its reasons, each once, "; " between.
std::string Reason(ipp_t* response, std::initializer_list<const char*> attributes)
{
    std::vector<std::string> parts;
    for (const char* name : attributes)
        for (std::string& text : Texts(response, name))
            if (std::find(parts.begin(), parts.end(), text) == parts.end())
                parts.push_back(std::move(text));
    std::string reason;
    for (const std::string& part : parts)
        reason += (reason.empty() ? "" : "; ") + part;
    return reason;
}

std::string PrinterUri(const std::string& printer)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
                     printer.c_str());
    return uri;
}

}  // namespace

int NewestOwnJob(const std::string& printer)
{
    const OwnJobs own(printer);
    if (own.count < 0)
        return -1;
    int newest = 0;
    for (int i = 0; i < own.count; ++i)
        newest = std::max(newest, own.jobs[i].id);
    return newest;
}

std::string LastServiceError()
{
    return cupsLastError() > IPP_STATUS_OK_CONFLICTING ? cupsLastErrorString() : std::string();
}

PrintServiceAnswer AskAfterJob(const std::string& printer, int newestBefore, const std::string& submitError)
{
    PrintServiceAnswer answer;
    answer.printer = printer;
    answer.submitError = submitError;

    int job = 0;
    if (newestBefore >= 0) {
        const OwnJobs own(printer);
        for (int i = 0; i < own.count; ++i)
            if (own.jobs[i].id > std::max(newestBefore, job)) {
                job = own.jobs[i].id;
                answer.job = StateOf(own.jobs[i].state);
            }
    }
    answer.jobListed = job > 0;
    if (answer.jobListed) {
        const std::initializer_list<const char*> reasons = {"job-state-message", "job-state-reasons",
                                                             "job-printer-state-message"};
        const IppMessage attributes =
            Ask(IPP_OP_GET_JOB_ATTRIBUTES, "job-uri", "ipp://localhost/jobs/" + std::to_string(job), reasons);
        if (attributes)
            answer.jobReason = Reason(attributes.get(), reasons);
    }

    const IppMessage attributes =
        Ask(IPP_OP_GET_PRINTER_ATTRIBUTES, "printer-uri", PrinterUri(printer),
            {"printer-is-accepting-jobs", "printer-state", "printer-state-message", "printer-state-reasons"});
    if (attributes) {
        ipp_t* said = attributes.get();
        if (ipp_attribute_t* accepting = ippFindAttribute(said, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN))
            answer.acceptingJobs = ippGetBoolean(accepting, 0);
        if (ipp_attribute_t* state = ippFindAttribute(said, "printer-state", IPP_TAG_ENUM))
            answer.paused = ippGetInteger(state, 0) == IPP_PSTATE_STOPPED;
        answer.printerReason = Reason(said, {"printer-state-message"});
        if (answer.printerReason.empty())
            answer.printerReason = Reason(said, {"printer-state-reasons"});
    }
    return answer;
}
