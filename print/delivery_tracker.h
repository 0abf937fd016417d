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

    std::size_t total() const { return deliveredEarlier_ + jobs_.size(); }
    std::size_t delivered() const;

    // A job whose labels have not reached the printer, with the reason in the operator's words.
    // While the print server does not answer, a job that had not finished when it was last seen
    // is unconfirmed: it may have reached the printer since; its reason starts "sin confirmar: ".
    struct Undelivered {
        TakenJob job;
        std::string reason;
        bool ended = false;        // the job ended without printing: cancelled or aborted
        bool unconfirmed = false;  // the server cannot tell whether it printed
    };
    std::vector<Undelivered> undelivered() const;
    // Whether every job has finished (reached the printer or ended without it).
    bool allFinished() const;

    // Takes the states that `newer`, a copy of this tracker updated elsewhere, has read.
    void takeStatesFrom(const DeliveryTracker& newer);
    void clear() {
        jobs_.clear();
        deliveredEarlier_ = 0;
    }
    // Whether a job that finishes is written to the print history (on by default; off for a
    // copy read elsewhere, whose states come back through takeStatesFrom).
    void setRecordsHistory(bool records) { recordsHistory_ = records; }

  private:
    struct Followed {
        TakenJob job;
        platform::JobState state = platform::JobState::Pending;
        std::string printerMessage;  // the printer's own words while the job waits
        // The server no longer knows the job: it ended, and the server dropped it from its
        // history (to make room for new jobs) before it was seen to end.
        bool forgotten = false;
    };
    void setState(Followed& followed, platform::JobState state) const;
    // Stops following the jobs that reached the printer, counting them only: a run of any
    // length holds no more than its unconfirmed jobs. Not for a copy read elsewhere, whose
    // states must come back whole.
    void forgetDelivered();

    std::vector<Followed> jobs_;
    std::size_t deliveredEarlier_ = 0;  // reached the printer and no longer followed
    bool recordsHistory_ = true;
    std::string serverProblem_;  // why the last update could not ask the server; "" when it did
};

// "niño.001" or "niño.001 (registro 3)", for messages.
std::string describeJobFile(const TakenJob& job);

}  // namespace zorvik
