#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>

#include "jobs/operator.h"
#include "jobs/taken_job.h"
#include "session/main_state.h"

namespace zorvik::cli {

// The account that `print --rest` reads: a plain print run of a folder on a printer notes what it
// is to send when it starts, and what it left unsent when it ends (files still selected, and the
// first record that did not go of a data file cut short).
class RestAccount {
  public:
    RestAccount(std::string folder, std::string printer);

    // For --rest: selects what the last run left; the exit code when there is nothing to send
    // (0, "nada pendiente") or the last run left no account (1).
    std::optional<int> selectTheRest(MainState& state, Operator& op) const;
    void runStarts(const MainState& state) const;
    void jobTaken(const TakenJob& job);
    // Notes what is left; when something is, says on stderr how to send it.
    void runEnded(const MainState& state, Operator& op, const std::string& folderArgument) const;

  private:
    std::string folder_;
    std::string printer_;
    std::map<std::string, std::size_t> lastRecordTaken_;
};

}  // namespace zorvik::cli
