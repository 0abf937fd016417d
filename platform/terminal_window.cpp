/*
 * Builds the argument list that opens a program in a terminal window, finding the terminal through
 * a PATH search done the way a shell does it.
 */
#include "platform/terminal_window.h"

#include <unistd.h>

#include <cstdlib>
#include <string_view>

namespace zorvik::platform {
namespace fs = std::filesystem;

namespace {

constexpr const char* kDefaultTerminal = "x-terminal-emulator";
constexpr const char* kDefaultPath = "/usr/bin:/bin";

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool isExecutableFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::optional<fs::path> findExecutable(const std::string& name) {
    if (name.empty())
        return std::nullopt;
    // A name with a slash is taken as a path as it stands, a relative one from the current folder,
    // and is never searched on PATH.
    if (name.find('/') != std::string::npos) {
        if (isExecutableFile(name))
            return fs::path(name);
        return std::nullopt;
    }
    std::string pathVariable = environment("PATH");
    if (pathVariable.empty())
        pathVariable = kDefaultPath;
    std::string_view rest = pathVariable;
    while (true) {
        std::size_t colon = rest.find(':');
        std::string_view folder = rest.substr(0, colon);
        // An empty PATH entry stands for the current folder: with PATH "/usr/bin::/bin" the second
        // try is ./name.
        fs::path candidate = fs::path(folder.empty() ? "." : std::string(folder)) / name;
        if (isExecutableFile(candidate))
            return candidate;
        if (colon == std::string_view::npos)
            return std::nullopt;
        rest.remove_prefix(colon + 1);
    }
}

std::optional<std::vector<std::string>> terminalWindowCommand(
    const fs::path& program, const std::vector<std::string>& arguments) {
    if (environment("DISPLAY").empty() && environment("WAYLAND_DISPLAY").empty())
        return std::nullopt;
    // An unset $TERMINAL gives an empty name, which findExecutable rejects at once, so the default
    // terminal is tried.
    std::optional<fs::path> terminal = findExecutable(environment("TERMINAL"));
    if (!terminal)
        terminal = findExecutable(kDefaultTerminal);
    if (!terminal)
        return std::nullopt;
    // For terminal /usr/bin/xterm, program /opt/p and arguments {"a"} this gives
    // {"/usr/bin/xterm", "-e", "/opt/p", "a"}.
    std::vector<std::string> command = {terminal->string(), "-e", program.string()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}

}  // namespace zorvik::platform
