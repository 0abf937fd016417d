/*
 * Dispatches the main window's three print actions to print sessions over raw channels.
 * printSelectedFiles refuses when there is nothing to print or no printer is chosen. Otherwise it
 * takes a run lock on the folder and printer, then picks by view: distribution, purchase-order
 * group or standard run. The purchase-order and standard runs keep one session across their
 * passes. When the first pass completes after meeting a data file, the data-file passes follow on
 * that session, ending with the selected-files pass. Test labels and the control file each get a
 * session of their own, and the control file has its own channel and progress value.
 */
#include "session/print_dispatch.h"

#include "distribution/distribution_print.h"
#include "jobs/cp1252.h"
#include "orders/purchase_order_pass.h"
#include "orders/purchase_order_range.h"
#include "orders/selected_files_pass.h"
#include "platform/run_lock.h"
#include "print/control_file_print.h"
#include "print/job_queue.h"
#include "print/standard_run.h"

namespace zorvik {

LabelOptions labelOptionsOf(const MainState& state) {
    const PrintOptions& options = state.options;
    // The printer language comes from the control-file header, so these options follow the last
    // readControlFile.
    return {options.printOnly, options.quantityText, options.changeSensor,
            printerLanguageFromName(state.control.header.printerLanguage)};
}

namespace {

PrintSession jobFileSession(MainState& state, RawChannels& channels, Operator& op) {
    // The session gets the job-file list, summary and progress value so a run can update them; the
    // distribution and test runs pass null for the first two.
    return PrintSession(channels.jobFiles, op,
                        {&state.folder.jobFiles, &state.summary, &state.printProgress,
                         state.folder.current.string(), state.serverWait});
}

RunOutcome distributionRun(MainState& state, RawChannels& channels, Operator& op) {
    PrintSession session(
        channels.jobFiles, op,
        {nullptr, nullptr, &state.printProgress, state.folder.current.string(), state.serverWait});
    return printDistribution(state.distribution, state.summary, labelOptionsOf(state), session, op);
}

// The files still selected, data files or not, once a run has handed over at a data file.
RunOutcome selectedFilesPass(MainState& state, PrintSession& session, std::string labelTypeLoaded,
                             const BatchFileStarter& startBatchFile) {
    SelectedFilesPassJobs jobs(state.folder, state.control, state.options, labelOptionsOf(state),
                               std::move(labelTypeLoaded), SerialPortHandOff(startBatchFile));
    // Each data file named in firstRecordOf resumes at its stored record; the others start at 1.
    jobs.startFilesAt(state.firstRecordOf);
    return session.run(jobs);
}

RunOutcome purchaseOrderRun(MainState& state, RawChannels& channels, Operator& op,
                            const BatchFileStarter& startBatchFile) {
    JobFileRange range = chosenRange(state.orders);
    PrintSession session = jobFileSession(state, channels, op);
    PurchaseOrderRangeJobs group(state.folder, state.summary, state.control, state.options, range);
    RunOutcome outcome = session.run(group);
    // A pass that was stopped or refused, or a group with no data file, ends here; only a
    // completed pass that met a data file hands over to the data-file passes.
    if (outcome != RunOutcome::Completed || !group.metDataFile())
        return outcome;
    PurchaseOrderPassJobs dataFiles(state.folder.current, state.summary, group.filesLeft(),
                                    labelOptionsOf(state), group.labelTypeLoaded());
    outcome = session.run(dataFiles);
    if (outcome != RunOutcome::Completed)
        return outcome;
    return selectedFilesPass(state, session, dataFiles.labelTypeLoaded(), startBatchFile);
}

RunOutcome standardRun(MainState& state, RawChannels& channels, Operator& op,
                       const BatchFileStarter& startBatchFile) {
    StandardRunJobs jobs(state.folder, state.summary, state.control, state.options);
    PrintSession session = jobFileSession(state, channels, op);
    RunOutcome outcome = session.run(jobs);
    if (outcome != RunOutcome::Completed || !jobs.metDataFile())
        return outcome;
    return selectedFilesPass(state, session, jobs.labelTypeLoaded(), startBatchFile);
}

}  // namespace

RunOutcome printSelectedFiles(MainState& state, RawChannels& channels, Operator& op,
                              const BatchFileStarter& startBatchFile) {
    if (state.summary.empty() || !printerChosen(state.printers)) {
        op.showMessage(kNothingToPrint, MessageKind::Information);
        return RunOutcome::Refused;
    }
    // Two runs of one folder to one printer at once would print every label twice.
    platform::RunLock lock(state.folder.current, state.printers.chosenLabel);
    // A lock that could not be checked only warns; printing goes on.
    if (!lock.problem().empty()) {
        op.showMessage(lock.problem() + ". No se puede comprobar si otra impresión está enviando " +
                           "la carpeta " + textForDisplay(state.folder.current.string()) + ".",
                       MessageKind::Information);
    }
    // Only a lock held by another run asks the operator, and declining returns AnotherRun without
    // printing.
    if (lock.heldElsewhere() &&
        !op.confirm("Otra impresión está enviando la carpeta " +
                    textForDisplay(state.folder.current.string()) + " a la impresora " +
                    state.printers.chosenLabel + ". ¿Imprimir de todos modos?")) {
        return RunOutcome::AnotherRun;
    }
    // The distribution view takes precedence; the purchase-order box is read only outside it.
    if (state.mode == BrowsingMode::Distribution)
        return distributionRun(state, channels, op);
    if (state.orders.checked)
        return purchaseOrderRun(state, channels, op, startBatchFile);
    return standardRun(state, channels, op, startBatchFile);
}

RunOutcome printTestLabels(MainState& state, RawChannels& channels, Operator& op, TextTable table) {
    if (!printerChosen(state.printers)) {
        op.showMessage(kNothingToPrint, MessageKind::Information);
        return RunOutcome::Refused;
    }
    TestPrintJobs jobs(std::move(table));
    PrintSession session(
        channels.jobFiles, op,
        {nullptr, nullptr, &state.printProgress, state.folder.current.string(), state.serverWait});
    return session.run(jobs);
}

RunOutcome printControlFile(MainState& state, RawChannels& channels, Operator& op) {
    JobQueue jobs;
    jobs.add(controlFileJob(state.control, state.folder));
    // The window is told of the change once the job is built and before anything is sent.
    op.stateChanged();
    // The control file uses its own channel and the control panel's progress value, which leaves
    // the "Imprimir" bar alone.
    PrintSession session(channels.controlFile, op,
                         {nullptr, nullptr, &state.control.printProgress,
                          state.folder.current.string(), state.serverWait});
    return session.run(jobs);
}

}  // namespace zorvik
