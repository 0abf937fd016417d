// The preview command of the program without Qt: the drawing is done by zorvik-gui, which reads
// the same command line again.
#include "app/cli/command.h"
#include "app/graphical_program.h"
#include "platform/process_replacement.h"

namespace zorvik::cli {

int runPreview(const ParsedCommand&) {
    return app::runGraphicalProgram(platform::ownArguments());
}

}  // namespace zorvik::cli
