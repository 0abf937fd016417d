#include "print/delivery_tracker.h"

#include <set>

#include "jobs/cp1252.h"
#include "print/print_history.h"
#include "print/printer_selection.h"

namespace zorvik {

namespace {

using platform::JobState;

bool finished(JobState state) {
    return state == JobState::Completed || state == JobState::Canceled ||
           state == JobState::Aborted;
}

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
    jobs_.push_back({job, JobState::Pending, ""});
}

bool DeliveryTracker::update(platform::Spooler& spooler) {
    std::set<std::string> printers;
    for (const Followed& followed : jobs_) {
        if (!finished(followed.state))
            printers.insert(followed.job.printer);
    }
    for (const std::string& printer : printers) {
        std::map<int, JobState> states;
        for (const platform::JobStatus& status : spooler.jobs(printer))
            states[status.id] = status.state;
        if (spooler.serverProblem() != nullptr)
            return false;
        std::optional<platform::PrinterInfo> info = findPrinter(spooler, printer);
        for (Followed& followed : jobs_) {
            auto found = states.find(followed.job.jobId);
            if (followed.job.printer != printer || found == states.end())
                continue;
            setState(followed, found->second);
            followed.printerMessage = info ? info->stateMessage : "";
        }
    }
    return allFinished();
}

bool DeliveryTracker::allFinished() const {
    for (const Followed& followed : jobs_) {
        if (!finished(followed.state))
            return false;
    }
    return true;
}

void DeliveryTracker::takeStatesFrom(const DeliveryTracker& newer) {
    for (Followed& followed : jobs_) {
        for (const Followed& read : newer.jobs_) {
            if (read.job.jobId == followed.job.jobId && read.job.printer == followed.job.printer) {
                setState(followed, read.state);
                followed.printerMessage = read.printerMessage;
            }
        }
    }
}

std::size_t DeliveryTracker::delivered() const {
    std::size_t count = 0;
    for (const Followed& followed : jobs_)
        count += followed.state == JobState::Completed;
    return count;
}

std::vector<DeliveryTracker::Undelivered> DeliveryTracker::undelivered() const {
    std::vector<Undelivered> result;
    for (const Followed& followed : jobs_) {
        if (followed.state != JobState::Completed)
            result.push_back({followed.job, reasonFor(followed.state, followed.printerMessage)});
    }
    return result;
}

void DeliveryTracker::setState(Followed& followed, JobState state) const {
    if (recordsHistory_ && finished(state) && !finished(followed.state)) {
        recordJobState(followed.job, state == JobState::Completed  ? "completado"
                                     : state == JobState::Canceled ? "cancelado"
                                                                   : "abortado");
    }
    followed.state = state;
}

std::string describeJobFile(const TakenJob& job) {
    std::string text = textForDisplay(job.fileName);
    if (job.record)
        text += " (registro " + std::to_string(*job.record) + ")";
    return text;
}

}  // namespace zorvik
