/*
 * Decides between the command line and the window: every command runs in this process, while the
 * window is handed to zorvik-gui once a display is found.
 */
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/cli/command_line.h"
#include "app/graphical_program.h"
#include "platform/drive_c.h"

namespace {

bool hasDisplay() {
    // Any one of these set to a non-empty value counts as a display, so QT_QPA_PLATFORM alone is
    // enough even without X or Wayland.
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0')
            return true;
    }
    return false;
}

}  // namespace

// Without arguments, or with "--select DIR [FILE...]", the window opens (in zorvik-gui); every
// other command runs here.
int main(int argc, char** argv) {
    zorvik::platform::anchorDriveCRoot();
    // "--select" given alone, without DIR, falls to the command line, as does any other first
    // argument.
    bool startWindow = argc < 2 || (argc >= 3 && std::string(argv[1]) == "--select");
    if (!startWindow)
        return zorvik::cli::runCommandLine(argc, argv);
    if (!hasDisplay()) {
        std::cerr << "zorvik: no graphical display (neither DISPLAY nor WAYLAND_DISPLAY is set), "
                     "so the window cannot open.\nThe commands below work without one.\n\n";
        zorvik::cli::printUsage(std::cerr);
        return 1;
    }
    return zorvik::app::runGraphicalProgram(std::vector<std::string>(argv, argv + argc));
}
