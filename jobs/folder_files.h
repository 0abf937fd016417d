#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace zorvik {

// A list of file names of one folder, read under one mask.
struct FolderFileList {
    std::filesystem::path folder;
    std::vector<std::string> names;
};

// The job-file list with its multiple selection.
struct JobFileList : FolderFileList {
    std::vector<bool> selected;

    bool anySelected() const;
    void setNames(std::vector<std::string> newNames);
    // Unselects the file of that name, if the list holds it.
    void unselect(const std::string& name);
    std::vector<std::string> selectedNames() const;

  private:
    // A run unselects its files in list order: the next one is looked for from the last one on,
    // so that a run of thousands of files does not search the list from its top for each.
    std::size_t lastUnselected_ = 0;
};

// The folder that the browser shows and the files listed from it.
struct FolderFiles {
    std::filesystem::path current;  // the folder caption; also the working folder
    // The folder that each volume was left in through the drive box, by mount point.
    std::map<std::filesystem::path, std::filesystem::path> volumeFolders;
    JobFileList jobFiles;
    FolderFileList controlFiles;
    FolderFileList archives;
    bool expansionEnabled = false;  // the archive button and its progress bar
    int archiveProgress = 0;        // the progress bar of the archive expansion
};

}  // namespace zorvik
