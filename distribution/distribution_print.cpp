/*
 * Sends the distribution view's print through one of three job sources: store, style or element.
 * Each walks the selected file names and runs through the PrintSession. The style mode is checked
 * first and needs no chosen element. The other two need a record from chosenRecord, and only a
 * completed store print changes the view afterwards.
 */
#include "distribution/distribution_print.h"

#include "distribution/element_print.h"
#include "distribution/store_label.h"
#include "distribution/store_print.h"
#include "distribution/style_print.h"
#include "distribution/style_selection.h"
#include "distribution/view_states.h"

namespace zorvik {

namespace {

// Valid elements run from 1 to recordCount, and a table without field codes has nothing to fill.
// For example, chosenElement 3 with recordCount 2 gives nullopt.
std::optional<std::size_t> chosenRecord(const DistributionView& view) {
    std::optional<std::size_t> element = view.chosenElement;
    if (!element || *element < 1 || *element > view.table.recordCount ||
        view.table.fieldCodes.empty())
        return std::nullopt;
    return element;
}

FileWalk selectedFiles(const DistributionView& view) {
    return FileWalk(view.files.folder, view.selectedNames());
}

// An empty summary gives an empty title line instead of reading front() of an empty list.
std::string firstSummaryLine(const SummaryList& summary) {
    return summary.empty() ? std::string() : summary.front().line;
}

RunOutcome storePrint(DistributionView& view, SummaryList& summary, const LabelOptions& options,
                      PrintSession& session, std::size_t record) {
    StorePrintJobs jobs(selectedFiles(view), std::string(view.table.value(kStoreField, record)),
                        firstSummaryLine(summary), options);
    RunOutcome outcome = session.run(jobs);
    // Any other outcome leaves the mode and the selection as they were; only completion goes back
    // to browsing with file 0 selected.
    if (outcome == RunOutcome::Completed) {
        leavePrintMode(view, summary);
        view.selectOnly(0);
    }
    return outcome;
}

RunOutcome stylePrint(DistributionView& view, const LabelOptions& options, PrintSession& session) {
    selectStyleFiles(view);
    StylePrintJobs jobs(selectedFiles(view), options);
    return session.run(jobs);
}

RunOutcome elementPrint(const DistributionView& view, const SummaryList& summary,
                        const LabelOptions& options, PrintSession& session, std::size_t record) {
    ElementPrintJobs jobs(selectedFiles(view), view.table, record, firstSummaryLine(summary),
                          options);
    return session.run(jobs);
}

}  // namespace

RunOutcome printDistribution(DistributionView& view, SummaryList& summary,
                             const LabelOptions& options, PrintSession& session, Operator& op) {
    // A ticked store box wins: with both boxes visible and ticked, the store print runs.
    bool byStore = view.byStoreVisible && view.byStoreChecked;
    if (!byStore && view.byStyleVisible && view.byStyleChecked)
        return stylePrint(view, options, session);
    std::optional<std::size_t> record = chosenRecord(view);
    if (!record) {
        op.showMessage(kLoadAFileFirst, MessageKind::Information);
        return RunOutcome::Refused;
    }
    if (byStore)
        return storePrint(view, summary, options, session, *record);
    return elementPrint(view, summary, options, session, *record);
}

}  // namespace zorvik
