#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zorvik::platform {

// The arguments this process was started with, its own name first, exactly as given.
std::vector<std::string> ownArguments();

// Replaces this process by `program`, run with `arguments` (its own name first); the process
// keeps its number, its open files and its environment. Returns only when that could not be
// done, with the system's reason.
std::string replaceProcess(const std::filesystem::path& program,
                           const std::vector<std::string>& arguments);

}  // namespace zorvik::platform
