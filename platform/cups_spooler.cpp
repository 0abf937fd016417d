/*
 * Implements the Spooler interface on top of libcups: printers, the default queue, exact queue
 * names, job lists, job facts and cancelling, plus opening a printer for a new job. Every public
 * call first runs ensureConnected, which clears the last problem, restarts the server's silence
 * accounting and reuses or makes the single query connection http_. When a request never reaches
 * the server, that connection is dropped so the next call connects afresh. openPrinter takes a
 * destination from a name-keyed cache and a job connection from the idle pool. It shares
 * ServerConnections with every printer connection it opens.
 */
#include "platform/cups_spooler.h"

#include <cstdlib>
#include <map>
#include <optional>
#include <string_view>

#include "platform/cups_printer_connection.h"
#include "platform/cups_support.h"

namespace zorvik::platform {

namespace {

using cups::Destination;
using cups::Http;

const char* destOption(const cups_dest_t& dest, const char* name) {
    return cupsGetOption(name, dest.num_options, dest.options);
}

PrinterInfo printerInfoOf(const cups_dest_t& dest) {
    PrinterInfo info;
    info.name = dest.name;
    const char* state = destOption(dest, "printer-state");
    // A missing printer-state counts as idle; std::atoi also yields 0 for text that is not a
    // number, which matches neither processing nor stopped and so gives Idle as well.
    int stateValue = state != nullptr ? std::atoi(state) : IPP_PSTATE_IDLE;
    info.state = stateValue == IPP_PSTATE_PROCESSING ? PrinterState::Printing
                 : stateValue == IPP_PSTATE_STOPPED  ? PrinterState::Stopped
                                                     : PrinterState::Idle;
    const char* accepting = destOption(dest, "printer-is-accepting-jobs");
    // Only the literal "false" means the queue refuses jobs; a missing attribute counts as
    // accepting.
    info.acceptingJobs = accepting == nullptr || std::string(accepting) != "false";
    info.isDefault = dest.is_default != 0;
    return info;
}

// The printers' state messages (why a device cannot be reached, ...), which the destination
// list leaves out, by printer name; one request for all of them.
std::map<std::string, std::string> stateMessages(http_t* http) {
    std::map<std::string, std::string> messages;
    ipp_t* request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    static const char* const kAttributes[] = {"printer-name", "printer-state-message"};
    // Asking for just these two attributes keeps the answer for many printers small.
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr,
                  kAttributes);
    ipp_t* response = cupsDoRequest(http, request, "/");
    // Attributes come in one group per printer, in no fixed order.
    std::string name;
    std::string message;
    // Stores the finished group's pair and clears both values, so a printer whose group has no
    // message gets "" and a group without printer-name is dropped.
    auto keep = [&] {
        if (!name.empty())
            messages[name] = message;
        name.clear();
        message.clear();
    };
    for (ipp_attribute_t* attribute = ippFirstAttribute(response); attribute != nullptr;
         attribute = ippNextAttribute(response)) {
        const char* attributeName = ippGetName(attribute);
        // An attribute without a name separates one printer's group from the next.
        if (attributeName == nullptr) {
            keep();
        } else if (std::string_view(attributeName) == "printer-name") {
            name = ippGetString(attribute, 0, nullptr);
        } else if (std::string_view(attributeName) == "printer-state-message") {
            message = ippGetString(attribute, 0, nullptr);
        }
    }
    // The last group has no separator after it, so it is kept here.
    keep();
    ippDelete(response);
    return messages;
}

JobState jobStateOf(ipp_jstate_t state) {
    switch (state) {
        case IPP_JSTATE_HELD:
            return JobState::Held;
        case IPP_JSTATE_PROCESSING:
            return JobState::Processing;
        case IPP_JSTATE_STOPPED:
            return JobState::Stopped;
        case IPP_JSTATE_CANCELED:
            return JobState::Canceled;
        case IPP_JSTATE_ABORTED:
            return JobState::Aborted;
        case IPP_JSTATE_COMPLETED:
            return JobState::Completed;
        case IPP_JSTATE_PENDING:
            break;
    }
    // IPP_JSTATE_PENDING and any value outside the enum both end here as Pending.
    return JobState::Pending;
}

class CupsSpooler : public Spooler {
  public:
    std::vector<PrinterInfo> printers() override {
        std::vector<PrinterInfo> result;
        if (!ensureConnected())
            return result;
        cups_dest_t* dests = nullptr;
        int count = cupsGetDests2(http_.get(), &dests);
        // No answer, or an answer cut short; a server without printers answers "not found".
        ipp_status_t status = cupsLastError();
        bool unanswered =
            status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE || status == IPP_STATUS_ERROR_INTERNAL;
        // Zero destinations with a status other than these two, such as "not found" from a server
        // with no queues, is an answered empty list and sets no problem.
        if (count == 0 && unanswered) {
            problem_ = cups::serverUnreachable(cups::failureCause());
            http_.reset();  // the next call connects afresh
            return result;
        }
        for (int i = 0; i < count; ++i) {
            // Instances are the user's option sets for a queue, not printers of their own.
            if (dests[i].instance == nullptr)
                result.push_back(printerInfoOf(dests[i]));
        }
        cupsFreeDests(count, dests);
        // With no printers there is nothing to fill, so the second request is skipped.
        if (result.empty())
            return result;
        std::map<std::string, std::string> messages = stateMessages(http_.get());
        for (PrinterInfo& printer : result) {
            auto found = messages.find(printer.name);
            if (found != messages.end())
                printer.stateMessage = found->second;
        }
        return result;
    }

