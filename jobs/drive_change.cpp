/*
 * Picks the mount point under which a folder lies. Paths are compared element by element, so
 * "/media/usb" contains "/media/usb/jobs" but not "/media/usb2".
 */
#include "jobs/drive_change.h"

#include <algorithm>

namespace zorvik {
namespace fs = std::filesystem;

namespace {

// std::mismatch on an empty mount point would report every folder as contained, so an empty one is
// refused.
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
        // Longest counts path elements, so "/" loses to "/media/usb"; on a tie the earlier mount
        // point stays.
        if (best.empty() || std::distance(mountPoint.begin(), mountPoint.end()) >
                                std::distance(best.begin(), best.end())) {
            best = mountPoint;
        }
    }
    return best;
}

}  // namespace zorvik
