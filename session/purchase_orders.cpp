/*
 * Handles the purchase-order box and the purchase-order list. Ticking the box rereads the control
 * file, then either opens the distribution view or scans every job file's head into
 * state.orders.entries. ScanInProgress keeps the box disabled and shows a wait status for the
 * length of the scan, and restores both on any exit, including a throw. Clicking a row chooses its
 * group and fills the summary with the lines of its files from first to last index.
 */
#include "session/purchase_orders.h"

#include "jobs/folder_browser.h"
#include "jobs/job_folder.h"
#include "jobs/run_time_error.h"
#include "orders/distribution_marker.h"
#include "session/browsing.h"

namespace zorvik {

namespace {

void readHeaderPanel(MainState& state) {
    // The control-file list is re-listed before reading, so the read sees the folder as it is now.
    state.folder.controlFiles.names = listControlFiles(state.folder.current);
    readControlFile(state.control, state.folder);
}

void showJobFileList(MainState& state) {
    state.mode = BrowsingMode::Standard;
    if (state.options.changeSensor) {
        state.options.changeSensor = false;
        printOnlyClicked(state.options);
    }
}

// The box stays disabled, and the operator is told to wait, while the folder is scanned.
class ScanInProgress {
  public:
    ScanInProgress(MainState& state, Operator& op) : state_(state), op_(op) {
        state_.orders.enabled = false;
        op_.showStatus(kScanningForOrders);
        op_.stateChanged();
    }
    ~ScanInProgress() {
        state_.orders.enabled = true;
        op_.showStatus("");
    }
    ScanInProgress(const ScanInProgress&) = delete;
    ScanInProgress& operator=(const ScanInProgress&) = delete;

  private:
    MainState& state_;
    Operator& op_;
};

void showPurchaseOrderList(MainState& state, Operator& op) {
    ScanInProgress scan(state, op);
    state.mode = BrowsingMode::PurchaseOrder;
    state.summary.clear();
    choosePurchaseOrder(state.orders, std::nullopt);
    const JobFileList& jobFiles = state.folder.jobFiles;
    scanPurchaseOrders(jobFiles.names.size(),
                       folderHeadReader(state.folder.current, jobFiles.names),
                       state.orders.entries);
}

}  // namespace

void purchaseOrderBoxClicked(MainState& state, bool checked, Operator& op) {
    state.orders.checked = checked;
    readHeaderPanel(state);
    if (hasDistributionMarker(state.control.lines)) {
        enterDistributionView(state);
        // The box is set to unticked after the view opens, so it ends unticked even when the
        // operator ticked it.
        state.orders.checked = false;
        return;
    }
    if (checked) {
        showPurchaseOrderList(state, op);
    } else {
        showJobFileList(state);
    }
}

void purchaseOrderClicked(MainState& state, std::optional<std::size_t> row) {
    readHeaderPanel(state);
    state.summary.clear();
    state.printProgress = 0;
    choosePurchaseOrder(state.orders, row);
    if (!row)
        return;
    JobFileRange group = chosenRange(state.orders);
    // The range is inclusive: first 2 and last 4 read three files, at indices 2, 3 and 4.
    for (std::size_t index = group.first; index <= group.last; ++index) {
        const std::string& name = lineAt(state.folder.jobFiles.names, index);
        state.summary.insert(aboutFile(name, [&] { return summaryEntryOf(state.folder, name); }));
    }
}

}  // namespace zorvik
