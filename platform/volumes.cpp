/*
 * Turns the kernel's mount table into volumes worth offering: each line's first three fields are
 * taken and unescaped, pseudo file systems and system areas are filtered out, and repeats are
 * dropped; mountedVolumes then drops mount points that are not folders now.
 */
#include "platform/volumes.h"

#include <dirent.h>

#include <algorithm>
#include <array>
#include <sstream>

#include "platform/files.h"

namespace zorvik::platform {
namespace fs = std::filesystem;

namespace {

constexpr std::array<std::string_view, 24> kPseudoFileSystems = {
    "autofs",     "binfmt_misc", "bpf",      "cgroup",   "cgroup2",         "configfs",
    "debugfs",    "devpts",      "devtmpfs", "efivarfs", "fusectl",         "hugetlbfs",
    "mqueue",     "nsfs",        "proc",     "pstore",   "ramfs",           "rpc_pipefs",
    "securityfs", "selinuxfs",   "sysfs",    "tracefs",  "fuse.gvfsd-fuse", "fuse.portal",
};

constexpr std::array<std::string_view, 4> kSystemAreas = {"/proc", "/sys", "/dev", "/run"};

bool isPseudo(std::string_view fileSystem) {
    return std::find(kPseudoFileSystems.begin(), kPseudoFileSystems.end(), fileSystem) !=
           kPseudoFileSystems.end();
}

// A mount point counts when it is an area or lies below one: /run and /run/media/x match, /running
// does not.
bool inSystemArea(std::string_view mountPoint) {
    return std::any_of(kSystemAreas.begin(), kSystemAreas.end(), [&](std::string_view area) {
        return mountPoint == area ||
               (mountPoint.starts_with(area) && mountPoint.size() > area.size() &&
                mountPoint[area.size()] == '/');
    });
}

// The mount table writes blanks, tabs, newlines and backslashes as three octal digits.
std::string unescapeOctal(std::string_view field) {
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // Three more characters must follow the backslash, all octal digits: \040 gives 0*64+4*8+0
        // = 32, a blank; a backslash without them is kept as it is.
        bool octal = field[i] == '\\' && i + 3 < field.size();
        if (octal && std::all_of(field.begin() + i + 1, field.begin() + i + 4,
                                 [](char c) { return c >= '0' && c <= '7'; })) {
            text += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                      (field[i + 3] - '0'));
            i += 3;
        } else {
            text += field[i];
        }
    }
    return text;
}

}  // namespace

std::vector<Volume> parseMountTable(std::string_view table) {
    std::vector<Volume> volumes;
    std::istringstream lines{std::string(table)};
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string device, mountPoint, fileSystem;
        // A line with fewer than three fields is skipped, and the options and later fields are
        // never read.
        if (!(fields >> device >> mountPoint >> fileSystem))
            continue;
        // The file system type is kept as written, while the filters see the unescaped mount
        // point.
        Volume volume{unescapeOctal(mountPoint), unescapeOctal(device), fileSystem};
        if (isPseudo(fileSystem) || inSystemArea(volume.mountPoint.string()))
            continue;
        // A second line for the same mount point is dropped, so the entry keeps the first line's
        // device and type.
        bool listed = std::any_of(volumes.begin(), volumes.end(), [&](const Volume& known) {
            return known.mountPoint == volume.mountPoint;
        });
        if (!listed)
            volumes.push_back(std::move(volume));
    }
    return volumes;
}

std::vector<Volume> mountedVolumes() {
    std::optional<std::string> table = readWholeFile("/proc/self/mounts");
    if (!table)
        return {};
    std::vector<Volume> volumes = parseMountTable(*table);
    // Each mount point is tested at this moment, so one that is gone or is not a folder is left
    // out; an error also counts as not a folder.
    std::erase_if(volumes, [](const Volume& volume) {
        std::error_code error;
        return !fs::is_directory(volume.mountPoint, error);
    });
    return volumes;
}

bool isVolumeReady(const fs::path& mountPoint) {
    // Opening the folder for reading is the whole test; the handle is closed at once and no
    // entries are listed.
    DIR* folder = ::opendir(mountPoint.c_str());
    if (folder == nullptr)
        return false;
    ::closedir(folder);
    return true;
}

}  // namespace zorvik::platform
