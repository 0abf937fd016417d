/*
 * Keeps the job list's names and selection flags index-aligned. setNames resets every flag to
 * false, and each lookup walks both vectors by the same index.
 */
#include "jobs/folder_files.h"

#include <algorithm>

namespace zorvik {

bool JobFileList::anySelected() const {
    return std::find(selected.begin(), selected.end(), true) != selected.end();
}

void JobFileList::setNames(std::vector<std::string> newNames) {
    names = std::move(newNames);
    selected.assign(names.size(), false);
}

void JobFileList::unselect(const std::string& name) {
    for (std::size_t looked = 0; looked < names.size(); ++looked) {
        // The search starts at the last hit and wraps around. With 5 names and a last hit of 3, it
        // tries indices 3, 4, 0, 1, 2. The modulo also brings a start left over from a longer
        // earlier list back into range, and an empty list skips the loop.
        std::size_t index = (lastUnselected_ + looked) % names.size();
        if (names[index] == name) {
            selected[index] = false;
            lastUnselected_ = index;
            return;
        }
    }
}

std::vector<std::string> JobFileList::selectedNames() const {
    std::vector<std::string> result;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (selected[i])
            result.push_back(names[i]);
    }
    return result;
}

}  // namespace zorvik
