#include "jobs/main_state.h"

#include <algorithm>

namespace zorvik {

bool JobFileList::anySelected() const {
    return std::find(selected.begin(), selected.end(), true) != selected.end();
}

// The selection is rebuilt all false at the new size, since selectJobFiles indexes it by name
// position.
void JobFileList::setNames(std::vector<std::string> newNames) {
    names = std::move(newNames);
    selected.assign(names.size(), false);
}

}  // namespace zorvik
