#include "print/print_session.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "jobs/cp1252.h"
#include "jobs/run_time_error.h"
#include "platform/pause.h"
#include "print/print_history.h"
#include "print/unfinished_jobs.h"
#include "print/work_files.h"

namespace zorvik {

namespace {

constexpr int kPauseAfterJobMs = 5;
constexpr int kFirstQueueWaitMs = 50;
constexpr int kLongestQueueWaitMs = 2000;
constexpr auto kLongestQueueWait = std::chrono::minutes(30);
// The longest the window goes without handling its events during a wait.
constexpr int kPauseSliceMs = 50;
constexpr std::size_t kWriteSliceBytes = 1 << 20;
constexpr int kFirstServerRetryMs = 500;
constexpr int kLongestServerRetryMs = 10000;

constexpr const char* kWaitingForQueue =
    "La cola de la impresora está llena: esperando a que acepte más trabajos...";

std::string printerLabel(const RawChannel& channel) {
    return channel.printerName().empty() ? "predeterminada" : channel.printerName();
}

std::string fileWithRecord(const LabelJob& job) {
    std::string file = textForDisplay(job.fileName);
    if (job.record)
        file += " (registro " + std::to_string(*job.record) + ")";
    return file;
}

}  // namespace

PrintSession::PrintSession(RawChannel& channel, Operator& op, RunMarks marks)
    : channel_(channel), op_(op), marks_(marks) {}

RunOutcome PrintSession::run(LabelJobSource& source) {
    std::size_t filesAtStart = source.filesLeft();
    std::size_t sentBefore = filesSent_;
    // However the run ends, errors included, the operator learns what went and what is left.
    struct ReportOnExit {
        PrintSession& session;
        LabelJobSource& source;
        ~ReportOnExit() { session.op_.runEnded(session.filesSent_, source.filesLeft()); }
    } reportOnExit{*this, source};
    RunOutcome outcome;
    try {
        outcome = sendJobs(source, filesAtStart, sentBefore);
    } catch (...) {
        // The work files of the jobs that went out before the error are kept all the same.
        try {
            workFiles_.putOnDisk();
        } catch (const RunTimeError&) {
        }
        throw;
    }
    workFiles_.putOnDisk();
    return outcome;
}

RunOutcome PrintSession::sendJobs(LabelJobSource& source, std::size_t filesAtStart,
                                  std::size_t sentBefore) {
    if (!leftoversCleared_) {
        removeAbandonedWorkFiles();
        for (const std::string& message : settleAbandonedJobsIntoHistory(channel_.spooler()))
            op_.showMessage(message, MessageKind::Information);
        leftoversCleared_ = true;
    }
    for (;;) {
        if (op_.stopRequested()) {
            reportStop(source.filesLeft());
            return RunOutcome::Stopped;
        }
        std::optional<LabelJob> job = source.next();
        if (!job)
            break;
        if (!waitUntil(job->notBefore)) {
            reportStop(source.filesLeft());
            return RunOutcome::Stopped;
        }
        // A job sent some other way reads its work files; the spooler's jobs leave theirs once
        // taken, so that they never hold a job that was not sent.
        if (job->sendInstead)
            workFiles_.writeNow(*job);
        if (!job->labelChangeBefore.empty())
            askForLabelChange(job->labelChangeBefore);
        SendResult result = send(*job);
        if (result == SendResult::Refused)
            return RunOutcome::PrinterRefused;
        if (result == SendResult::ServerUnreachable)
            return RunOutcome::ServerUnreachable;
        if (result == SendResult::Stopped) {
            reportStop(source.filesLeft());
            return RunOutcome::Stopped;
        }
        markSent(*job, filesAtStart, sentBefore);
        source.jobSent(*job);
        if (!job->sendInstead)
            workFiles_.write(*job);
        if (!job->labelChangeAfter.empty())
            askForLabelChange(job->labelChangeAfter);
        source.giveBack(std::move(*job));
    }
    if (marks_.progress != nullptr && source.filesLeft() == 0)
        op_.changeState([&] { *marks_.progress = 100; });
    return RunOutcome::Completed;
}

PrintSession::SendResult PrintSession::send(const LabelJob& job) {
    if (job.sendInstead) {
        job.sendInstead();
        if (!job.port.empty())
            listTaken(job, 0);
        return SendResult::Sent;
    }
    platform::SpoolerRefusal refusal;
    SendResult result = sendOnce(job, refusal);
    if (result == SendResult::ServerUnreachable && marks_.serverWait.count() > 0)
        result = rideOutTheServer(job, refusal);
    if (result == SendResult::Refused || result == SendResult::ServerUnreachable)
        reportRefusal(job, refusal.reason.empty() ? "el trabajo no fue aceptado" : refusal.reason);
    return result;
}

PrintSession::SendResult PrintSession::sendOnce(const LabelJob& job,
                                                platform::SpoolerRefusal& refusal) {
    channel_.setDocumentTitle(job.title);
    platform::Spooler& spooler = channel_.spooler();
    // Noted before the job exists, so that a run killed at any moment leaves it on record.
    unfinishedJob_.starting(spooler.serverAddress(), spooler.jobNameFor(textForDisplay(job.title)),
                            takenJobOf(job, 0));
    bool opened = openWaitingForRoom();
    if (opened)
        unfinishedJob_.started(channel_.openJobId(), channel_.printerName());
    bool sent = opened && writeJobText(job.sentText()) && channel_.close();
    if (sent) {
        listTaken(job, channel_.lastJobId());
        return SendResult::Sent;
    }
    refusal = channel_.lastRefusal();
    // Nothing of a refused or dropped job stays at the spooler; one that could not be cancelled
    // stays on record for the next run (or the wait for the server) to settle.
    if (channel_.abort())
        unfinishedJob_.finished();
    else
        channel_.forget();
    if (stoppedWhileWaiting_ || stoppedAtOnce_)
        return SendResult::Stopped;
    return refusal.serverUnreachable ? SendResult::ServerUnreachable : SendResult::Refused;
}

// The server went away with the job: waits for it with growing pauses, up to the time allowed,
// and once it answers settles the job in flight (held whole: sent; otherwise cancelled) and sends
// the job again when it did not go.
PrintSession::SendResult PrintSession::rideOutTheServer(const LabelJob& job,
                                                        platform::SpoolerRefusal& refusal) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point giveUpAt = Clock::now() + marks_.serverWait;
    // Whether the job went out whole before the server was lost, and why it was lost then.
    bool wholeJobWent = refusal.mayPrint;
    std::string lostAfterWholeJob = refusal.reason;
    int pauseMs = kFirstServerRetryMs;
    op_.showStatus("El servidor de impresión en " + channel_.spooler().serverAddress() +
                   " no responde; se reintenta...");
    while (Clock::now() < giveUpAt) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(giveUpAt - Clock::now());
        if (!pause(std::min<int>(pauseMs, static_cast<int>(left.count()) + 1))) {
            // The server may have taken the whole job before it went: the operator must know
            // that this label may print, not count it among those not sent.
            if (refusal.mayPrint || wholeJobWent)
                reportRefusal(job, refusal.mayPrint ? refusal.reason : lostAfterWholeJob);
            return SendResult::Stopped;
        }
        pauseMs = std::min(pauseMs * 2, kLongestServerRetryMs);
        std::optional<JobFate> fate = unfinishedJob_.settleInFlight(channel_.spooler());
        if (!fate)
            continue;  // the server does not answer yet
        if (*fate == JobFate::Prints) {
            listTaken(job, unfinishedJob_.jobId());
            return SendResult::Sent;
        }
        SendResult result = sendOnce(job, refusal);
        if (result == SendResult::Sent && wholeJobWent)
            reportSentAgain(job);
        if (result != SendResult::ServerUnreachable)
            return result;
    }
    return SendResult::ServerUnreachable;
}

