#pragma once

#include <QAbstractListModel>

#include "distribution/element_list.h"

namespace zorvik::window {

// The element list of the distribution view, read on demand: a view asks only for the rows that
// it draws, so a file of thousands of records shows as soon as it is loaded.
class ElementListModel : public QAbstractListModel {
    Q_OBJECT
  public:
    explicit ElementListModel(const ElementList& list, QObject* parent = nullptr);

    // Shows the list afresh when it holds other lines than those shown; returns whether it did.
    bool refresh();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

  private:
    const ElementList& list_;
    ElementList shown_;  // what the views show: a copy that shares the table's values
};

}  // namespace zorvik::window
