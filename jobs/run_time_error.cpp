#include "jobs/run_time_error.h"

namespace zorvik {

RunTimeError listIndexOutOfBounds(long index) {
    return RunTimeError("List index out of bounds (" + std::to_string(index) + ")");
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

}  // namespace zorvik
