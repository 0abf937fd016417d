#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

// Orders names as the platform's file lists do: ascending, ignoring case, ties by bytes.
bool lessIgnoringCase(std::string_view a, std::string_view b);

// The regular files of `folder` whose names match `maskText`, in name order; hidden files (names
// that begin with ".") are left out.
std::vector<std::string> listFolderFiles(const std::filesystem::path& folder,
                                         std::string_view maskText);

// The visible regular files of one folder, read from it once and then picked by as many masks
// as asked (opening a folder fills its job, control-file and archive lists).
class FolderListing {
  public:
    explicit FolderListing(std::filesystem::path folder) : folder_(std::move(folder)) {}

    const std::filesystem::path& folder() const { return folder_; }
    // What listFolderFiles gives for this folder and mask.
    std::vector<std::string> matching(std::string_view maskText);

  private:
    std::filesystem::path folder_;
    std::optional<std::vector<std::string>> names_;  // sorted, once read
};

std::vector<std::string> listJobFiles(const std::filesystem::path& folder);
std::vector<std::string> listControlFiles(const std::filesystem::path& folder);
std::vector<std::string> listArchives(const std::filesystem::path& folder);

}  // namespace zorvik
