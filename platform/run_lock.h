#pragma once

#include <filesystem>
#include <string>

namespace zorvik::platform {

// A lock that one print run holds while it prints one folder on one printer, so that a second
// run of the same folder to the same printer (another window, another terminal) can tell. It is
// an advisory lock on a file of the drive-C folder; the system drops it when the holder ends,
// also when it crashes.
class RunLock {
  public:
    RunLock(const std::filesystem::path& folder, const std::string& printer);
    ~RunLock();
    RunLock(const RunLock&) = delete;
    RunLock& operator=(const RunLock&) = delete;

    // True when this run holds the lock.
    bool held() const { return fd_ >= 0 && held_; }
    // True when another run holds it for the same folder and printer.
    bool heldElsewhere() const { return fd_ >= 0 && !held_; }
    // Why no lock could be had at all (the lock file's folder and the cause, in the operator's
    // words); empty when one could. Without a lock there is nothing to compare with.
    const std::string& problem() const { return problem_; }

  private:
    int fd_ = -1;
    bool held_ = false;
    std::string problem_;
};

}  // namespace zorvik::platform
