/*
 * Sets the distribution view's flags for its states: opened on a folder, closed, browsing, and the
 * two print modes. Both box handlers share printBoxClicked, which refuses a tick, leaves print
 * mode or enters it. Entering hides the other box and selects every file, and the style handler
 * then also replaces the element list. These functions write the view and summary fields directly
 * and keep no state of their own.
 */
#include "distribution/view_states.h"

namespace zorvik {

namespace {

// A print box: its check mark and whether it shows.
struct PrintBox {
    // References into the view, so assigning through a PrintBox changes the view's own flags.
    bool& checked;
    bool& visible;
};

// Enters or leaves the print mode of `box` as its check mark says; returns whether it entered.
// Ticked with nothing loaded, the box unticks itself and nothing else changes.
bool printBoxClicked(DistributionView& view, SummaryList& summary, Operator& op, PrintBox box,
                     PrintBox other, const char* summaryLine) {
    // Checked first, so a view with no elements never reaches selectAll; the tick is undone and
    // false is returned.
    if (box.checked && view.elements.empty()) {
        box.checked = false;
        op.showMessage(kLoadAFileFirst, MessageKind::Information);
        return false;
    }
    if (!box.checked) {
        leavePrintMode(view, summary);
        return false;
    }
    // Entering one mode unticks and hides the other box, so the two print modes are never both
    // ticked.
    other.checked = false;
    other.visible = false;
    view.styleLabelVisible = false;
    summary.clear();
    summary.insert({summaryLine, ""});
    view.multipleSelection = true;
    view.selectAll();
    view.fileListEnabled = false;
    return true;
}

}  // namespace

void openDistributionView(DistributionView& view) {
    view.multipleSelection = false;
    view.fileListEnabled = true;
    view.selectOnly(std::nullopt);
    view.forgetLoadedFile();
    view.styleLabelText = kStyleLabelAtRest;
    view.styleLabelVisible = true;
}

void closeDistributionView(DistributionView& view) {
    view.fileListEnabled = true;
    view.styleLabelVisible = false;
    view.forgetLoadedFile();
    view.byStoreChecked = false;
    view.byStoreVisible = false;
    view.byStyleChecked = false;
    view.byStyleVisible = false;
}

void storeBoxClicked(DistributionView& view, SummaryList& summary, Operator& op) {
    printBoxClicked(view, summary, op, {view.byStoreChecked, view.byStoreVisible},
                    {view.byStyleChecked, view.byStyleVisible}, kByStoreSummaryLine);
}

void styleBoxClicked(DistributionView& view, SummaryList& summary, Operator& op) {
    if (printBoxClicked(view, summary, op, {view.byStyleChecked, view.byStyleVisible},
                        {view.byStoreChecked, view.byStoreVisible}, kByStyleSummaryLine)) {
        // Runs only when printBoxClicked returned true, so a refused or unticked click keeps the
        // current elements.
        view.elements = ElementList(Lines{view.styleLabelText});
        view.chosenElement.reset();
    }
}

void leavePrintMode(DistributionView& view, SummaryList& summary) {
    view.byStoreChecked = false;
    view.byStoreVisible = true;
    view.byStyleChecked = false;
    view.byStyleVisible = true;
    view.styleLabelText = kStyleLabelAtRest;
    view.styleLabelVisible = true;
    summary.clear();
    view.multipleSelection = false;
    view.selectOnly(std::nullopt);
    view.fileListEnabled = true;
    view.forgetLoadedFile();
}

}  // namespace zorvik
