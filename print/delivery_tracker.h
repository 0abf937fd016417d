#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "jobs/taken_job.h"
#include "platform/spooler.h"

namespace zorvik {

// Follows the jobs that the spooler took until each has reached the printer (completed) or
// ended without it (cancelled, aborted), and says which have not reached it, and why.
class DeliveryTracker {
  public:
    void add(const TakenJob& job);

    // Asks the spooler where each job stands; true when every job has finished.
    bool update(platform::Spooler& spooler);

    std::size_t total() const { return jobs_.size(); }
    std::size_t delivered() const;

    // A job whose labels have not reached the printer, with the reason in the operator's words.
    struct Undelivered {
        TakenJob job;
        std::string reason;
    };
    std::vector<Undelivered> undelivered() const;
    // Whether every job has finished (reached the printer or ended without it).
    bool allFinished() const;

    // Takes the states that `newer`, a copy of this tracker updated elsewhere, has read.
    void takeStatesFrom(const DeliveryTracker& newer);
    void clear() { jobs_.clear(); }
    // Whether a job that finishes is written to the print history (on by default; off for a
    // copy read elsewhere, whose states come back through takeStatesFrom).
    void setRecordsHistory(bool records) { recordsHistory_ = records; }

  private:
    struct Followed {
        TakenJob job;
        platform::JobState state = platform::JobState::Pending;
        std::string printerMessage;  // the printer's own words while the job waits
    };
    void setState(Followed& followed, platform::JobState state) const;

    std::vector<Followed> jobs_;
    bool recordsHistory_ = true;
};

// "niño.001" or "niño.001 (registro 3)", for messages.
std::string describeJobFile(const TakenJob& job);

}  // namespace zorvik
