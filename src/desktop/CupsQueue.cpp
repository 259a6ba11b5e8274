/*
 * Talks to a CUPS service in three ways: checking that it answers at all, handing it a PDF, and
 * asking what became of a job. Each public function opens its own Connection, returns early if
 * there is none, and closes it on the way out, so no state passes between calls. Questions about
 * jobs and printers go through Ask, which builds the request, and Send, which sorts the reply into
 * silence, refusal or content; Reason then turns attributes into one line of text. Silence and
 * refusal are kept apart because JudgePrintJob words them differently.
 */
#include "CupsQueue.h"

#include <cups/cups.h>

#include <algorithm>
#include <initializer_list>
#include <memory>

namespace {

struct IppDeleter {
    void operator()(ipp_t* message) const { ippDelete(message); }
};
using IppMessage = std::unique_ptr<ipp_t, IppDeleter>;

// A connection to the service whose every wait gives up after the time given; whether one did is
// remembered.
class Connection {
public:
    // The limit is given twice: in milliseconds for connecting, and in seconds for waits on the
    // open connection, so 5000 becomes 5.0. It bounds one wait, not a whole call that sends
    // several requests.
    explicit Connection(int timeoutMs)
        : http_(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, timeoutMs, nullptr))
    {
        if (http_)
            httpSetTimeout(http_, timeoutMs / 1000.0, &Connection::GiveUp, this);
    }
    ~Connection()
    {
        if (http_)
            httpClose(http_);
    }
    // CUPS holds this object's address for GiveUp and the destructor closes the handle, so a copy
    // would close it a second time.
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Null when connecting failed. Callers test it first, since CUPS takes a null handle to mean
    // its own default connection, which lacks this timeout.
    http_t* Http() const { return http_; }
    bool TimedOut() const { return timedOut_; }

private:
    static int GiveUp(http_t*, void* connection)
    {
        static_cast<Connection*>(connection)->timedOut_ = true;
        // Zero tells CUPS to give up the wait; any other value would make it go on waiting.
        return 0;
    }

    http_t* http_;
    bool timedOut_ = false;
};

// The service's response to a request, or nothing when it did not answer; a response that refuses
// the request counts as an answer without content.
struct Answer {
    bool answered = false;
    IppMessage response;
};

Answer Send(Connection& connection, ipp_t* request)
{
    // cupsDoRequest takes the request and frees it.
    IppMessage response(cupsDoRequest(connection.Http(), request, "/"));
    if (!response)
        return {};
    // Statuses up to this one mean success. A higher one, such as a job not found, drops the
    // response but leaves answered true, so callers must test response as well.
    if (ippGetStatusCode(response.get()) > IPP_STATUS_OK_CONFLICTING)
        response.reset();
    return {true, std::move(response)};
}

// Asks for some attributes of the object at uri (a printer or a job).
Answer Ask(Connection& connection, ipp_op_t operation, const char* uriAttribute, const std::string& uri,
           std::initializer_list<const char*> wanted)
{
    ipp_t* request = ippNewRequest(operation);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, uriAttribute, nullptr, uri.c_str());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    const std::vector<const char*> names(wanted);
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", int(names.size()), nullptr,
                  names.data());
    return Send(connection, request);
}

ServiceJobState StateOf(int state)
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
    default:
        break;
    }
    return ServiceJobState::Pending;
}

// The values of a text or keyword attribute, without "none".
std::vector<std::string> Texts(ipp_t* response, const char* name)
{
    // A missing attribute gives an empty list. Dropping "none" lets AskAboutJob see an empty
    // result and turn to another attribute.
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
    // Parts keep the order in which they were first met: "Door open", "Out of paper", "Door open"
    // gives "Door open; Out of paper".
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
    // Characters that a URI cannot hold are percent-encoded, so a queue named "a b" ends in
    // /printers/a%20b. The host is only part of the name here; the request goes to the service
    // that the connection reached.
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
                     printer.c_str());
    return uri;
}

}  // namespace

