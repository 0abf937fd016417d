#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "jobs/control_file.h"
#include "jobs/folder_files.h"
#include "jobs/summary_list.h"

namespace zorvik {

// Makes `folder` the current folder (and the process's working folder) and re-reads its file
// lists; nothing is selected afterwards. Returns false, changing nothing, when the folder cannot
// be entered; throws RunTimeError, changing nothing, when it can be entered but not read.
bool enterFolder(FolderFiles& files, const std::filesystem::path& folder);

// Points a file list at `folder` under `mask`: re-reads it when the folder differs. Returns
// whether it was re-read.
bool pointFileList(FolderFileList& list, const std::filesystem::path& folder,
                   std::string_view mask);

// The control-file list follows the current folder; the archive expansion is enabled while the
// folder holds archives.
void refreshControlFileList(FolderFiles& files);

// The summary entry of the job file `name` of the current folder, from its first three lines.
// Throws RunTimeError for an unreadable or short file.
SummaryEntry summaryEntryOf(const FolderFiles& files, const std::string& name);

// Rebuilds the summary list from the selected job files. Throws RunTimeError for an unreadable or
// short file; the summary lines built before it stay, sorted.
void buildSummary(SummaryList& summary, const FolderFiles& files);

// Reads the folder's control file into the header panel. Throws RunTimeError for a missing,
// unreadable or short control file.
void readControlFile(ControlFileView& control, const FolderFiles& files);

}  // namespace zorvik
