#pragma once

#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <functional>

#include "tools/test_print.h"

namespace zorvik::window {

// The support desk's test print: "Abir" loads a comma-separated text file into the table,
// "Imprime" prints one test label per row after the first on the chosen printer.
class TestPrintWindow : public QDialog {
    Q_OBJECT
  public:
    using PrintRows = std::function<void(TextTable)>;
    TestPrintWindow(PrintRows print, QWidget* parent = nullptr);

    // Loads `file` as "Abir" does after its dialog; when it cannot be read, says so in a message
    // naming it and returns false, the table unchanged.
    bool load(const QString& file);
    const TextTable& table() const { return table_; }

  private:
    void openTextFile();
    void printRows();
    void showTable();

    QTableWidget* tableGrid_;
    QListWidget* templateList_;
    QPushButton* openButton_;   // "Abir"
    QPushButton* printButton_;  // "Imprime"

    PrintRows print_;
    TextTable table_;
};

}  // namespace zorvik::window
