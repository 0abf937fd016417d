/*
 * Presents an ElementList to Qt views through a copy, shown_, that changes only in refresh, so
 * views see new lines only when the owner calls it.
 */
#include "app/window/element_list_model.h"

#include "jobs/cp1252.h"

namespace zorvik::window {

ElementListModel::ElementListModel(const ElementList& list, QObject* parent)
    : QAbstractListModel(parent), list_(list) {}

bool ElementListModel::refresh() {
    // No reset when sameAs holds, which keeps the views' selection and scroll position.
    if (list_.sameAs(shown_))
        return false;
    beginResetModel();
    shown_ = list_;
    endResetModel();
    return true;
}

int ElementListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: no row has children.
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

QVariant ElementListModel::data(const QModelIndex& index, int role) const {
    // Rows past the end of shown_ give no data rather than reading outside it.
    if (role != Qt::DisplayRole || !index.isValid() ||
        static_cast<std::size_t>(index.row()) >= shown_.size())
        return {};
    return QString::fromStdString(textForDisplay(shown_[static_cast<std::size_t>(index.row())]));
}

}  // namespace zorvik::window
