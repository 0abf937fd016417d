/*
 * Moves the main window's state between folders, drives and browsing modes. openFolder enters a
 * folder, clears every panel that described the old one and falls back to the standard mode.
 * changeDrive builds on openFolder: it prefers the folder remembered for the target volume and
 * remembers the folder it leaves. refreshSummary rebuilds the summary from the selected job files
 * and switches to the distribution view when the control file names the distribution supplier.
 * resetPurchaseOrderView acts only while the job-file list is empty.
 */
#include "session/browsing.h"

#include "distribution/view_states.h"
#include "jobs/drive_change.h"
#include "jobs/folder_browser.h"
#include "platform/volumes.h"
#include "tools/archive_program.h"

namespace zorvik {
namespace fs = std::filesystem;

namespace {

// The purchase orders of the folder left behind, and the group chosen among them, mean nothing
// in the next one: a print there must not take a range of files of another folder.
void returnToStandardMode(MainState& state) {
    state.mode = BrowsingMode::Standard;
    state.orders.enabled = true;
    state.orders.entries.clear();
    // Choosing no order right after emptying the entries leaves no chosen group pointing at a row
    // that is gone.
    choosePurchaseOrder(state.orders, std::nullopt);
    closeDistributionView(state.distribution);
}

}  // namespace

void enterDistributionView(MainState& state) {
    state.mode = BrowsingMode::Distribution;
    state.orders.enabled = false;
    openDistributionView(state.distribution);
    state.summary.clear();
    // Both callers in this document read the control file before coming here, so the widgets shown
    // hold that file's header.
    state.control.widgetsVisible = true;
}

bool openFolder(MainState& state, const fs::path& folder) {
    // A failed enterFolder returns before anything is cleared, so the state still describes the
    // folder that was open.
    if (!enterFolder(state.folder, folder))
        return false;
    removeAbandonedExpansionFiles(state.folder.current);
    state.summary.clear();
    state.control.header.clear();
    state.control.lines.clear();
    state.control.widgetsVisible = false;
    // Both progress values go back to zero because they belong to the folder left behind.
    state.control.printProgress = 0;
    state.printProgress = 0;
    // The distribution view lists the same job files, re-read also when the folder is the same.
    state.distribution.files.folder = state.folder.current;
    state.distribution.files.names = state.folder.jobFiles.names;
    // This also runs when the folder was in the distribution view, so opening any folder leaves
    // that view.
    returnToStandardMode(state);
    return true;
}

void refreshSummary(MainState& state) {
    refreshControlFileList(state.folder);
    buildSummary(state.summary, state.folder);
    // With no job file selected there is no header to show, so it is cleared and the widgets are
    // hidden.
    if (state.folder.jobFiles.anySelected()) {
        readControlFile(state.control, state.folder);
        if (state.control.header.supplier == kDistributionSupplier) {
            enterDistributionView(state);
            // The early return leaves both progress values as they were once the distribution view
            // opens.
            return;
        }
    } else {
        state.control.header.clear();
        state.control.widgetsVisible = false;
    }
    state.control.printProgress = 0;
    state.printProgress = 0;
}

void resetPurchaseOrderView(MainState& state) {
    if (!state.folder.jobFiles.names.empty())
        return;
    if (state.mode == BrowsingMode::PurchaseOrder)
        state.mode = BrowsingMode::Standard;
    state.orders.checked = false;
    state.distribution.styleLabelVisible = false;
}

bool changeDrive(MainState& state, const fs::path& volume,
                 const std::vector<fs::path>& mountPoints) {
    if (volume.empty() || !platform::isVolumeReady(volume))
        return false;
    fs::path currentVolume = volumeOf(state.folder.current, mountPoints);
    // Picking the volume already shown changes nothing, so its remembered folder is not
    // overwritten.
    if (currentVolume == volume)
        return false;
    fs::path left = state.folder.current;
    auto& remembered = state.folder.volumeFolders;
    auto found = remembered.find(volume);
    // A remembered folder that can no longer be entered is not fatal: the volume path itself is
    // opened next.
    bool moved = found != remembered.end() && openFolder(state, found->second);
    if (!moved)
        moved = openFolder(state, volume);
    // The folder left is stored under the volume found before the move; an empty currentVolume,
    // meaning a folder on no listed mount point, is not remembered.
    if (moved && !currentVolume.empty())
        remembered[currentVolume] = left;
    return moved;
}

}  // namespace zorvik
