// zorvik expand DIR and zorvik bat --port PORT [--run] DIR: the archive expansion and the port
// batch file of the window, from the command line.
#include <iostream>

#include "app/cli/command.h"
#include "app/cli/console_operator.h"
#include "jobs/cp1252.h"
#include "jobs/error_guard.h"
#include "platform/files.h"
#include "session/browsing.h"
#include "session/utilities.h"
#include "tools/batch_script.h"

namespace zorvik::cli {

namespace {

// The entry of the batch window's port list that `port` names, any case; -1 for none.
int portEntry(const std::string& port) {
    // Case-insensitive linear search, so "com2" and "COM2" both find the same entry; the index
    // found is the one passed to writePortBatch.
    for (std::size_t i = 0; i < kBatchPorts.size(); ++i) {
        if (platform::equalsIgnoringCase(kBatchPorts[i], port))
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

// Opens the folder named by the first argument, installs the archive program beside this one, then
// expands the folder's archives and prints what the expansion captured.
int runExpand(const ParsedCommand& command) {
    MainState state;
    if (!openFolder(state, command.arguments[0]))
        return usageError("expand", "cannot open the folder " + command.arguments[0]);
    ConsoleOperator op(true);
    ArchiveProgramInstall program = installArchiveProgram(UtilityPrograms::besideThisProgram());
    // A problem is shown even when the install still succeeded; only a failed install stops the
    // run.
    if (!program.problem.empty())
        op.showError(program.problem);
    if (!program) {
        op.showError(
            "No se pudo instalar el programa de archivos ZDARC.EXE en la carpeta ZORVIK "
            "de la unidad C.");
        return kExitRunTimeError;
    }
    ExpansionResult result;
    bool ran = runGuarded(op, [&] {
        try {
            result = expandArchiveCaptured(state, [] { return true; });
        } catch (RunTimeError& error) {
            error.addContext("La carpeta " + textForDisplay(state.folder.current.string()) +
                             " no tiene archivos de etiquetas comprimidos (*.zvk).");
            throw;
        }
    });
    // Printed in every case; after an error, result is still the default ExpansionResult because
    // the assignment never happened.
    std::cout << result.output << std::flush;
    if (ran)
        op.showMessage(expansionEndText(result.exitStatus), MessageKind::Plain);
    // Success needs both a guarded run without error and an exit status of 0 from the archive
    // program.
    return ran && result.exitStatus == 0 ? kExitOk : kExitRunTimeError;
}

int runBat(const ParsedCommand& command) {
    // The port is checked before the folder is opened, so a bad --port fails with the list of
    // valid names first.
    int entry = portEntry(command.value("port").value_or(""));
    if (entry < 0)
        return usageError("bat", "--port takes one of Lpt1 Lpt2 Lpt3 Com1 Com2 Com3 Com4 Com5");
    MainState state;
    if (!openFolder(state, command.arguments[0]))
        return usageError("bat", "cannot open the folder " + command.arguments[0]);
    ConsoleOperator op(true);
    // An empty job-file list has its own exit code, distinct from a run-time error.
    if (state.folder.jobFiles.names.empty()) {
        op.showError("La carpeta " + textForDisplay(state.folder.current.string()) +
                     " no tiene archivos de etiquetas: no se genera el archivo BAT.");
        return kExitNothingToPrint;
    }
    if (!runGuarded(op, [&] { writePortBatch(state, entry, op); }))
        return kExitRunTimeError;
    // Without --run only the batch file is written; with it, the exit code is the one runPortBatch
    // returns.
    if (!command.has("run"))
        return kExitOk;
    return runPortBatch(UtilityPrograms::besideThisProgram());
}

}  // namespace zorvik::cli
