/*
 * Starts the helper programs that sit beside the application: the archive program, which expands
 * the current folder's first archive, and the batch interpreter, which runs port batch files and
 * the serial-port copy. Both expansions go through runArchiveProgram, which runs the program on
 * the first archive with the current folder as working folder and then reopens that folder so its
 * lists show the result. Each batch start first checks the interpreter with findExecutable and
 * turns a failed start into RunTimeError. Drive C paths are passed through mapDriveCPath before
 * any program sees them.
 */
#include "session/utilities.h"

#include <chrono>
#include <cstdlib>

#include "jobs/cp1252.h"
#include "jobs/run_time_error.h"
#include "platform/drive_c.h"
#include "platform/file_copy.h"
#include "platform/files.h"
#include "platform/terminal_window.h"
#include "print/work_files.h"
#include "session/browsing.h"
#include "tools/archive_program.h"
#include "tools/batch/batch_command_line.h"
#include "tools/batch_script.h"

namespace zorvik {
namespace fs = std::filesystem;

namespace {

// Poll interval for every wait in this file: runProcess calls betweenSteps once per step, and
// copyToSerialPort checks its deadline once per step, so a stall is noticed within about 100 ms.
constexpr auto kWaitStep = std::chrono::milliseconds(100);

// Joins the current folder with the first name in the archive list; lineAt throws the list-index
// error when that list is empty, which is how both expansions refuse a folder with no archive.
fs::path firstArchive(const MainState& state) {
    return state.folder.current / lineAt(state.folder.archives.names, 0);
}

// Shared by both expansions: the program gets the archive's full path as its only argument and
// runs with the current folder as its working folder.
ExpansionResult runArchiveProgram(MainState& state, const fs::path& program,
                                  platform::ProcessOutput output,
                                  const platform::BetweenWaitSteps& betweenSteps) {
    fs::path archive = firstArchive(state);
    platform::ProcessOptions options;
    options.output = output;
    options.workingFolder = state.folder.current;
    platform::ProcessResult result =
        platform::runProcess(program, {archive.string()}, options, betweenSteps, kWaitStep);
    // The folder is reopened whatever the exit status, so even a partial expansion shows in the
    // lists.
    openFolder(state, state.folder.current);  // the expanded files show in the lists
    // A failed start and a run that did not end both give -1; otherwise the program's own status
    // is passed on, together with whatever output was captured.
    return {result.started && result.ended ? result.exitStatus : -1, result.output};
}

}  // namespace

UtilityPrograms UtilityPrograms::besideThisProgram() {
    // A set but empty ZORVIK_TOOLS_DIR counts as unset, so ZORVIK_TOOLS_DIR= falls back to the
    // folder of the running program.
    const char* elsewhere = std::getenv("ZORVIK_TOOLS_DIR");
    fs::path folder = elsewhere != nullptr && *elsewhere != '\0' ? fs::path(elsewhere)
                                                                 : platform::programFolder();
    // The brace list fills archiveProgram and then batchInterpreter, in the declaration order of
    // UtilityPrograms.
    return {folder / "zdarc", folder / "zorvik-bat"};
}

ArchiveProgramInstall installArchiveProgram(const UtilityPrograms& programs) {
    // Only the archive program path is used; the batch interpreter is not installed here.
    return installArchiveProgram(programs.archiveProgram);
}

ExpansionResult expandArchiveCaptured(MainState& state,
                                      const platform::BetweenWaitSteps& betweenSteps) {
    firstArchive(state);  // no archive: the list-index error before anything starts
    // Runs the installed copy under drive C directly, with its output captured rather than shown.
    return runArchiveProgram(state, platform::mapDriveCPath(kArchiveProgramPath),
                             platform::ProcessOutput::Captured, betweenSteps);
}

ExpansionResult expandArchiveInView(MainState& state, Operator& op,
                                    const platform::BetweenWaitSteps& betweenSteps) {
    // Called only for its throw, so an empty archive list stops before any copy is made.
    firstArchive(state);
    // The copy goes into the folder being expanded, under kArchiveProgramName, replacing any file
    // of that name.
    fs::path copy = state.folder.current / kArchiveProgramName;
    // Any outcome other than Copied only warns; the run then goes on with the path of the copy.
    if (platform::copyFileReplacing(platform::mapDriveCPath(kArchiveProgramPath), copy) !=
        platform::CopyOutcome::Copied) {
        op.showMessage(kArchiveProgramCopyFailed, MessageKind::Information);
    }
    return runArchiveProgram(state, copy, platform::ProcessOutput::TerminalWindow, betweenSteps);
}

void writePortBatch(const MainState& state, int portEntry, Operator& op) {
    // portBatch builds the batch lines for the job files of the current folder, aimed at the port
    // text of entry portEntry, and returns the names it could not use in leftOut.
    PortBatch batch =
        portBatch(state.folder.current, state.folder.jobFiles.names, batchPortText(portEntry));
    // Left-out files are reported before the batch is written, so the operator sees them even if
    // the write then throws.
    if (!batch.leftOut.empty())
        op.showMessage(leftOutOfBatchMessage(batch.leftOut), MessageKind::Information);
    // Lines are joined with CR LF; when writeWorkFile throws, the written message below is never
    // shown.
    writeWorkFile(kPortBatchFile, joinWithCrLf(batch.lines));
    op.showMessage(kPortBatchWritten, MessageKind::Information);
}

void startBatchFile(const UtilityPrograms& programs, std::string_view startString,
                    std::string_view workingFolder) {
    platform::ProcessOptions options;
    options.output = platform::ProcessOutput::TerminalWindow;
    // The working folder may be given as a drive C path; it is mapped to the local folder before
    // the start.
    options.workingFolder = platform::mapDriveCPath(workingFolder);
    // A terminal window would start even when the program it is to run cannot.
    std::string program = programs.batchInterpreter.string();
    if (!platform::findExecutable(program))
        throw RunTimeError("No se puede iniciar el programa de lotes " + textForDisplay(program) +
                           ": no existe o no es ejecutable");
    // It runs on its own: letting go of it leaves it running.
    platform::ChildProcess started(programs.batchInterpreter,
                                   batch::interpreterArguments(startString), options);
    // A start that fails after the check still throws, with no reason appended to the message.
    if (!started.started())
        throw RunTimeError("No se puede iniciar el programa de lotes " + textForDisplay(program));
}

void copyToSerialPort(const UtilityPrograms& programs) {
    // The same check and message as startBatchFile, before any child is made.
    std::string program = programs.batchInterpreter.string();
    if (!platform::findExecutable(program))
        throw RunTimeError("No se puede iniciar el programa de lotes " + textForDisplay(program) +
                           ": no existe o no es ejecutable");
    // Output is captured, so no window opens, and the child runs in the mapped serial-port folder.
    platform::ProcessOptions options = platform::ProcessOptions::captured().inFolder(
        platform::mapDriveCPath(kSerialPortWorkingFolder));
    platform::ChildProcess copy(programs.batchInterpreter,
                                batch::interpreterArguments(kSerialPortParameters), options);
    if (!copy.started())
        throw RunTimeError("No se puede iniciar el programa de lotes " + textForDisplay(program));
    // The deadline uses the steady clock, so changes to the wall clock cannot shorten or stretch
    // it; a limit of 5 s, for example, would allow about 50 wait steps of 100 ms.
    auto giveUpAt = std::chrono::steady_clock::now() + kSerialPortLimit;
    // waitStep returns true once the child has ended; each false return checks the deadline again.
    while (!copy.waitStep(kWaitStep)) {
        if (std::chrono::steady_clock::now() >= giveUpAt) {
            // The child is stopped before the throw, so a port that nobody reads does not leave
            // the copy running.
            copy.stop();
            throw RunTimeError(std::string(kSerialPortSilent));
        }
    }
    // Any non-zero status counts as a failed copy, even though the child started and ended.
    if (copy.exitStatus() != 0)
        throw RunTimeError(std::string(kSerialPortCopyFailed));
}

BatchFileStarter serialPortCopier() {
    // The path the starter is given is ignored; the programs are looked up again at each call, so
    // a change of ZORVIK_TOOLS_DIR takes effect on the next copy.
    return [](const fs::path&) { copyToSerialPort(UtilityPrograms::besideThisProgram()); };
}

int runPortBatch(const UtilityPrograms& programs) {
    platform::ProcessOptions options;
    options.workingFolder = platform::mapDriveCPath(kPortBatchWorkingFolder);
    // No output mode is set, so the ProcessOptions default applies; the between-steps callback
    // only returns true, and the call waits in the foreground until runProcess returns.
    platform::ProcessResult result = platform::runProcess(
        programs.batchInterpreter, batch::interpreterArguments(kPortBatchStart), options,
        [] { return true; }, kWaitStep);
    // Only a failed start gives -1; otherwise the status from runProcess is returned.
    return result.started ? result.exitStatus : -1;
}

}  // namespace zorvik
