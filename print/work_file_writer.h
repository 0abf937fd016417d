#pragma once

#include <string>
#include <vector>

#include "print/label_job.h"

namespace zorvik {

// Writes the work files of a run's jobs, each replaced whole by a rename. A job's small work
// files wait for the next job: when it replaces the same files (as every job of a standard run
// does), they are never written, so a run writes each name once instead of once per job. What
// waits is written before the operator is asked anything, before a job that another program
// reads them for, and when the run ends; then everything the run wrote reaches the disk at once.
class WorkFileWriter {
  public:
    // The work files of a job that was sent; they may wait.
    void write(const LabelJob& job);
    // The work files of a job that is read by another program before it is sent: now, with
    // everything that waits.
    void writeNow(const LabelJob& job);
    // Writes what waits.
    void flush();
    // Writes what waits and puts everything written since the last call on the disk.
    void putOnDisk();

  private:
    struct Waiting {
        std::string windowsPath;
        std::string text;
    };
    // Writes what waits, except the files that `next` replaces.
    void writeWaitingExceptThoseOf(const LabelJob* next);
    void writeFile(const std::string& windowsPath, std::string_view text);

    std::vector<Waiting> waiting_;
    bool written_ = false;  // since the files were last put on the disk
};

}  // namespace zorvik
