#pragma once

#include <filesystem>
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

std::vector<std::string> listJobFiles(const std::filesystem::path& folder);
std::vector<std::string> listControlFiles(const std::filesystem::path& folder);
std::vector<std::string> listArchives(const std::filesystem::path& folder);

}  // namespace zorvik