// Writes the job's bytes in slices, so that a request to stop at once drops the job between two
// of them, and the form feed that ends the job with the last slice (one request less per job).
bool PrintSession::writeJobText(std::string_view text) {
    stoppedAtOnce_ = false;
    std::size_t from = 0;
    for (; text.size() - from > kWriteSliceBytes; from += kWriteSliceBytes) {
        if (!writeSlice(text.substr(from, kWriteSliceBytes)))
            return false;
    }
    std::string lastSlice(text.substr(from));
    lastSlice += '\f';
    return writeSlice(lastSlice);
}

bool PrintSession::writeSlice(std::string_view slice) {
    if (op_.stopAtOnceRequested()) {
        stoppedAtOnce_ = true;
        return false;
    }
    return channel_.writeText(slice);
}

TakenJob PrintSession::takenJobOf(const LabelJob& job, int jobId) const {
    TakenJob taken;
    taken.fileName = job.fileName;
    taken.record = job.record;
    taken.recipe = job.recipe;
    taken.jobId = jobId;
    taken.port = job.port;
    taken.title = textForDisplay(job.title);
    taken.printer = channel_.printerName();
    taken.server = channel_.spooler().serverAddress();
    taken.folder = marks_.folder;
    return taken;
}

// The job `jobId` went to the spooler: the print history keeps it, the operator hears of it, and
// its note is emptied; then the pause between jobs.
void PrintSession::listTaken(const LabelJob& job, int jobId) {
    TakenJob taken = takenJobOf(job, jobId);
    std::optional<std::string> historyProblem = history_.recordTaken(taken);
    if (historyProblem && !historyProblemSaid_) {
        historyProblemSaid_ = true;  // once per run, not once per label
        op_.showMessage(*historyProblem, MessageKind::Information);
    }
    op_.jobTaken(taken);
    unfinishedJob_.finished();
    platform::pauseMilliseconds(kPauseAfterJobMs);
}

