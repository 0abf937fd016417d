#include "jobs/drive_change.h"

#include <algorithm>

#include "jobs/folder_browser.h"
#include "platform/volumes.h"

namespace zorvik {
namespace fs = std::filesystem;

namespace {

bool contains(const fs::path& mountPoint, const fs::path& folder) {
    return !mountPoint.empty() &&
           std::mismatch(mountPoint.begin(), mountPoint.end(), folder.begin(), folder.end())
                   .first == mountPoint.end();
}

}  // namespace

fs::path volumeOf(const fs::path& folder, const std::vector<fs::path>& mountPoints) {
    fs::path best;
    for (const fs::path& mountPoint : mountPoints) {
        if (!contains(mountPoint, folder))
            continue;
        if (best.empty() || std::distance(mountPoint.begin(), mountPoint.end()) >
                                std::distance(best.begin(), best.end())) {
            best = mountPoint;
        }
    }
    return best;
}

bool changeDrive(MainState& state, const fs::path& volume,
                 const std::vector<fs::path>& mountPoints) {
    if (volume.empty() || !platform::isVolumeReady(volume))
        return false;
    fs::path currentVolume = volumeOf(state.currentFolder, mountPoints);
    if (currentVolume == volume)
        return false;
    fs::path left = state.currentFolder;
    auto remembered = state.volumeFolders.find(volume);
    bool moved = remembered != state.volumeFolders.end() && openFolder(state, remembered->second);
    if (!moved)
        moved = openFolder(state, volume);
    if (moved && !currentVolume.empty())
        state.volumeFolders[currentVolume] = left;
    return moved;
}

}  // namespace zorvik
