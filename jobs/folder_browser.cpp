#include "jobs/folder_browser.h"

#include "jobs/file_mask.h"
#include "jobs/job_file.h"
#include "jobs/job_folder.h"
#include "jobs/run_time_error.h"
#include "platform/files.h"

namespace zorvik {
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kHeaderLines = 3;

void pointJobFileList(MainState& state) {
    state.jobFiles.folder = state.currentFolder;
    state.jobFiles.setNames(listJobFiles(state.currentFolder));
}

void returnToStandardMode(MainState& state) {
    ViewState& view = state.view;
    view.mode = BrowsingMode::Standard;
    view.distributionFileListEnabled = true;
    view.styleLabelVisible = false;
    view.purchaseOrderEnabled = true;
    view.byStoreChecked = false;
    view.byStoreVisible = false;
    view.byStyleChecked = false;
    view.byStyleVisible = false;
}

void enterDistributionView(MainState& state) {
    ViewState& view = state.view;
    view.mode = BrowsingMode::Distribution;
    view.styleLabelText = "ESTILO:";
    view.styleLabelVisible = true;
    view.purchaseOrderEnabled = false;
    state.summary.clear();
    state.controlWidgetsVisible = true;
}

// Appends the summary line of every selected job file; sorts what was built even when a file
// stops the loop.
void buildSummaryLines(MainState& state) {
    struct SortOnExit {
        SummaryList& list;
        ~SortOnExit() { list.sort(); }
    } sortOnExit{state.summary};
    const JobFileList& files = state.jobFiles;
    for (std::size_t i = 0; i < files.names.size(); ++i) {
        if (!files.selected[i])
            continue;
        const std::string& name = files.names[i];
        Lines head = readFirstLines(state.currentFolder / name, kHeaderLines);
        state.summary.append({buildSummaryLine(head, name), name});
    }
}

// Reads the control file into the header panel. Returns true when the folder belongs to the
// distribution customer.
bool readControlFile(MainState& state) {
    state.controlWidgetsVisible = true;
    state.controlFilePath = state.currentFolder / lineAt(state.controlFiles.names, 0);
    state.controlFileLines = readLines(state.controlFilePath);
    fillHeaderPanel(state.controlFileLines, state.header);
    return state.header.supplier == kDistributionSupplier;
}

}  // namespace

bool pointFileList(FolderFileList& list, const fs::path& folder, std::string_view mask) {
    if (folder.empty() || folder == list.folder)
        return false;
    list.folder = folder;
    list.names = listFolderFiles(folder, mask);
    return true;
}

bool openFolder(MainState& state, const fs::path& folder) {
    std::error_code error;
    fs::path target = fs::weakly_canonical(fs::absolute(folder, error), error);
    if (error || !platform::setWorkingFolder(target))
        return false;
    state.currentFolder = target;
    pointJobFileList(state);
    refreshSummary(state);  // nothing is selected after a re-read: this cannot fail
    state.summary.clear();
    state.controlFileLines.clear();
    if (pointFileList(state.archives, target, kArchiveMask))
        refreshControlFileList(state);
    pointFileList(state.distributionFiles, target, kJobFileMask);
    state.archiveProgress = 0;
    returnToStandardMode(state);
    state.summary.clear();
    return true;
}

void refreshSummary(MainState& state) {
    if (pointFileList(state.controlFiles, state.currentFolder, kControlFileMask)) {
        refreshControlFileList(state);
    }
    state.summary.clear();
    buildSummaryLines(state);
    if (state.jobFiles.anySelected()) {
        if (readControlFile(state)) {
            enterDistributionView(state);
            return;
        }
    } else {
        state.header.clear();
        state.controlWidgetsVisible = false;
    }
    state.headerProgress = 0;
    state.printProgress = 0;
}

void refreshControlFileList(MainState& state) {
    pointFileList(state.controlFiles, state.currentFolder, kControlFileMask);
    state.expansionEnabled = !state.archives.names.empty();
}

void resetPurchaseOrderView(MainState& state) {
    if (!state.jobFiles.names.empty())
        return;
    if (state.view.mode == BrowsingMode::PurchaseOrder)
        state.view.mode = BrowsingMode::Standard;
    state.view.purchaseOrderChecked = false;
    state.view.styleLabelVisible = false;
}

}  // namespace zorvik
