// The preview command of the program without Qt: the drawing is done by zorvik-gui, which reads
// the same command line again.
#include <iostream>
#include <string>
#include <vector>

#include "app/cli/command.h"
#include "app/graphical_program.h"
#include "platform/process_replacement.h"

namespace zorvik::cli {

int runPreview(const ParsedCommand&) {
    std::vector<std::string> arguments = platform::ownArguments();
    // Without them zorvik-gui would open the window instead.
    if (arguments.size() < 2 || arguments[1] != "preview") {
        std::cerr << "zorvik: no se pueden leer los argumentos de este proceso en "
                     "/proc/self/cmdline\n";
        return kExitRunTimeError;
    }
    return app::runGraphicalProgram(arguments);
}

}  // namespace zorvik::cli
