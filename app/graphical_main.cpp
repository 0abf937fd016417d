// zorvik-gui: the part of Zorvik that draws with Qt. zorvik starts it, with its own command line,
// for the window and for the preview command (see app/graphical_program.h).
#include <string>

#include "app/cli/command_line.h"
#include "app/window/start_windows.h"
#include "platform/drive_c.h"

namespace {

// "--select DIR [FILE...]": the window opens on DIR with the FILEs (or every job file) selected.
zorvik::window::StartOptions startOptions(int argc, char** argv) {
    zorvik::window::StartOptions options;
    if (argc >= 3 && std::string(argv[1]) == "--select") {
        options.selectFiles = true;
        options.folder = argv[2];
        options.names.assign(argv + 3, argv + argc);
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    zorvik::platform::anchorDriveCRoot();
    if (argc >= 2 && std::string(argv[1]) != "--select")
        return zorvik::cli::runCommandLine(argc, argv);
    return zorvik::window::runWindows(argc, argv, startOptions(argc, argv));
}
