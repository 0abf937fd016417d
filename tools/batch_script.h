#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "jobs/text_lines.h"

namespace zorvik {

// The port batch file: it copies every job file of a folder, byte for byte, to a printer port,
// pausing for the operator after each file.
inline constexpr std::string_view kPortBatchFile = "C:\\Zorvik\\TotFiles.bat";
inline constexpr std::string_view kPortBatchWorkingFolder = "C:\\Zorvik";
// What starts it: the interpreter's name, then its arguments (see tools/batch).
inline constexpr std::string_view kPortBatchStart = "Command.com /c C:\\Zorvik\\TotFiles.bat";

inline constexpr std::string_view kPortBatchQuestion = "Desea Generar un archivo BAT ?";
inline constexpr std::string_view kPortBatchWritten =
    "El archivo se ha Generado y se Ejecutara en un instante.";
inline constexpr std::string_view kPortBatchPauseRemark =
    "REM Presione cualquier tecla para continuar...";

// The ports that the batch window offers, in its order.
inline constexpr std::array<std::string_view, 8> kBatchPorts = {"Lpt1", "Lpt2", "Lpt3", "Com1",
                                                                "Com2", "Com3", "Com4", "Com5"};

// The port text of the chosen entry of kBatchPorts (counted from 0): a blank, the port and a
// colon, as " Lpt1:". Empty when no entry is chosen (any other number).
std::string batchPortText(int chosenEntry);

// The port batch file for `fileNames` (the job-file list in its order) in `folder`.
struct PortBatch {
    // Per file "copy /b " + folder + "/" + name + portText, then "PAUSE"; the first copy line is
    // followed by kPortBatchPauseRemark before its PAUSE. No lines for no files. Names are
    // written as they are, without quotation marks.
    Lines lines;
    // The names that hold a line break or another control character: written into the batch
    // file they would end the copy line and start lines of their own, so they are left out.
    std::vector<std::string> leftOut;
};

// Throws a run-time error naming the folder when its path holds a control character: no line of
// the batch file could name its files safely.
PortBatch portBatch(const std::filesystem::path& folder, const std::vector<std::string>& fileNames,
                    std::string_view portText);

// The warning that names the files left out of the batch file (escaped as the command line
// shows them).
std::string leftOutOfBatchMessage(const std::vector<std::string>& names);

}  // namespace zorvik
