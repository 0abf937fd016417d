/*
 * Builds the lines of the port batch file and the texts that go with it. batchPortText turns the
 * window's chosen entry into a port suffix. portBatch writes a copy line and a PAUSE for each job
 * file, using that suffix. leftOutOfBatchMessage names the files portBatch dropped. A control
 * character in the folder stops the whole batch; one in a name drops only that file.
 */
#include "tools/batch_script.h"

#include "jobs/control_escapes.h"
#include "jobs/cp1252.h"
#include "jobs/run_time_error.h"

namespace zorvik {

namespace {

constexpr std::string_view kCopyCommand = "copy /b ";
constexpr std::string_view kPause = "PAUSE";

std::string pathInFolder(const std::filesystem::path& folder, const std::string& name) {
    std::string path = folder.string();
    // A separator is added only when missing: folder "/jobs" and folder "/jobs/" both give
    // "/jobs/a.txt".
    if (path.empty() || path.back() != '/')
        path += '/';
    return path + name;
}

}  // namespace

std::string batchPortText(int chosenEntry) {
    // Entry 0 gives " Lpt1:" and entry 7 gives " Com5:"; -1 and 8 give "", which leaves the copy
    // line with no port.
    if (chosenEntry < 0 || chosenEntry >= static_cast<int>(kBatchPorts.size()))
        return "";
    return " " + std::string(kBatchPorts[static_cast<std::size_t>(chosenEntry)]) + ":";
}

PortBatch portBatch(const std::filesystem::path& folder, const std::vector<std::string>& fileNames,
                    std::string_view portText) {
    // Checked before any line is built, so no partial batch is returned.
    if (hasControlCharacter(folder.string())) {
        throw RunTimeError("La ruta de la carpeta " +
                           textForDisplay(escapeControls(folder.string())) +
                           " tiene caracteres de control: no se genera el archivo BAT.");
    }
    PortBatch batch;
    for (const std::string& name : fileNames) {
        if (hasControlCharacter(name)) {
            batch.leftOut.push_back(name);
            continue;
        }
        batch.lines.push_back(std::string(kCopyCommand) + pathInFolder(folder, name) +
                              std::string(portText));
        // The remark follows only the first copy line: two files give copy, REM, PAUSE, copy,
        // PAUSE.
        if (batch.lines.size() == 1)
            batch.lines.emplace_back(kPortBatchPauseRemark);
        batch.lines.emplace_back(kPause);
    }
    return batch;
}

std::string leftOutOfBatchMessage(const std::vector<std::string>& names) {
    std::string message =
        "Estos archivos no se incluyen en el archivo BAT porque su nombre tiene saltos de línea u "
        "otros caracteres de control:";
    // Each name goes on its own line, with its control characters escaped so they cannot break the
    // message.
    for (const std::string& name : names)
        message += "\n" + textForDisplay(escapeControls(name));
    return message;
}

}  // namespace zorvik
