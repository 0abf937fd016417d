#pragma once

#include <ostream>

namespace zorvik::cli {

// Writes the usage text.
void printUsage(std::ostream& out);

// Runs the command that the arguments name and returns its exit code; returns -1 when there
// is no command, so the window should start.
int runCommandLine(int argc, char** argv);

}  // namespace zorvik::cli
