#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zorvik::platform {

// An open folder, kept open so that names inside it can be created and renamed relative to it
// without following its path again.
class FolderHandle {
  public:
    FolderHandle() = default;
    explicit FolderHandle(const std::filesystem::path& folder);
    ~FolderHandle();
    FolderHandle(FolderHandle&& other) noexcept;
    FolderHandle& operator=(FolderHandle&& other) noexcept;
    FolderHandle(const FolderHandle&) = delete;
    FolderHandle& operator=(const FolderHandle&) = delete;

    // Takes over an open folder descriptor.
    static FolderHandle adopt(int fd);

    bool isOpen() const { return fd_ >= 0; }
    int fd() const { return fd_; }

  private:
    int fd_ = -1;
};

enum class SubfolderOutcome { Opened, ThroughLink, Failed };

struct Subfolder {
    SubfolderOutcome outcome = SubfolderOutcome::Failed;
    FolderHandle folder;  // the last folder of the chain when Opened
};

// Opens the folders `names` one below the other beneath `base`, never following a symbolic link:
// a link anywhere on the way gives ThroughLink. With `create`, missing folders are made. With no
// names, `base` is opened again.
Subfolder openSubfolders(const FolderHandle& base, const std::vector<std::string>& names,
                         bool create);

}  // namespace zorvik::platform
