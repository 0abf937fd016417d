#pragma once

#include <string>
#include <vector>

namespace zorvik::app {

// The window and the label preview draw with Qt, so they live in a program of their own,
// zorvik-gui: the commands that print, list or read files start without loading Qt at all.
// Replaces this process by zorvik-gui (beside this program in the build folder, in
// libexec/zorvik once installed) run with `arguments`, this program's own name first. Returns an
// exit code, with the reason on stderr, only when it could not be started.
int runGraphicalProgram(const std::vector<std::string>& arguments);

}  // namespace zorvik::app
