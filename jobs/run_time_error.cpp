/*
 * Builds the run time's error messages; the list-index error keeps its index so that fileContext
 * can name the missing line.
 */
#include "jobs/run_time_error.h"

#include "jobs/cp1252.h"

namespace zorvik {

RunTimeError listIndexOutOfBounds(long index) {
    return RunTimeError("List index out of bounds (" + std::to_string(index) + ")", index);
}

RunTimeError cannotOpenFile(const std::string& path) {
    return RunTimeError("Cannot open file " + path);
}

RunTimeError notAValidInteger(const std::string& text) {
    return RunTimeError("'" + text + "' is not a valid integer value");
}

RunTimeError cannotCreateFile(const std::string& path) {
    return RunTimeError("Cannot create file " + path);
}

std::string fileContext(const std::string& fileName, std::optional<long> listIndex) {
    std::string context = "Archivo: " + textForDisplay(fileName);
    // The index counts from 0 and lines from 1, so index 4 reads "no tiene línea 5".
    if (listIndex)
        context += " (no tiene línea " + std::to_string(*listIndex + 1) + ")";
    return context;
}

}  // namespace zorvik