PrintServiceState AskPrintService(int timeoutMs)
{
    Connection connection(timeoutMs);
    if (!connection.Http())
        return PrintServiceState::Absent;
    // Any response counts, even an error such as there being no default printer: the question
    // serves only to get an answer.
    IppMessage response(cupsDoRequest(connection.Http(), ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/"));
    return response ? PrintServiceState::Answers : PrintServiceState::Silent;
}

SubmittedJob SubmitPdfJob(const std::string& printer, const std::string& file, const std::string& title,
                          const std::vector<PrintOption>& options, int timeoutMs)
{
    Connection connection(timeoutMs);
    if (!connection.Http())
        return {0, false, {}};
    cups_option_t* cupsOptions = nullptr;
    int count = 0;
    for (const PrintOption& option : options)
        count = cupsAddOption(option.name.c_str(), option.value.c_str(), count, &cupsOptions);
    // cupsAddOption replaces an option of the same name, so adding the format last makes it win
    // over a "document-format" in options.
    count = cupsAddOption("document-format", CUPS_FORMAT_PDF, count, &cupsOptions);
    const int job = cupsPrintFile2(connection.Http(), printer.c_str(), file.c_str(), title.c_str(), count, cupsOptions);
    cupsFreeOptions(count, cupsOptions);
    if (job > 0)
        return {job, true, {}};
    // Without an answer from the service there is no refusal, only silence.
    const bool answered = !connection.TimedOut() && cupsLastError() != IPP_STATUS_ERROR_SERVICE_UNAVAILABLE &&
                          cupsLastError() != IPP_STATUS_ERROR_INTERNAL;
    return {0, answered, answered ? cupsLastErrorString() : std::string()};
}

PrintServiceAnswer AskAboutJob(const std::string& printer, int job, const std::string& submitError, int timeoutMs)
{
    PrintServiceAnswer answer;
    answer.printer = printer;
    answer.submitError = submitError;
    Connection connection(timeoutMs);
    if (!connection.Http()) {
        answer.answered = false;
        return answer;
    }

    bool started = false;
    if (job > 0) {
        const std::initializer_list<const char*> messages = {"job-state-message", "job-printer-state-message"};
        const Answer said = Ask(connection, IPP_OP_GET_JOB_ATTRIBUTES, "job-uri",
                                "ipp://localhost/jobs/" + std::to_string(job),
                                {"job-state", "job-state-message", "job-state-reasons", "job-printer-state-message",
                                 "time-at-processing"});
        // Silence about the job ends the call here, so a service that hangs is not waited for
        // again with the printer question.
        if (!said.answered) {
            answer.answered = false;
            return answer;
        }
        ipp_t* attributes = said.response.get();
        if (ipp_attribute_t* state = attributes ? ippFindAttribute(attributes, "job-state", IPP_TAG_ENUM) : nullptr) {
            answer.jobListed = true;
            answer.job = StateOf(ippGetInteger(state, 0));
            // The service's sentences first; its keywords only when it gave none.
            answer.jobReason = Reason(attributes, messages);
            if (answer.jobReason.empty())
                answer.jobReason = Reason(attributes, {"job-state-reasons"});
            // A job that began printing and is queued again: it failed on the printer.
            started = ippFindAttribute(attributes, "time-at-processing", IPP_TAG_INTEGER) != nullptr;
        }
    }

    // Asked even without a job number, since acceptingJobs and printerReason help to explain a
    // refusal.
    const Answer said =
        Ask(connection, IPP_OP_GET_PRINTER_ATTRIBUTES, "printer-uri", PrinterUri(printer),
            {"printer-is-accepting-jobs", "printer-state", "printer-state-message", "printer-state-reasons"});
    if (!said.answered) {
        answer.answered = false;
        return answer;
    }
    if (ipp_t* attributes = said.response.get()) {
        if (ipp_attribute_t* accepting = ippFindAttribute(attributes, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN))
            answer.acceptingJobs = ippGetBoolean(accepting, 0);
        if (ipp_attribute_t* state = ippFindAttribute(attributes, "printer-state", IPP_TAG_ENUM))
            answer.paused = ippGetInteger(state, 0) == IPP_PSTATE_STOPPED;
        answer.printerReason = Reason(attributes, {"printer-state-message"});
        if (answer.printerReason.empty())
            answer.printerReason = Reason(attributes, {"printer-state-reasons"});
    }
    // A pending job with a processing time on a stopped printer gives true. The same job without
    // that time has never begun, so it merely waits behind the pause and gives false.
    answer.stoppedByJob = answer.paused && started &&
                          (answer.job == ServiceJobState::Pending || answer.job == ServiceJobState::Stopped);
    return answer;
}
