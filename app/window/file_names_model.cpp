/*
 * Holds a list of file names, resets its views only when a new list differs, and shows each name
 * through textForDisplay.
 */
#include "app/window/file_names_model.h"

#include "jobs/cp1252.h"

namespace zorvik::window {

bool FileNamesModel::setNames(const std::vector<std::string>& names) {
    if (names == names_)
        return false;
    beginResetModel();
    names_ = names;
    endResetModel();
    return true;
}

int FileNamesModel::rowCount(const QModelIndex& parent) const {
    // A flat list: no row has children.
    return parent.isValid() ? 0 : static_cast<int>(names_.size());
}

QVariant FileNamesModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return QString::fromStdString(textForDisplay(names_[index.row()]));
}

}  // namespace zorvik::window
