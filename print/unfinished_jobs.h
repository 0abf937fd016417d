#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/note_file.h"
#include "platform/spooler.h"

namespace zorvik {

// Keeps, in the drive-C folder, the job that this process has started at the print server and
// not yet finished (one small file per process, named by its process number, written in place and
// empty while no job is open). A run killed in the
// middle of a job leaves it there, and the next run cancels that job: a label that was never
// reported as sent never prints later on its own, and no empty held job stays at the server.
class UnfinishedJobRecord {
  public:
    UnfinishedJobRecord();
    UnfinishedJobRecord(const UnfinishedJobRecord&) = delete;
    UnfinishedJobRecord& operator=(const UnfinishedJobRecord&) = delete;

    // The job `jobId` on `printer` of the server `server` was started.
    void started(const std::string& server, const std::string& printer, int jobId);
    // The job started last was finished and reported, or cancelled. A job never marked finished
    // stays on record.
    void finished();

  private:
    std::optional<platform::NoteFile> note_;
    bool holdsJob_ = false;
};

// Cancels the jobs that processes which have ended left started at `spooler`'s server, and those
// that this process could not cancel itself, and forgets them. Call it before a run, while no job
// of this process is open. Returns how many were still waiting there and were cancelled.
int cancelAbandonedJobs(platform::Spooler& spooler);

}  // namespace zorvik
