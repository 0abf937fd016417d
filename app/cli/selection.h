#pragma once

#include <string>
#include <vector>

#include "jobs/main_state.h"

namespace zorvik::cli {

// Selects the named job files of the current folder (every job file when `names` is empty).
// A name is matched exactly, else ignoring case. Returns a usage problem, or "" when all were
// found.
std::string selectJobFiles(MainState& state, const std::vector<std::string>& names);

}  // namespace zorvik::cli
