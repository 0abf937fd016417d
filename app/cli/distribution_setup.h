#pragma once

#include <optional>
#include <string>

#include "jobs/operator.h"
#include "session/main_state.h"

namespace zorvik::cli {

// Opens DIR, selects FILE as the operator's click in the job-file list would, which turns a
// folder of the distribution customer into the distribution view, and loads FILE there as a
// click in its file list does. Returns the exit code when that fails, after saying why.
std::optional<int> openDistributionFile(MainState& state, std::string_view command,
                                        const std::string& folder, const std::string& file,
                                        Operator& op);

}  // namespace zorvik::cli
