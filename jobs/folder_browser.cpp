/*
 * Moves the browser into a folder and rebuilds its lists. enterFolder resolves and checks the
 * folder, switches the working folder, then takes one listing and filters the job files, control
 * files and archives out of it. buildSummary and readControlFile then read the files those lists
 * name, each wrapped in aboutFile with the file's name. The internal pointFileList reuses a
 * listing already taken, while the public one takes a fresh listing.
 */
#include "jobs/folder_browser.h"

#include "jobs/cp1252.h"
#include "jobs/file_mask.h"
#include "jobs/job_file.h"
#include "jobs/job_folder.h"
#include "jobs/run_time_error.h"
#include "platform/files.h"

namespace zorvik {
namespace fs = std::filesystem;

namespace {
// The summary line needs only the first three lines of a job file.
constexpr std::size_t kHeaderLines = 3;

// Leaves the list as it is when the listing has no folder or when the list already points at that
// folder.
bool pointFileList(FolderFileList& list, FolderListing& listing, std::string_view mask) {
    if (listing.folder().empty() || listing.folder() == list.folder)
        return false;
    list.folder = listing.folder();
    list.names = listing.matching(mask);
    return true;
}

}  // namespace

bool pointFileList(FolderFileList& list, const fs::path& folder, std::string_view mask) {
    FolderListing listing(folder);
    return pointFileList(list, listing, mask);
}

bool enterFolder(FolderFiles& files, const fs::path& folder) {
    std::error_code error;
    fs::path target = fs::weakly_canonical(fs::absolute(folder, error), error);
    // Any error, or a target that is not a directory, returns false before files is touched.
    if (error || !fs::is_directory(target, error))
        return false;
    // A folder that can be entered but not read would show as empty: say so instead.
    if (std::optional<std::string> problem = platform::folderListingProblem(target))
        throw RunTimeError("No se puede leer la carpeta " + textForDisplay(target.string()) + ": " +
                           *problem);
    // The readability check comes before this, so a throw leaves both the working folder and files
    // unchanged.
    if (!platform::setWorkingFolder(target))
        return false;
    // From here on files changes. setNames gives the job list fresh names and clears its
    // selection.
    files.current = target;
    files.jobFiles.folder = target;
    FolderListing listing(target);
    files.jobFiles.setNames(listing.matching(kJobFileMask));
    pointFileList(files.controlFiles, listing, kControlFileMask);
    pointFileList(files.archives, listing, kArchiveMask);
    // If the listing reported this folder, the control list already points at it and is not
    // re-read. The call still sets expansionEnabled from the archive names.
    refreshControlFileList(files);
    files.archiveProgress = 0;
    return true;
}

void refreshControlFileList(FolderFiles& files) {
    pointFileList(files.controlFiles, files.current, kControlFileMask);
    files.expansionEnabled = !files.archives.names.empty();
}

SummaryEntry summaryEntryOf(const FolderFiles& files, const std::string& name) {
    Lines head = readFirstLines(files.current / name, kHeaderLines);
    return {buildSummaryLine(head, name), name};
}

void buildSummary(SummaryList& summary, const FolderFiles& files) {
    // What was built is sorted even when a file stops the loop.
    struct SortOnExit {
        SummaryList& list;
        // The destructor also runs during unwinding, so entries appended before a throwing file
        // still get sorted.
        ~SortOnExit() { list.sort(); }
    } sortOnExit{summary};
    summary.clear();
    const JobFileList& jobs = files.jobFiles;
    for (std::size_t i = 0; i < jobs.names.size(); ++i) {
        // selected is index-aligned with names, because setNames sizes it to match.
        if (!jobs.selected[i])
            continue;
        const std::string& name = jobs.names[i];
        summary.append(aboutFile(name, [&] { return summaryEntryOf(files, name); }));
    }
}

void readControlFile(ControlFileView& control, const FolderFiles& files) {
    // The widgets are shown before the path lookup, so they stay visible even when the folder has
    // no control file and the lookup throws.
    control.widgetsVisible = true;
    control.path = controlFilePath(files);
    aboutFile(control.path.filename().string(), [&] {
        // The lines are stored before the header is filled, so a short file keeps its lines and
        // leaves the header partly filled.
        control.lines = readLines(control.path);
        fillHeaderPanel(control.lines, control.header);
    });
}

}  // namespace zorvik
