#include "platform/cups_printer_connection.h"

#include "platform/cups_call_deadline.h"

#include <algorithm>

namespace zorvik::platform::cups {

namespace {

constexpr std::size_t kMaxJobNameBytes = 255;

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

std::string jobNameFromTitle(const std::string& titleUtf8) {
    std::string name = titleUtf8;
    std::replace_if(
        name.begin(), name.end(),
        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }, ' ');
    if (name.size() <= kMaxJobNameBytes)
        return name;
    std::size_t cut = kMaxJobNameBytes;
    while (cut > 0 && isContinuation(static_cast<unsigned char>(name[cut])))
        --cut;
    name.resize(cut);
    return name;
}

CupsPrinterConnection::CupsPrinterConnection(Http http, std::shared_ptr<Destination> destination,
                                             std::shared_ptr<ServerConnections> connections)
    : http_(std::move(http)),
      destination_(std::move(destination)),
      connections_(std::move(connections)) {}

CupsPrinterConnection::~CupsPrinterConnection() = default;

bool CupsPrinterConnection::refuse(std::string reason) {
    refusal_.reason = std::move(reason);
    refusal_.queueFull = false;
    return false;
}

std::chrono::milliseconds CupsPrinterConnection::startCall() {
    ServerSilence& silence = connections_->silence;
    // After a call that waited the whole limit, the next ones fail as soon as they would wait.
    auto limit =
        silence.gaveUp()
            ? std::chrono::milliseconds(static_cast<int>(ServerSilence::kWaitStepSeconds * 1000))
            : std::chrono::milliseconds(ServerSilence::kLimit);
    silence.startCall();
    if (!CallDeadline::available() && http_)
        boundByTimedWait(http_.get(), silence);
    return limit;
}

bool CupsPrinterConnection::refuseWithCupsReason(const CallDeadline& deadline, bool queueFull) {
    refusal_ = requestFailure(http_.get(), deadline.expired());
    if (deadline.expired())
        connections_->silence.giveUp();
    refusal_.queueFull = queueFull && !refusal_.serverUnreachable;
    if (refusal_.serverUnreachable)
        broken_ = true;
    return false;
}

void CupsPrinterConnection::explainMissingQueue() {
    destination_->stale = true;
    cups_dest_t* current = cupsGetNamedDest(http_.get(), destination_->dest->name, nullptr);
    if (current != nullptr) {
        cupsFreeDests(1, current);
        return;
    }
    // Only the server's word that the queue is gone replaces the refusal; a lookup that found no
    // server leaves the first reason alone.
    SpoolerRefusal lookup = lookupFailure(http_.get());
    if (!lookup.serverUnreachable)
        refusal_ = lookup;
}

// A queue that rejects jobs usually says why (the reason given when it was told to reject them:
// "sin papel", "tapa abierta"); the refusal carries it.
void CupsPrinterConnection::explainRejectingQueue() {
    destination_->stale = true;  // looked up afresh for the next job, as after any refusal
    const char* uri = cupsGetOption("printer-uri-supported", destination_->dest->num_options,
                                    destination_->dest->options);
    std::string reason = "la cola no acepta trabajos";
    if (uri != nullptr) {
        ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                     "printer-state-message");
        ipp_t* response = cupsDoRequest(http_.get(), request, "/");
        ipp_attribute_t* message =
            ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT);
        const char* text = message != nullptr ? ippGetString(message, 0, nullptr) : nullptr;
        if (text != nullptr && *text != '\0')
            reason += std::string(": ") + text;
        ippDelete(response);
    }
    refusal_.reason = reason;
}

bool CupsPrinterConnection::startDocument(const std::string& titleUtf8) {
    CallDeadline deadline(http_.get(), startCall(), broken_);
    if (jobId_ != 0)
        return refuse("a document is already started");
    title_ = jobNameFromTitle(titleUtf8);
    int jobId = 0;
    ipp_status_t status = cupsCreateDestJob(http_.get(), destination_->dest, destination_->info,
                                            &jobId, title_.c_str(), 0, nullptr);
    if (!succeeded(status) || jobId == 0) {
        // The server refuses new jobs with "not possible" when it holds all the jobs it may.
        bool queueFull = status == IPP_STATUS_ERROR_NOT_POSSIBLE;
        refuseWithCupsReason(deadline, queueFull);
        // After the deadline the connection is shut down: no more requests in this call.
        if (deadline.expired())
            return false;
        if (status == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS)
            explainRejectingQueue();
        else if (!queueFull && !refusal_.serverUnreachable)
            explainMissingQueue();
        return false;
    }
    jobId_ = jobId;
    refusal_.clear();
    return true;
}

