#pragma once

#include <filesystem>
#include <vector>

#include "jobs/main_state.h"

namespace zorvik {

// The mount point that holds `folder`: the longest of `mountPoints` that contains it ("" when
// none does).
std::filesystem::path volumeOf(const std::filesystem::path& folder,
                               const std::vector<std::filesystem::path>& mountPoints);

// The drive box picked `volume`. When the volume is ready and is not the current folder's own,
// the folder browser moves to the folder that the volume was last left in (its mount point the
// first time) and the folder left behind is remembered for its own volume. Otherwise nothing
// changes. Returns whether the current folder changed.
bool changeDrive(MainState& state, const std::filesystem::path& volume,
                 const std::vector<std::filesystem::path>& mountPoints);

}  // namespace zorvik
