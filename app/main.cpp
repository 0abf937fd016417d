#include <iostream>

#include "app/cli/command_line.h"

int main(int argc, char** argv) {
    int exitCode = zorvik::cli::runCommandLine(argc, argv);
    if (exitCode >= 0) return exitCode;
    std::cerr << "zorvik: the window is not built yet; see 'zorvik --help'.\n";
    return 2;
}
