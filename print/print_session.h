#pragma once

#include <chrono>
#include <cstddef>
#include <string>

#include "jobs/folder_files.h"
#include "jobs/operator.h"
#include "jobs/summary_list.h"
#include "print/label_job.h"
#include "print/print_history.h"
#include "print/raw_channel.h"
#include "print/unfinished_jobs.h"
#include "print/work_file_writer.h"

namespace zorvik {

enum class RunOutcome {
    Refused,            // nothing to print or no printer chosen: the operator was told
    Completed,          // every job was sent
    StoppedAtData,      // a data file was met: it and the files after it stay selected
    PrinterRefused,     // the spooler refused a job: it and the files after it stay selected
    Stopped,            // the operator stopped the run: what was not sent stays selected
    ServerUnreachable,  // no print server answered: nothing more was sent
    AnotherRun,         // another run prints the same folder to that printer: nothing was sent
};

// What a run marks off as its jobs go out; any of them may be absent.
struct RunMarks {
    JobFileList* jobFiles = nullptr;
    SummaryList* summary = nullptr;
    int* progress = nullptr;  // 0 to 100
    std::string folder;       // the job folder, for the print history
    // How long the run waits, trying again, for a print server that went away in the middle of
    // it; zero stops the run at once.
    std::chrono::seconds serverWait{120};
};

// Sends the jobs of one print run through one raw channel. For every job it writes the work
// files, asks for a change of label stock where the job says so, waits while the spooler's queue
// is full, sends the job, pauses 5 ms and marks it off (unselects its file, drops its summary
// line, moves the progress bar). It stops at a refusal, telling the operator which file (and
// record), printer and reason; and, when the operator asks, after the job being sent (or at once,
// cancelling that job). It first cancels the jobs that a killed run left started at the server
// and removes the work files such a run left half-written. A run may
// go on from one source to the next through the same session: the progress bar counts the files
// of each source, the stop message those of the whole run.
class PrintSession {
  public:
    PrintSession(RawChannel& channel, Operator& op, RunMarks marks = {});

    // Sends every job of `source`. Throws RunTimeError (from the source or from writing a work
    // file) with the jobs sent before it left sent.
    RunOutcome run(LabelJobSource& source);

    std::size_t filesSent() const { return filesSent_; }

  private:
    enum class SendResult { Sent, Refused, ServerUnreachable, Stopped };
    SendResult send(const LabelJob& job);
    SendResult sendOnce(const LabelJob& job, platform::SpoolerRefusal& refusal);
    SendResult rideOutTheServer(const LabelJob& job, platform::SpoolerRefusal& refusal);
    TakenJob takenJobOf(const LabelJob& job, int jobId) const;
    void listTaken(const LabelJob& job, int jobId);
    bool openWaitingForRoom();
    bool writeJobText(std::string_view text);
    bool writeSlice(std::string_view slice);
    RunOutcome sendJobs(LabelJobSource& source, std::size_t filesAtStart, std::size_t sentBefore);
    void askForLabelChange(const std::string& question);
    // Waits until `time`; false when the operator asked to stop meanwhile.
    bool waitUntil(std::chrono::steady_clock::time_point time);
    // Pauses, keeping the operator's window alive; false when the operator asked to stop.
    bool pause(int milliseconds);
    void markSent(const LabelJob& job, std::size_t filesAtStart, std::size_t sentBefore);
    void reportRefusal(const LabelJob& job, const std::string& reason);
    void reportSentAgain(const LabelJob& job);
    void reportStop(std::size_t filesLeft);

    RawChannel& channel_;
    Operator& op_;
    RunMarks marks_;
    std::size_t filesSent_ = 0;
    bool stoppedWhileWaiting_ = false;
    bool stoppedAtOnce_ = false;
    bool leftoversCleared_ = false;
    WorkFileWriter workFiles_;
    HistoryAppender history_;
    bool historyProblemSaid_ = false;
    UnfinishedJobRecord unfinishedJob_;
};

}  // namespace zorvik
