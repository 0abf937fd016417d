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

    // False when another run holds the lock for the same folder and printer.
    bool held() const { return fd_ >= 0 && held_; }

  private:
    int fd_ = -1;
    bool held_ = false;
};

}  // namespace zorvik::platform
