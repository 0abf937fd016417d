/*
 * Keeps the selection in step with the file list: it is indexed like files.names, and selectOnly
 * and selectAll rebuild it to that list's length.
 */
#include "distribution/distribution_view.h"

namespace zorvik {

// Checking both sizes keeps a selection longer or shorter than the name list from reading past
// either.
bool DistributionView::isSelected(std::size_t index) const {
    return index < selection.size() && index < files.names.size() && selection[index];
}

std::vector<std::string> DistributionView::selectedNames() const {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < files.names.size(); ++i) {
        if (isSelected(i))
            names.push_back(files.names[i]);
    }
    return names;
}

void DistributionView::selectOnly(std::optional<std::size_t> index) {
    selection.assign(files.names.size(), false);
    if (index && *index < selection.size())
        selection[*index] = true;
}

void DistributionView::selectAll() {
    selection.assign(files.names.size(), true);
}

void DistributionView::forgetLoadedFile() {
    table = {};
    elements.clear();
    chosenElement.reset();
}

}  // namespace zorvik
