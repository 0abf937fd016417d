#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zorvik::platform {

// The command that runs `program` with `arguments` in a terminal window of its own: the terminal
// program named by $TERMINAL, else x-terminal-emulator (looked up on $PATH), given "-e", the
// program and its arguments. nullopt when there is no desktop ($DISPLAY or $WAYLAND_DISPLAY) or no
// such terminal program.
std::optional<std::vector<std::string>> terminalWindowCommand(
    const std::filesystem::path& program, const std::vector<std::string>& arguments);

// The executable file that `name` names: itself when it holds a "/", else the first one of that
// name in a folder of $PATH. nullopt when there is none.
std::optional<std::filesystem::path> findExecutable(const std::string& name);

}  // namespace zorvik::platform
