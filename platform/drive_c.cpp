/*
 * Maps Windows-style drive-C paths onto a folder on this machine. driveCRoot reads the environment
 * on every call, so anchorDriveCRoot must turn relative values absolute before the working folder
 * moves. mapDriveCPath checks the drive letter, splits the rest on either slash and refuses "."
 * and "..". It then walks down from the root, reusing at each step the spelling of an entry that
 * already exists under another case.
 */
#include "platform/drive_c.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "platform/files.h"

namespace zorvik::platform {
namespace fs = std::filesystem;

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable and an empty one both come back as "", so callers treat them alike.
    return value ? value : "";
}

// Both separators count, and runs of them or leading and trailing ones give no empty component:
// "\\A//B\\" gives {"A", "B"}.
std::vector<std::string> splitComponents(std::string_view path) {
    std::vector<std::string> components;
    std::string current;
    for (char c : path) {
        if (c == '\\' || c == '/') {
            if (!current.empty())
                components.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty())
        components.push_back(current);
    return components;
}

// The existing entry of `folder` whose name equals `name` ignoring case, else `name` itself.
std::string existingSpelling(const fs::path& folder, const std::string& name) {
    std::error_code error;
    // The exact spelling is looked up first, so the folder is scanned only when that misses.
    if (fs::exists(folder / name, error))
        return name;
    // A missing or unreadable folder gives the end iterator through the error_code overload, so
    // the loop is skipped and `name` comes back; when several entries differ only in case, the
    // first one listed wins.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        std::string candidate = entry.path().filename().string();
        if (equalsIgnoringCase(candidate, name))
            return candidate;
    }
    return name;
}

}  // namespace

fs::path driveCRoot() {
    std::string explicitRoot = environment("ZORVIK_DRIVE_C");
    if (!explicitRoot.empty())
        return fs::path(explicitRoot);
    std::string dataHome = environment("XDG_DATA_HOME");
    if (dataHome.empty())
        dataHome = environment("HOME") + "/.local/share";
    return fs::path(dataHome) / "zorvik" / "C";
}

void anchorDriveCRoot() {
    for (const char* name : {"ZORVIK_DRIVE_C", "XDG_DATA_HOME"}) {
        std::string value = environment(name);
        // fs::absolute resolves against the working folder at the time of the call; on an error
        // the variable is left as it was.
        if (!value.empty() && fs::path(value).is_relative()) {
            std::error_code error;
            fs::path absolute = fs::absolute(value, error);
            if (!error)
                ::setenv(name, absolute.c_str(), 1);
        }
    }
}

fs::path mapDriveCPath(std::string_view windowsPath) {
    if (windowsPath.size() < 2 || (windowsPath[0] != 'C' && windowsPath[0] != 'c') ||
        windowsPath[1] != ':') {
        throw std::invalid_argument("not a drive-C path: " + std::string(windowsPath));
    }
    fs::path mapped = driveCRoot();
    // substr(2) drops "C:": "C:\Zorvik\TotFiles.bat" gives {"Zorvik", "TotFiles.bat"}, and "C:"
    // alone maps to the root itself.
    for (const std::string& component : splitComponents(windowsPath.substr(2))) {
        if (component == "." || component == "..") {
            throw std::invalid_argument("drive-C path leaves its root: " +
                                        std::string(windowsPath));
        }
        // Each component is matched inside the folder mapped so far, so every name below a
        // component that does not exist keeps its given spelling.
        mapped /= existingSpelling(mapped, component);
    }
    return mapped;
}

}  // namespace zorvik::platform
