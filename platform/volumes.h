#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik::platform {

// A mounted file system that an operator may keep job folders on.
struct Volume {
    std::filesystem::path mountPoint;
    std::string device;
    std::string fileSystem;

    bool operator==(const Volume&) const = default;
};

// The volumes of a mount table in the format of /proc/self/mounts, in table order. Pseudo file
// systems (proc, sysfs, cgroup, ...) and the system's own areas (/proc, /sys, /dev, /run) are
// left out; a mount point listed twice is kept once, at its first place.
std::vector<Volume> parseMountTable(std::string_view table);

// The volumes mounted now whose mount point is a folder; empty when the table cannot be read.
std::vector<Volume> mountedVolumes();

// A volume is ready when its mount point is a folder whose entries can be read.
bool isVolumeReady(const std::filesystem::path& mountPoint);

}  // namespace zorvik::platform
