#pragma once

#include <QAbstractListModel>
#include <string>
#include <vector>

namespace zorvik::window {

// The names of one file list of the state, shown as the file system spells them.
class FileNamesModel : public QAbstractListModel {
    Q_OBJECT
  public:
    using QAbstractListModel::QAbstractListModel;

    // Takes the names when they differ from those shown; returns whether they did.
    bool setNames(const std::vector<std::string>& names);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

  private:
    std::vector<std::string> names_;
};

}  // namespace zorvik::window
