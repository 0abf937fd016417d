/*
 * Test-print dialog: the template list shows testPrintTemplate with its control bytes named. load
 * or the open dialog reads a text file into table_ and copies it into the grid, and "Imprime"
 * hands a copy of table_ to the print callback supplied by the caller. Reading errors are shown in
 * a message box and leave the previous table in place.
 */
#include "app/window/test_print_window.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QVBoxLayout>

#include "app/window/pane_widgets.h"
#include "jobs/cp1252.h"
#include "jobs/run_time_error.h"

namespace zorvik::window {

namespace {

// The grid's column count; showTable drops any field past the 13th.
constexpr int kColumns = 13;

// Label commands as the template list shows them: control bytes by name.
QString shownCommands(const std::string& line) {
    std::string shown;
    for (char c : line) {
        switch (c) {
            case '\x02':
                shown += "<STX>";
                break;
            case '\x03':
                shown += "<ETX>";
                break;
            case '\x1B':
                shown += "<ESC>";
                break;
            default:
                shown += c;
        }
    }
    return QString::fromStdString(textForDisplay(shown));
}

}  // namespace

TestPrintWindow::TestPrintWindow(PrintRows print, QWidget* parent)
    : QDialog(parent),
      tableGrid_(named(new QTableWidget(0, kColumns, this), "tableGrid")),
      templateList_(named(new QListWidget(this), "templateList")),
      openButton_(named(new QPushButton("Abir", this), "openButton")),
      printButton_(named(new QPushButton("Imprime", this), "printButton")),
      print_(std::move(print)) {
    setObjectName("TestPrintWindow");
    setWindowTitle(QString::fromUtf8("Prueba de Impresión"));
    for (const std::string& line : testPrintTemplate())
        templateList_->addItem(shownCommands(line));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(openButton_);
    buttons->addWidget(printButton_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tableGrid_, 2);
    layout->addWidget(templateList_, 1);
    layout->addLayout(buttons);
    connect(openButton_, &QPushButton::clicked, this, &TestPrintWindow::openTextFile);
    connect(printButton_, &QPushButton::clicked, this, &TestPrintWindow::printRows);
    resize(760, 520);
}

bool TestPrintWindow::load(const QString& file) {
    try {
        // encodeName gives the file name in the local 8-bit encoding used for file paths.
        table_ = readTextTable(QFile::encodeName(file).toStdString());
    } catch (const RunTimeError& error) {
        QMessageBox box(QMessageBox::Information, QCoreApplication::applicationName(),
                        QString::fromStdString(error.fullText()), QMessageBox::Ok, this);
        box.exec();
        return false;
    }
    showTable();
    return true;
}

void TestPrintWindow::openTextFile() {
    QString file =
        QFileDialog::getOpenFileName(this, "Abrir archivo de Texto", QString(),
                                     "Archivos de Texto (*.inf);;Archivos de Texto (*.txt)");
    if (!file.isEmpty())
        load(file);
}

void TestPrintWindow::printRows() {
    // A table of one row (or none) prints nothing. print_ takes the table by value, so it gets a
    // copy.
    if (table_.size() > 1)
        print_(table_);
}

void TestPrintWindow::showTable() {
    // Rows shorter than 13 fields leave their remaining cells empty.
    tableGrid_->setRowCount(static_cast<int>(table_.size()));
    for (std::size_t row = 0; row < table_.size(); ++row) {
        for (std::size_t column = 0; column < table_[row].size() && column < kColumns; ++column) {
            tableGrid_->setItem(
                static_cast<int>(row), static_cast<int>(column),
                new QTableWidgetItem(QString::fromStdString(textForDisplay(table_[row][column]))));
        }
    }
}

}  // namespace zorvik::window
