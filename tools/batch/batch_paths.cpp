#include "tools/batch/batch_paths.h"

#include <stdexcept>

#include "platform/drive_c.h"

namespace zorvik::batch {

namespace {

bool hasDriveLetter(std::string_view name) {
    return name.size() >= 2 && name[1] == ':' &&
           ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
}

}  // namespace

std::optional<std::filesystem::path> batchFilePath(std::string_view name) {
    if (!hasDriveLetter(name))
        return std::filesystem::path(name);
    try {
        return platform::mapDriveCPath(name);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

std::optional<CopyDestination> copyDestination(std::string_view name) {
    if (std::optional<platform::PortDevice> port = platform::portDevice(name))
        return CopyDestination{port, {}};
    std::optional<std::filesystem::path> file = batchFilePath(name);
    if (!file)
        return std::nullopt;
    return CopyDestination{std::nullopt, *file};
}

}  // namespace zorvik::batch
