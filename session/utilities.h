#pragma once

#include <filesystem>
#include <string>

#include "jobs/operator.h"
#include "orders/serial_port_hand_off.h"
#include "platform/process.h"
#include "session/main_state.h"
#include "tools/archive_program.h"

namespace zorvik {

// The programs built beside zorvik: the archive program and the batch interpreter.
struct UtilityPrograms {
    std::filesystem::path archiveProgram;
    std::filesystem::path batchInterpreter;

    // Those beside the running program, or in $ZORVIK_TOOLS_DIR when that is set.
    static UtilityPrograms besideThisProgram();
};

// What an archive expansion left: the program's exit status (-1 when it did not start) and, for
// the captured run, what it wrote (UTF-8).
struct ExpansionResult {
    int exitStatus = -1;
    std::string output;
};

// Installs the archive program in the ZORVIK folder of drive C when that copy is missing, older
// or unusable (see tools/archive_program.h).
ArchiveProgramInstall installArchiveProgram(const UtilityPrograms& programs);

// Expands the first archive of the current folder (by name) with the installed archive program,
// run from drive C with its output captured, waiting in 100 ms steps that call `betweenSteps`;
// then reads the folder's lists again. Throws the list-index error when the folder has no
// archive.
ExpansionResult expandArchiveCaptured(MainState& state,
                                      const platform::BetweenWaitSteps& betweenSteps);

// The same with a copy of the program in the current folder, run in a terminal window when one is
// available. A copy that fails is said with a warning, and the run goes on.
ExpansionResult expandArchiveInView(MainState& state, Operator& op,
                                    const platform::BetweenWaitSteps& betweenSteps);

// Writes the port batch file that copies every job file of the current folder to the port of
// entry `portEntry` of the batch window (from 0) and says so; files whose names hold control
// characters are left out and named. Throws "Cannot create file" when the file cannot be
// written, and a run-time error when the folder's own path holds a control character.
void writePortBatch(const MainState& state, int portEntry, Operator& op);

// Starts the port batch file (or another batch file of drive C, by its start string) through the
// batch interpreter in a terminal window when one is available, without waiting for it. Throws
// RunTimeError when the batch interpreter cannot be started.
void startBatchFile(const UtilityPrograms& programs, std::string_view startString,
                    std::string_view workingFolder);

// Record 1 of a MONARCH data file: runs the batch file that copies its label to the serial port
// and waits for the copy, at most kSerialPortLimit for a port that nobody reads. Throws
// RunTimeError when the batch interpreter cannot be started, the copy fails or the port does not
// take the label in time; the label then did not reach the printer.
void copyToSerialPort(const UtilityPrograms& programs);

// copyToSerialPort with the utility programs beside this program, as a print run starts it.
BatchFileStarter serialPortCopier();

// Runs the port batch file through the batch interpreter in the foreground; its exit status.
int runPortBatch(const UtilityPrograms& programs);

}  // namespace zorvik