bool CupsPrinterConnection::startPage() {
    CallDeadline deadline(http_.get(), startCall(), broken_);
    if (jobId_ == 0)
        return refuse("no document is started");
    if (streaming_)
        return refuse("the page is already started");
    http_status_t status =
        cupsStartDestDocument(http_.get(), destination_->dest, destination_->info, jobId_,
                              title_.c_str(), CUPS_FORMAT_RAW, 0, nullptr, 1);
    if (status != HTTP_STATUS_CONTINUE) {
        broken_ = true;
        return refuseWithCupsReason(deadline);
    }
    streaming_ = true;
    refusal_.clear();
    return true;
}

std::size_t CupsPrinterConnection::write(const char* data, std::size_t size) {
    CallDeadline deadline(http_.get(), startCall(), broken_);
    if (!streaming_) {
        refuse("no page is started");
        return 0;
    }
    if (size == 0)
        return 0;
    if (cupsWriteRequestData(http_.get(), data, size) != HTTP_STATUS_CONTINUE) {
        broken_ = true;
        // A server that answered before the document was whole refused it: read its answer, so
        // that its reason is what is said, and not a connection failure.
        if (httpError(http_.get()) == 0 && !deadline.expired())
            cupsFinishDestDocument(http_.get(), destination_->dest, destination_->info);
        refuseWithCupsReason(deadline);
        return 0;
    }
    refusal_.clear();
    return size;
}

bool CupsPrinterConnection::endPage() {
    CallDeadline deadline(http_.get(), startCall(), broken_);
    if (!streaming_)
        return refuse("no page is started");
    // The request ends here whatever the answer: the server has judged the whole document.
    streaming_ = false;
    ipp_status_t status =
        cupsFinishDestDocument(http_.get(), destination_->dest, destination_->info);
    if (!succeeded(status)) {
        refuseWithCupsReason(deadline);
        // The whole document went out and only the answer was lost: the server may print it.
        if (refusal_.serverUnreachable) {
            refusal_.mayPrint = true;
            refusal_.reason +=
                " tras enviarle el trabajo entero: puede que se imprima; compruébelo antes de "
                "volver a enviarlo";
        }
        return false;
    }
    pageSent_ = true;
    refusal_.clear();
    return true;
}

bool CupsPrinterConnection::endDocument() {
    if (jobId_ == 0)
        return refuse("no document is started");
    if (streaming_)
        return refuse("the page is not ended");
    // After its page the job is complete: that document was sent as the last one. A job that
    // never got its page would wait on the server for a document; there is nothing to print.
    if (!pageSent_) {
        CallDeadline deadline(http_.get(), startCall(), broken_);
        if (!cancelJob())
            return false;
    }
    jobId_ = 0;
    pageSent_ = false;
    refusal_.clear();
    return true;
}

bool CupsPrinterConnection::abortDocument() {
    CallDeadline deadline(http_.get(), startCall(), broken_);
    if (jobId_ == 0)
        return refuse("no document is started");
    if (streaming_) {
        // Dropping the unfinished request makes the server discard the partial document; it
        // must not be finished, or the job could start printing before the cancel arrives.
        // The connection is then useless for further requests, so a fresh one is made.
        streaming_ = false;
        httpShutdown(http_.get());
        SpoolerRefusal connectRefusal;
        Http fresh = connectForDeadlines(connectRefusal, connections_->silence);
        if (!fresh) {
            refusal_ = connectRefusal;
            return false;
        }
        deadline.watch(fresh.get());  // the old connection is closed now
        http_ = std::move(fresh);
        broken_ = false;
    }
    if (!cancelJob())
        return false;
    jobId_ = 0;
    pageSent_ = false;
    refusal_.clear();
    return true;
}

bool CupsPrinterConnection::cancelJob() {
    ipp_status_t status = cupsCancelDestJob(http_.get(), destination_->dest, jobId_);
    if (succeeded(status))
        return true;
    SpoolerRefusal cancelRefusal = lastCupsRefusal();
    // A job that the server has already cancelled or aborted will not print either.
    if (jobIsCancelled())
        return true;
    refusal_ = cancelRefusal;
    return false;
}

bool CupsPrinterConnection::jobIsCancelled() {
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                 cupsGetOption("printer-uri-supported", destination_->dest->num_options,
                               destination_->dest->options));
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", jobId_);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "job-state");
    ipp_t* response = cupsDoRequest(http_.get(), request, "/");
    ipp_attribute_t* state = ippFindAttribute(response, "job-state", IPP_TAG_ENUM);
    bool cancelled = state != nullptr && (ippGetInteger(state, 0) == IPP_JSTATE_CANCELED ||
                                          ippGetInteger(state, 0) == IPP_JSTATE_ABORTED);
    ippDelete(response);
    return cancelled;
}

bool CupsPrinterConnection::close() {
    if (streaming_ || jobId_ != 0)
        return refuse("a document is still open");
    if (!broken_ && connections_ && http_)
        connections_->idle.push_back(std::move(http_));
    http_.reset();
    destination_.reset();
    refusal_.clear();
    return true;
}

}  // namespace zorvik::platform::cups
