#pragma once

#include <filesystem>
#include <vector>

namespace zorvik {

// The mount point that holds `folder`: the longest of `mountPoints` that contains it ("" when
// none does).
std::filesystem::path volumeOf(const std::filesystem::path& folder,
                               const std::vector<std::filesystem::path>& mountPoints);

}  // namespace zorvik
