#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zorvik::window {

// What the window starts on: the process's working folder, or `folder` with the named job
// files selected (every job file when `names` is empty).
struct StartOptions {
    std::filesystem::path folder;
    std::vector<std::string> names;
    bool selectFiles = false;
};

// Shows the splash window, creates the main, about and batch-file windows in this order and
// runs the event loop until the main window closes. Returns the program's exit code.
int runWindows(int argc, char** argv, const StartOptions& options);

}  // namespace zorvik::window
