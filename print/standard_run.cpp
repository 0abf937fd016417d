// "Imprimir": the standard run over the selected job files.
#include <algorithm>

#include "jobs/control_file.h"
#include "jobs/cp1252.h"
#include "jobs/job_file.h"
#include "jobs/line_commands.h"
#include "jobs/quantity_rules.h"
#include "jobs/run_time_error.h"
#include "platform/pause.h"
#include "print/job_sender.h"
#include "print/output_lines.h"
#include "print/print_run.h"
#include "print/work_files.h"

namespace zorvik {

namespace {

constexpr int kPauseAfterJobMs = 5;
constexpr const char* kNothingToPrint =
    "No hay Archivos para Impresión o bien no se ha Seleccionado una Impresora";
constexpr const char* kLabelChange = "Se Detecta Cambio de Etiqueta a ";
constexpr const char* kTitlePrefix = "Archivo Seleccionado ";

char labelTypeOf(const SummaryEntry& entry) {
    return entry.line.empty() ? ' ' : entry.line[0];
}

// Three or more lines to go, and the next file takes other labels than this one.
bool labelChangeAhead(const SummaryList& summary) {
    return summary.size() >= 3 && labelTypeOf(summary[1]) != labelTypeOf(summary[0]);
}

// The job lines of the first summary entry, as they go to the printer, after the work files
// have been written. Returns nullopt for a data file.
std::optional<Lines> prepareOutput(const MainState& state, const SummaryEntry& entry) {
    Lines job = readLines(state.currentFolder / entry.fileName);
    const PrintOptions& options = state.options;
    if (options.printAll) {
        if (isDataFile(job))
            return std::nullopt;
        Lines output = buildOutputLines(job, options.changeSensor);
        applyBlankLineMarker(output);
        writeWorkFile(kListFile, {});
        writeWorkFile(kList2File, output);
        writeWorkFile(kList3File, sendList(output));
        return output;
    }
    Lines control = readLines(state.currentFolder / lineAt(state.controlFiles.names, 0));
    if (isDataFile(job))
        return std::nullopt;
    PrinterLanguage language = printerLanguageFromName(state.header.printerLanguage);
    bool needsControlPrefix = !quantityPrefix(language) || language == PrinterLanguage::Sato;
    std::string controlPrefix = needsControlPrefix ? lineAt(control, 9) : std::string();
    applyContainedTextQuantityRule(job, language, options.quantityText, controlPrefix);
    Lines output = buildOutputLines(job, options.changeSensor);
    applyBlankLineMarker(output);
    writeWorkFile(kListFile, output);
    return output;
}

void unselectFile(JobFileList& files, const std::string& name) {
    auto found = std::find(files.names.begin(), files.names.end(), name);
    if (found != files.names.end())
        files.selected[found - files.names.begin()] = false;
}

std::string dataFileMessage(const std::string& fileName) {
    return "El archivo " + cp1252ToUtf8(fileName) +
           " contiene datos por registro y esta versión aún no los imprime. "
           "Quedan seleccionados ese archivo y los siguientes.";
}

RunOutcome refuseInThisView(Operator& op) {
    op.showMessage("Esta vista aún no imprime: vuelva a la lista de archivos para imprimir.",
                   MessageKind::Information);
    return RunOutcome::Refused;
}

RunOutcome standardRun(MainState& state, RawChannels& channels, Operator& op) {
    std::size_t total = state.summary.size();
    std::size_t sent = 0;
    while (!state.summary.empty()) {
        bool labelChange = labelChangeAhead(state.summary);
        const SummaryEntry& entry = state.summary.front();
        std::optional<Lines> output = prepareOutput(state, entry);
        if (!output) {
            op.showMessage(dataFileMessage(entry.fileName), MessageKind::Information);
            return RunOutcome::StoppedAtData;
        }
        SendResult result = sendJob(channels.RAWPrinter1, kTitlePrefix + entry.line,
                                    joinWithCrLf(sendList(*output)), op);
        if (!result.sent) {
            op.showMessage(
                refusalMessage(entry.fileName, channels.RAWPrinter1.PrinterName(), result.refusal),
                MessageKind::Information);
            return RunOutcome::PrinterRefused;
        }
        unselectFile(state.jobFiles, entry.fileName);
        platform::pauseMilliseconds(kPauseAfterJobMs);
        state.summary.removeFirst();
        state.printProgress = static_cast<int>(++sent * 100 / total);
        op.stateChanged();
        if (labelChange) {
            op.waitForLabelChange(kLabelChange +
                                  cp1252ToUtf8(std::string(1, labelTypeOf(state.summary.front()))));
        }
    }
    state.printProgress = 100;
    return RunOutcome::Completed;
}

}  // namespace

RunOutcome printSelectedFiles(MainState& state, RawChannels& channels, Operator& op) {
    if (state.summary.empty() || !printerChosen(state)) {
        op.showMessage(kNothingToPrint, MessageKind::Information);
        return RunOutcome::Refused;
    }
    if (state.view.mode == BrowsingMode::Distribution || state.view.purchaseOrderChecked) {
        return refuseInThisView(op);
    }
    return standardRun(state, channels, op);
}

}  // namespace zorvik