    std::string defaultPrinterName() override {
        if (!ensureConnected())
            return "";
        // A null name asks the server for its default destination; null comes back when there is
        // none, and "" is returned then.
        cups_dest_t* dest = cupsGetNamedDest(http_.get(), nullptr, nullptr);
        std::string name = dest != nullptr ? dest->name : "";
        cupsFreeDests(dest != nullptr ? 1 : 0, dest);
        return name;
    }

    // One small request for that queue's name, in place of reading every queue with the user's
    // defaults. The server finds a queue regardless of case: only the name spelled exactly so
    // counts. An instance (NAME/INSTANCE) is not a printer of its own.
    bool hasPrinterNamed(const std::string& name) override {
        // A name with '/' would name an instance, so it is refused before any connection is made.
        if (name.find('/') != std::string::npos || !ensureConnected())
            return false;
        char uri[HTTP_MAX_URI];
        httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost",
                         ippPort(), "/printers/%s", name.c_str());
        ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                     "printer-name");
        ipp_t* response = cupsDoRequest(http_.get(), request, "/");
        // Only a request that never reached the server drops the connection; a server refusal,
        // such as an unknown queue, falls through, finds no attribute and yields false without a
        // problem.
        if (response == nullptr && cups::failedOnTheWay(http_.get())) {
            problem_ = cups::requestFailure(http_.get());
            http_.reset();
            return false;
        }
        ipp_attribute_t* found = ippFindAttribute(response, "printer-name", IPP_TAG_NAME);
        // The server matches regardless of case: asking for "office" when the queue is "Office"
        // gets "Office" back, and this comparison then yields false.
        bool exact = found != nullptr && name == ippGetString(found, 0, nullptr);
        ippDelete(response);
        return exact;
    }

    std::vector<JobStatus> jobs(const std::string& printer) override {
        std::vector<JobStatus> result;
        if (!ensureConnected())
            return result;
        cups_job_t* jobs = nullptr;
        int count = cupsGetJobs2(http_.get(), &jobs, printer.c_str(), 0, CUPS_WHICHJOBS_ALL);
        // A negative count, or zero with "service unavailable", means no answer; zero otherwise is
        // a printer with no jobs.
        if (count < 0 || (count == 0 && cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE)) {
            problem_ = cups::serverUnreachable("");
            http_.reset();
            return result;
        }
        for (int i = 0; i < count; ++i) {
            result.push_back({jobs[i].id, jobStateOf(jobs[i].state),
                              jobs[i].title != nullptr ? jobs[i].title : "",
                              static_cast<long long>(jobs[i].creation_time)});
        }
        cupsFreeJobs(count, jobs);
        return result;
    }

    std::optional<JobState> jobState(const std::string& printer, int id) override {
        std::optional<JobFacts> facts = jobFacts(printer, id);
        return facts ? std::optional<JobState>(facts->state) : std::nullopt;
    }

    std::optional<JobFacts> jobFacts(const std::string& printer, int id) override {
        if (!ensureConnected())
            return std::nullopt;
        char uri[HTTP_MAX_URI];
        // The job is addressed by its id alone under /jobs/; `printer` plays no part in the
        // request.
        httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost",
                         ippPort(), "/jobs/%d", id);
        ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                     cupsUser());
        static const char* const kAttributes[] = {"job-state", "number-of-documents"};
        ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2,
                      nullptr, kAttributes);
        ipp_t* response = cupsDoRequest(http_.get(), request, "/");
        if (response == nullptr && cups::failedOnTheWay(http_.get())) {
            problem_ = cups::requestFailure(http_.get());
            http_.reset();
            return std::nullopt;
        }
        ipp_attribute_t* state = ippFindAttribute(response, "job-state", IPP_TAG_ENUM);
        ipp_attribute_t* documents =
            ippFindAttribute(response, "number-of-documents", IPP_TAG_INTEGER);
        std::optional<JobFacts> result;
        // An answer without job-state yields no facts at all; a missing number-of-documents is
        // taken as 0.
        if (state != nullptr) {
            result = JobFacts{jobStateOf(static_cast<ipp_jstate_t>(ippGetInteger(state, 0))),
                              documents != nullptr ? ippGetInteger(documents, 0) : 0};
        }
        ippDelete(response);
        (void)printer;
        return result;
    }

    bool cancelJob(const std::string& printer, int id) override {
        if (!ensureConnected())
            return false;
        // A failed cancel only returns false: it neither records a problem nor drops the
        // connection.
        return cupsCancelJob2(http_.get(), printer.c_str(), id, 0) == IPP_STATUS_OK;
    }

    // Asked several times for every job; the server does not change within a process.
    std::string serverAddress() const override {
        // The address is cached after the first call; an empty result would be asked for again
        // each time.
        if (serverAddress_.empty())
            serverAddress_ = cups::serverAddress();
        return serverAddress_;
    }
    std::string jobNameFor(const std::string& titleUtf8) const override {
        return cups::jobNameFromTitle(titleUtf8);
    }

    // The pointer stays valid until the next call, whose ensureConnected resets problem_.
    const SpoolerRefusal* serverProblem() const override { return problem_ ? &*problem_ : nullptr; }

    std::unique_ptr<PrinterConnection> openPrinter(const std::string& name,
                                                   SpoolerRefusal& refusal) override {
        // Cleared first, so a reason left from an earlier open cannot be mistaken for this one.
        refusal.clear();
        if (!ensureConnected(&refusal))
            return nullptr;
        std::shared_ptr<Destination> destination = lookUp(name, refusal);
        if (!destination)
            return nullptr;
        // Each open printer streams its job over a connection of its own, reused once that job
        // is over.
        Http jobHttp = takeIdleConnection();
        // The idle pool is tried first; only when it is empty is a new connection made.
        if (!jobHttp)
            jobHttp = cups::connectForDeadlines(refusal, connections_->silence);
        if (!jobHttp)
            return nullptr;
        return std::make_unique<cups::CupsPrinterConnection>(std::move(jobHttp), destination,
                                                             connections_);
    }

  private:
    bool ensureConnected(SpoolerRefusal* refusal = nullptr) {
        // Each call starts with no problem, so serverProblem describes only the latest call.
        problem_.reset();
        connections_->silence.startCall();
        // For kLimit after a call gave up on a silent server, every call fails here at once,
        // without touching the network.
        if (connections_->silence.gaveUp()) {
            problem_ = cups::serverUnreachable("sin respuesta");
            if (refusal != nullptr)
                *refusal = *problem_;
            return false;
        }
        // An existing connection is reused without a probe; a failure on it shows up in the
        // request that follows.
        if (http_)
            return true;
        SpoolerRefusal failure;
        http_ = cups::connectToServer(failure, connections_->silence);
        if (!http_) {
            problem_ = failure;
            if (refusal != nullptr)
                *refusal = failure;
        }
        return http_ != nullptr;
    }

    // The destination as the server knows it. Its description is read once and kept, so a run
    // of many jobs costs no extra request per job; a job that the server refuses marks it stale,
    // and the next job looks the queue up afresh (a job for a queue that no longer exists would
    // otherwise fail with a misleading reason).
    std::shared_ptr<Destination> lookUp(const std::string& name, SpoolerRefusal& refusal) {
        auto cached = known_.find(name);
        // A cached destination that no refused job has marked stale is returned with no request at
        // all.
        if (cached != known_.end() && !cached->second.destination->stale) {
            return cached->second.destination;
        }
        cups_dest_t* dest = cupsGetNamedDest(http_.get(), name.c_str(), nullptr);
        if (dest == nullptr) {
            refusal = cups::lookupFailure(http_.get());
            // When the server is unreachable the cache entry is kept, since nothing is known of
            // the queue; only an answered "not found" erases it.
            if (refusal.serverUnreachable) {
                http_.reset();  // the next call connects afresh
            } else {
                known_.erase(name);
            }
            return nullptr;
        }
        std::string uri = destOption(*dest, "printer-uri-supported") != nullptr
                              ? destOption(*dest, "printer-uri-supported")
                              : "";
        auto found = known_.find(name);
        // Same URI as before: the queue is unchanged, so the kept Destination and its description
        // are reused and the fresh copy is freed.
        if (found != known_.end() && found->second.uri == uri) {
            cupsFreeDests(1, dest);
            found->second.destination->stale = false;  // the queue is still there, as it was
            return found->second.destination;
        }
        // A new queue, or one whose URI changed, needs the server's description; on failure the
        // entry already in the cache is left untouched.
        cups_dinfo_t* info = cupsCopyDestInfo(http_.get(), dest);
        if (info == nullptr) {
            refusal = cups::requestFailure(http_.get());
            cupsFreeDests(1, dest);
            return nullptr;
        }
        // The Destination now owns both dest and info and frees them together.
        auto destination = std::make_shared<Destination>(dest, info);
        // Replaces any older entry; a printer connection still holding the old Destination keeps
        // it alive through its shared_ptr.
        known_[name] = {uri, destination};
        return destination;
    }

    struct KnownDestination {
        std::string uri;
        std::shared_ptr<Destination> destination;
    };

    Http takeIdleConnection() {
        if (connections_->idle.empty())
            return nullptr;
        // The most recently returned connection is taken first.
        Http http = std::move(connections_->idle.back());
        connections_->idle.pop_back();
        return http;
    }

    Http http_;
    mutable std::string serverAddress_;
    std::optional<SpoolerRefusal> problem_;
    std::map<std::string, KnownDestination> known_;
    // Shared with every CupsPrinterConnection, so the idle pool and the silence accounting stay
    // alive while any open printer still holds them.
    std::shared_ptr<cups::ServerConnections> connections_ =
        std::make_shared<cups::ServerConnections>();
};

}  // namespace

std::unique_ptr<Spooler> makeCupsSpooler() {
    return std::make_unique<CupsSpooler>();
}

}  // namespace zorvik::platform
