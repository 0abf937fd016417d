// The print icon: the folder's control file, sent unchanged.
#include "jobs/control_file.h"
#include "jobs/job_folder.h"
#include "jobs/run_time_error.h"
#include "print/job_sender.h"
#include "print/print_run.h"

namespace zorvik {

namespace {
constexpr const char* kControlTitle = "Archivo de Control XRD";
}

bool printControlFile(MainState& state, RawChannels& channels, Operator& op) {
    std::vector<std::string> controlFiles = listControlFiles(state.currentFolder);
    state.controlFilePath = state.currentFolder / lineAt(controlFiles, 0);
    state.controlFileLines = readLines(state.controlFilePath);
    fillHeaderPanel(state.controlFileLines, state.header, /*wholeLines=*/true);
    op.stateChanged();
    TRAWPrinter& channel = channels.RAWPrinter2;
    SendResult result = sendJob(channel, kControlTitle, joinWithCrLf(state.controlFileLines), op);
    if (!result.sent) {
        std::string printer =
            channel.PrinterName().empty() ? "predeterminada" : channel.PrinterName();
        op.showMessage(refusalMessage(controlFiles[0], printer, result.refusal),
                       MessageKind::Information);
        return false;
    }
    state.headerProgress = 100;
    return true;
}

}  // namespace zorvik