// Opens the channel, waiting with growing pauses while the queue is full.
bool PrintSession::openWaitingForRoom() {
    auto giveUpAt = std::chrono::steady_clock::now() + kLongestQueueWait;
    int pauseMs = kFirstQueueWaitMs;
    bool waited = false;
    stoppedWhileWaiting_ = false;
    bool opened = channel_.open();
    while (!opened && channel_.lastRefusal().queueFull &&
           std::chrono::steady_clock::now() < giveUpAt) {
        if (!waited)
            op_.showStatus(kWaitingForQueue);
        waited = true;
        if (!pause(pauseMs)) {
            stoppedWhileWaiting_ = true;
            break;
        }
        pauseMs = std::min(pauseMs * 2, kLongestQueueWaitMs);
        opened = channel_.open();
    }
    if (waited)
        op_.showStatus("");
    return opened;
}

void PrintSession::askForLabelChange(const std::string& question) {
    workFiles_.flush();  // the operator may look at what went last meanwhile
    op_.waitForLabelChange(question);
}

bool PrintSession::waitUntil(std::chrono::steady_clock::time_point time) {
    using namespace std::chrono;
    auto left = duration_cast<milliseconds>(time - steady_clock::now());
    // Rounded up, so that the job never goes out before its time.
    return left.count() < 0 || pause(static_cast<int>(left.count()) + 1);
}

bool PrintSession::pause(int milliseconds) {
    for (int left = milliseconds; left > 0; left -= kPauseSliceMs) {
        op_.stateChanged();
        if (op_.stopRequested())
            return false;
        platform::pauseMilliseconds(std::min(left, kPauseSliceMs));
    }
    return !op_.stopRequested();
}

void PrintSession::markSent(const LabelJob& job, std::size_t filesAtStart, std::size_t sentBefore) {
    if (job.endsFile)
        ++filesSent_;
    op_.changeState([&] {
        if (job.unselectsFile && marks_.jobFiles != nullptr)
            marks_.jobFiles->unselect(job.fileName);
        if (job.dropsSummaryLine && marks_.summary != nullptr)
            marks_.summary->removeFile(job.fileName);
        std::size_t sentNow = filesSent_ - sentBefore;
        if (job.endsFile && marks_.progress != nullptr && filesAtStart > 0) {
            *marks_.progress =
                static_cast<int>(std::min(sentNow, filesAtStart) * 100 / filesAtStart);
        }
    });
    op_.stateChanged();
}

void PrintSession::reportRefusal(const LabelJob& job, const std::string& reason) {
    op_.showMessage("No se pudo imprimir el archivo " + fileWithRecord(job) + " en la impresora " +
                        printerLabel(channel_) + ": " + reason,
                    MessageKind::Information);
}

// The server went away after taking the whole job, and came back without it (or without its
// document): its printer may have got the first one all the same.
void PrintSession::reportSentAgain(const LabelJob& job) {
    op_.showMessage("Se envió otra vez " + fileWithRecord(job) +
                        ": el servidor de impresión se detuvo después de recibirlo entero y al "
                        "volver no lo tenía; puede que se imprima dos veces.",
                    MessageKind::Information);
}

void PrintSession::reportStop(std::size_t filesLeft) {
    op_.showMessage("Impresión detenida: " + std::to_string(filesSent_) +
                        " archivo(s) enviado(s), " + std::to_string(filesLeft) +
                        " sin enviar (siguen seleccionados).",
                    MessageKind::Information);
}

}  // namespace zorvik
