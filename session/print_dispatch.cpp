#include "session/print_dispatch.h"

#include "distribution/distribution_print.h"
#include "jobs/cp1252.h"
#include "platform/run_lock.h"
#include "print/control_file_print.h"
#include "print/job_queue.h"
#include "print/standard_run.h"

namespace zorvik {

namespace {

std::string dataFileMessage(const std::string& fileName) {
    return "El archivo " + textForDisplay(fileName) +
           " contiene datos por registro y esta versión aún no los imprime. "
           "Quedan seleccionados ese archivo y los siguientes.";
}

RunOutcome refuseInThisView(Operator& op) {
    op.showMessage("Esta vista aún no imprime: vuelva a la lista de archivos para imprimir.",
                   MessageKind::Information);
    return RunOutcome::Refused;
}

LabelOptions labelOptionsOf(const MainState& state) {
    const PrintOptions& options = state.options;
    return {options.printOnly, options.quantityText, options.changeSensor,
            printerLanguageFromName(state.control.header.printerLanguage)};
}

RunOutcome distributionRun(MainState& state, RawChannels& channels, Operator& op) {
    PrintSession session(channels.RAWPrinter1, op,
                         {nullptr, nullptr, &state.printProgress, state.folder.current.string()});
    return printDistribution(state.distribution, state.summary, labelOptionsOf(state), session, op);
}

RunOutcome standardRun(MainState& state, RawChannels& channels, Operator& op) {
    StandardRunJobs jobs(state.folder, state.summary, state.control, state.options);
    PrintSession session(channels.RAWPrinter1, op,
                         {&state.folder.jobFiles, &state.summary, &state.printProgress,
                          state.folder.current.string()});
    RunOutcome outcome = session.run(jobs);
    if (outcome == RunOutcome::Completed && jobs.metDataFile()) {
        op.showMessage(dataFileMessage(state.summary.front().fileName), MessageKind::Information);
        return RunOutcome::StoppedAtData;
    }
    return outcome;
}

}  // namespace

RunOutcome printSelectedFiles(MainState& state, RawChannels& channels, Operator& op) {
    if (state.summary.empty() || !printerChosen(state.printers)) {
        op.showMessage(kNothingToPrint, MessageKind::Information);
        return RunOutcome::Refused;
    }
    // Two runs of one folder to one printer at once would print every label twice.
    platform::RunLock lock(state.folder.current, state.printers.chosenLabel);
    if (!lock.held() &&
        !op.confirm("Otra impresión está enviando la carpeta " +
                    textForDisplay(state.folder.current.string()) + " a la impresora " +
                    state.printers.chosenLabel + ". ¿Imprimir de todos modos?")) {
        return RunOutcome::AnotherRun;
    }
    if (state.mode == BrowsingMode::Distribution)
        return distributionRun(state, channels, op);
    if (state.orders.checked)
        return refuseInThisView(op);
    return standardRun(state, channels, op);
}

RunOutcome printTestLabels(MainState& state, RawChannels& channels, Operator& op, TextTable table) {
    if (!printerChosen(state.printers)) {
        op.showMessage(kNothingToPrint, MessageKind::Information);
        return RunOutcome::Refused;
    }
    TestPrintJobs jobs(std::move(table));
    PrintSession session(channels.RAWPrinter1, op,
                         {nullptr, nullptr, &state.printProgress, state.folder.current.string()});
    return session.run(jobs);
}

RunOutcome printControlFile(MainState& state, RawChannels& channels, Operator& op) {
    JobQueue jobs;
    jobs.add(controlFileJob(state.control, state.folder));
    op.stateChanged();
    PrintSession session(
        channels.RAWPrinter2, op,
        {nullptr, nullptr, &state.control.printProgress, state.folder.current.string()});
    return session.run(jobs);
}

}  // namespace zorvik
