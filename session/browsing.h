#pragma once

#include <filesystem>
#include <vector>

#include "session/main_state.h"

namespace zorvik {

// Makes `folder` the current folder (and the process's working folder), re-reads the file
// lists, clears the summary and returns to the standard browsing mode. Returns false, changing
// nothing, when the folder cannot be entered.
bool openFolder(MainState& state, const std::filesystem::path& folder);

// Rebuilds the summary list from the selected job files and refreshes the header panel from the
// control file; a folder of the distribution customer switches to the distribution view. Throws
// RunTimeError for an unreadable or short file; the summary lines built before it stay, sorted.
void refreshSummary(MainState& state);

// The distribution view, as a folder of the distribution customer opens it: the purchase-order
// box disabled, the summary list empty, the control-file widgets shown.
void enterDistributionView(MainState& state);

// A click in the folder list while the job-file list is empty leaves the purchase-order view.
void resetPurchaseOrderView(MainState& state);

// The drive box picked `volume`. When the volume is ready and is not the current folder's own,
// the folder browser moves to the folder that the volume was last left in (its mount point the
// first time) and the folder left behind is remembered for its own volume. Otherwise nothing
// changes. Returns whether the current folder changed.
bool changeDrive(MainState& state, const std::filesystem::path& volume,
                 const std::vector<std::filesystem::path>& mountPoints);

}  // namespace zorvik
