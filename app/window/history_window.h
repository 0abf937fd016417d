#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <functional>
#include <vector>

#include "print/print_history.h"

namespace zorvik::window {

// The print history in a table, newest last, with a filter by folder; "Reimprimir" prints the
// chosen entry's file again.
class HistoryWindow : public QDialog {
    Q_OBJECT
  public:
    using Reprint = std::function<void(const HistoryEntry&)>;
    HistoryWindow(Reprint reprint, QWidget* parent = nullptr);

    // Reads the history again and shows the entries whose folder holds the filter's text.
    void refresh();

  private:
    void reprintChosen();

    QLineEdit* folderFilter_;
    QTableWidget* table_;
    QPushButton* reprintButton_;

    Reprint reprint_;
    std::vector<HistoryEntry> shown_;
};

}  // namespace zorvik::window
