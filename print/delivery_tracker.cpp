/*
 * Follows spooled jobs through the spooler. update() fetches each printer's job list once, asks
 * for a single job that the list lacks, and marks a job that no answer shows as forgotten. A job's
 * first final state goes to the print history. With history on, completed jobs are dropped and
 * counted. undelivered() turns what is left into messages for the operator. takeStatesFrom merges
 * the states read by a copy.
 */
#include "print/delivery_tracker.h"

#include <set>
#include <string_view>

#include "jobs/cp1252.h"
#include "print/print_history.h"
#include "print/printer_selection.h"

namespace zorvik {

namespace {

using platform::JobState;

// Completed, Canceled and Aborted are final; every other state keeps the job followed.
bool finished(JobState state) {
    return state == JobState::Completed || state == JobState::Canceled ||
           state == JobState::Aborted;
}

constexpr const char* kForgotten =
    "sin confirmar: el servidor de impresión ya no lo tiene en su historial de trabajos";

// Canceled and Aborted return without the printer's message; the other states append it in
// parentheses when it is not empty, e.g. "la impresora está detenida (Out of paper)".
std::string reasonFor(JobState state, const std::string& printerMessage) {
    std::string reason;
    switch (state) {
        case JobState::Canceled:
            return "el trabajo fue cancelado";
        case JobState::Aborted:
            return "el trabajo fue abortado por el servidor de impresión";
        case JobState::Held:
            reason = "el trabajo está retenido en el servidor";
            break;
        case JobState::Stopped:
            reason = "la impresora está detenida";
            break;
        case JobState::Processing:
            reason = "el trabajo aún se está imprimiendo";
            break;
        default:
            reason = "el trabajo espera en la cola de la impresora";
    }
    return printerMessage.empty() ? reason : reason + " (" + printerMessage + ")";
}

}  // namespace

void DeliveryTracker::add(const TakenJob& job) {
    if (!job.port.empty())
        return;  // no server knows it: the port took it whole before it was listed
    jobs_.push_back({job, JobState::Pending, ""});
}

bool DeliveryTracker::update(platform::Spooler& spooler) {
    // Cleared first so that an update that reaches the server reports no earlier problem.
    serverProblem_.clear();
    // A set, so that each printer's list is fetched once however many of its jobs are followed.
    std::set<std::string> printers;
    for (const Followed& followed : jobs_) {
        if (!finished(followed.state))
            printers.insert(followed.job.printer);
    }
    for (const std::string& printer : printers) {
        std::map<int, JobState> states;
        for (const platform::JobStatus& status : spooler.jobs(printer))
            states[status.id] = status.state;
        // Checked after the call so that an empty list from a refused request is not read as every
        // job gone; returning at once leaves later printers unasked and no job marked forgotten.
        if (const platform::SpoolerRefusal* problem = spooler.serverProblem()) {
            serverProblem_ = problem->reason;
            return false;
        }
        std::optional<platform::PrinterInfo> info = findPrinter(spooler, printer);
        for (Followed& followed : jobs_) {
            if (followed.job.printer != printer || finished(followed.state) || followed.forgotten)
                continue;
            auto found = states.find(followed.job.jobId);
            std::optional<JobState> state;
            if (found != states.end()) {
                state = found->second;
            } else {
                // Not in the list, which the server cuts short: ask for the job itself.
                state = spooler.jobState(printer, followed.job.jobId);
                if (const platform::SpoolerRefusal* problem = spooler.serverProblem()) {
                    serverProblem_ = problem->reason;
                    return false;
                }
            }
            // Neither the list nor the direct query knows the job; it is marked forgotten instead
            // of finished, later updates skip it, and allFinished counts it as done.
            if (!state) {
                followed.forgotten = true;
                continue;
            }
            setState(followed, *state);
            followed.printerMessage = info ? info->stateMessage : "";
        }
    }
    forgetDelivered();
    return allFinished();
}

bool DeliveryTracker::allFinished() const {
    for (const Followed& followed : jobs_) {
        if (!finished(followed.state) && !followed.forgotten)
            return false;
    }
    return true;
}

void DeliveryTracker::takeStatesFrom(const DeliveryTracker& newer) {
    serverProblem_ = newer.serverProblem_;
    // The string_view keys point into newer's jobs, which outlive the map.
    std::map<std::pair<std::string_view, int>, const Followed*> read;
    for (const Followed& followed : newer.jobs_)
        read[{followed.job.printer, followed.job.jobId}] = &followed;
    for (Followed& followed : jobs_) {
        auto found = read.find({followed.job.printer, followed.job.jobId});
        if (found == read.end())
            continue;
        // Goes through this tracker's setState, so the copy (history off) records nothing and this
        // tracker records each job when it first finishes here.
        setState(followed, found->second->state);
        followed.printerMessage = found->second->printerMessage;
        followed.forgotten = found->second->forgotten;
    }
    forgetDelivered();
}

void DeliveryTracker::forgetDelivered() {
    if (!recordsHistory_)
        return;
    // erase_if returns how many it removed; adding them keeps delivered() and total() counting
    // those jobs.
    deliveredEarlier_ += std::erase_if(
        jobs_, [](const Followed& followed) { return followed.state == JobState::Completed; });
}

std::size_t DeliveryTracker::delivered() const {
    std::size_t count = deliveredEarlier_;
    for (const Followed& followed : jobs_)
        count += followed.state == JobState::Completed;
    return count;
}

std::vector<DeliveryTracker::Undelivered> DeliveryTracker::undelivered() const {
    std::vector<Undelivered> result;
    for (const Followed& followed : jobs_) {
        if (followed.state == JobState::Completed)
            continue;
        // Forgotten comes first; a server problem marks only unfinished jobs unconfirmed; ended is
        // true only for Canceled and Aborted.
        if (followed.forgotten) {
            result.push_back({followed.job, kForgotten, false, true});
        } else if (!finished(followed.state) && !serverProblem_.empty()) {
            result.push_back({followed.job, "sin confirmar: " + serverProblem_, false, true});
        } else {
            result.push_back({followed.job, reasonFor(followed.state, followed.printerMessage),
                              finished(followed.state), false});
        }
    }
    return result;
}

void DeliveryTracker::setState(Followed& followed, JobState state) const {
    // Records only the change into a final state, so a job seen Completed on two updates is
    // written once.
    if (recordsHistory_ && finished(state) && !finished(followed.state))
        recordJobState(followed.job, *finalStateName(state));
    followed.state = state;
}

std::string describeJobFile(const TakenJob& job) {
    std::string text = textForDisplay(job.fileName);
    if (job.record)
        text += " (registro " + std::to_string(*job.record) + ")";
    return text;
}

}  // namespace zorvik
