/*
 * Finds zorvik-gui and replaces this process with it; control comes back here only when the
 * replacement failed, so reaching the end of runGraphicalProgram always means an error.
 */
#include "app/graphical_program.h"

#include <filesystem>
#include <iostream>

#include "platform/files.h"
#include "platform/process_replacement.h"

namespace zorvik::app {

namespace {

namespace fs = std::filesystem;

constexpr const char* kGraphicalProgram = "zorvik-gui";

fs::path graphicalProgram() {
    fs::path folder = platform::programFolder();
    std::error_code error;
    if (fs::exists(folder / kGraphicalProgram, error))
        return folder / kGraphicalProgram;
    // Otherwise the build-configured path relative to the program folder, normalised so that ".."
    // steps are folded away.
    return (folder / ZORVIK_GUI_FROM_BINDIR).lexically_normal();
}

}  // namespace

int runGraphicalProgram(const std::vector<std::string>& arguments) {
    fs::path program = graphicalProgram();
    std::string reason = platform::replaceProcess(program, arguments);
    std::cerr << "zorvik: no se puede iniciar " << program.string() << ": " << reason << "\n";
    return 1;
}

}  // namespace zorvik::app
