#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "jobs/taken_job.h"
#include "platform/note_file.h"
#include "platform/spooler.h"

namespace zorvik {

// Keeps, in the drive-C folder, the job that this process is sending to the print server (one
// small file per process, named by its process number, written in place and empty while no job
// is being sent). It is written ahead: before the job is created at the server, then again with
// the server's number for it, and emptied once the job was listed (or cancelled). A run killed at
// any moment leaves behind exactly what the next run needs to tell what became of that job.
enum class JobFate { Prints, WillNotPrint };

class UnfinishedJobRecord {
  public:
    UnfinishedJobRecord();
    UnfinishedJobRecord(const UnfinishedJobRecord&) = delete;
    UnfinishedJobRecord& operator=(const UnfinishedJobRecord&) = delete;

    // The label `label` (its printer, folder, file, record and title) is about to be sent to the
    // print server `server` as a job named `jobName`.
    void starting(const std::string& server, const std::string& jobName, const TakenJob& label);
    // The server gave that job the number `jobId`, on the printer `printer`.
    void started(int jobId, const std::string& printer);
    // The job was listed, or cancelled; a job never marked finished stays on record.
    void finished();
    // The server's number for the job being sent; 0 before it has one, or when none is.
    int jobId() const { return holdsJob_ ? job_.jobId : 0; }
    // What became of the job being sent, after its sending failed: it prints (the server holds it
    // whole), or it will not (cancelled now if it was incomplete or held, or never created), and
    // the note is emptied; nullopt while the server does not answer.
    std::optional<JobFate> settleInFlight(platform::Spooler& spooler);

  private:
    void write();

    std::optional<platform::NoteFile> note_;
    TakenJob job_;
    std::string server_;
    std::string jobName_;
    long long startedAt_ = 0;
    bool holdsJob_ = false;
};

// What the next run learnt of the jobs that killed runs left behind.
struct AbandonedJobs {
    // Jobs that reached the server whole, and so print, but that their run never listed.
    struct Unlisted {
        int processId;  // of the run that sent it
        TakenJob job;
    };
    std::vector<Unlisted> unlisted;
    int cancelled = 0;  // jobs left incomplete or held at the server, cancelled now
};

// Looks at the server of `spooler` for the job of every note that a process which has ended left
// behind (and for this process's own job that it could not cancel): a job the server holds whole
// is unlisted; one still incomplete, held or receiving is cancelled; one that the server does not
// know was never created. A note whose job was created before its number was noted is matched by
// its name and time. Notes of another server are left for its own next run; a note whose server
// does not answer now is kept for the next time. Every note settled is removed.
AbandonedJobs settleAbandonedJobs(platform::Spooler& spooler);

// The message for an unlisted job.
std::string unlistedJobMessage(const AbandonedJobs::Unlisted& unlisted);

// settleAbandonedJobs, with every unlisted job written to the print history as sent; returns the
// message for each.
std::vector<std::string> settleAbandonedJobsIntoHistory(platform::Spooler& spooler);

}  // namespace zorvik
