#pragma once

#include <sys/types.h>

#include <chrono>
#include <ctime>
#include <string>
#include <string_view>

namespace zorvik::platform {

// A file written under a temporary name beside its final name and renamed onto it by commit(),
// so that nobody ever finds it half-written: until commit() the final name keeps what it held.
// The temporary file is removed when the object goes away uncommitted.
class FileReplacement {
  public:
    // The file `name` in the open folder `folderFd` (which must stay open meanwhile), with the
    // permission bits `mode` exactly.
    FileReplacement(int folderFd, std::string name, mode_t mode);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    const std::string& temporaryName() const { return temporaryName_; }

    bool write(std::string_view bytes);
    // Puts what was written on the disk, so that a crash after commit() never leaves the final
    // name holding an empty or partial file.
    bool flush();
    bool setModificationTime(std::time_t seconds);
    // Closes the file and renames it onto the final name; false, and nothing left behind, when
    // that fails.
    bool commit();
    // Removes the temporary file; the final name stays as it was.
    void discard();

  private:
    int folderFd_;
    std::string name_;
    std::string temporaryName_;
    int fd_ = -1;
};

// Removes from the open folder `folderFd` the temporary files of replacements whose process has
// ended without committing or discarding them (killed between write and rename), when nothing has
// written to them for `untouched` (a folder shared with another machine may hold the temporaries
// of its live writers, whose process numbers mean nothing here). Returns how many it removed.
int removeAbandonedReplacements(int folderFd, std::chrono::seconds untouched = {});

// `mode` as a newly created file gets it under the process's file-creation mask.
mode_t modeUnderUmask(mode_t mode);

}  // namespace zorvik::platform
