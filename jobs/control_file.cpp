/*
 * Finds a folder's control file and copies six of its lines into the header panel. Three of those
 * lines are cut to fixed character ranges unless whole lines are asked for.
 */
#include "jobs/control_file.h"

#include "jobs/cp1252.h"
#include "jobs/run_time_error.h"

namespace zorvik {

namespace {

std::string rangeOrWhole(const std::string& line, std::size_t from, std::size_t count,
                         bool wholeLines) {
    // With wholeLines the line comes back unchanged, and from and count are ignored.
    return wholeLines ? line : charsAt(line, from, count);
}

}  // namespace

std::filesystem::path controlFilePath(const FolderFiles& folder) {
    try {
        return folder.current / lineAt(folder.controlFiles.names, 0);
    } catch (RunTimeError& error) {
        error.addContext("La carpeta " + textForDisplay(folder.current.string()) +
                         " no tiene archivo de control (*.lsf).");
        throw;
    }
}

void fillHeaderPanel(const Lines& controlLines, HeaderPanel& panel, bool wholeLines) {
    panel.customer = lineAt(controlLines, 0);
    panel.supplier = lineAt(controlLines, 4);
    panel.confirmation = rangeOrWhole(lineAt(controlLines, 5), 12, 10, wholeLines);
    panel.date = rangeOrWhole(lineAt(controlLines, 7), 12, 10, wholeLines);
    // Labels are read after the date even though their line comes earlier. A file of seven lines
    // therefore loses both the date and the labels, because reading the date's line throws first.
    panel.labels = rangeOrWhole(lineAt(controlLines, 6), 12, 22, wholeLines);
    panel.printerLanguage = lineAt(controlLines, 8);
}

}  // namespace zorvik
