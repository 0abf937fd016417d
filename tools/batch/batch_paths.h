#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/ports.h"

namespace zorvik::batch {

// A file named in a batch file: "C:\..." through the drive-C mapping (see platform/drive_c.h),
// any other name as a path of this system, relative to the working folder. nullopt for another
// drive letter or a drive-C path that would leave its root.
std::optional<std::filesystem::path> batchFilePath(std::string_view name);

// Where a COPY destination sends the bytes: a port (see platform/ports.h) or a file.
struct CopyDestination {
    std::optional<platform::PortDevice> port;
    std::filesystem::path file;  // when no port
};

std::optional<CopyDestination> copyDestination(std::string_view name);

// Whether `target` is one of the programs that Zorvik keeps in its folder of drive C (the archive
// program), in any case: a batch line must never replace them.
bool isOwnProgram(const std::filesystem::path& target);

}  // namespace zorvik::batch
