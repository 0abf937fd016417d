#pragma once

#include <filesystem>

#include "jobs/main_state.h"

namespace zorvik {

// Makes `folder` the current folder (and the process's working folder), re-reads the file
// lists, clears the summary and returns to the standard browsing mode. Returns false, changing
// nothing, when the folder cannot be entered.
bool openFolder(MainState& state, const std::filesystem::path& folder);

// Rebuilds the summary list from the selected job files and refreshes the header panel from the
// control file. Throws RunTimeError for an unreadable or short file; the summary lines built
// before it stay, sorted.
void refreshSummary(MainState& state);

// The control-file list follows the current folder; the archive expansion is enabled while the
// folder holds archives.
void refreshControlFileList(MainState& state);

// A click in the folder list while the job-file list is empty leaves the purchase-order view.
void resetPurchaseOrderView(MainState& state);

// Points a file list at `folder` under `mask`: re-reads it when the folder differs. Returns
// whether it was re-read.
bool pointFileList(FolderFileList& list, const std::filesystem::path& folder,
                   std::string_view mask);

}  // namespace zorvik
