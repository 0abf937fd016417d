/*
 * Shows the print history in an eight-column dialog table and reprints the selected entry through
 * the callback given at construction. refresh rereads the whole history each time and keeps only
 * the entries whose folder, as displayed, contains the filter text, ignoring case. It stores them
 * in shown_ in table order, so a table row number is also an index into shown_; reprintChosen
 * depends on that. Every edit of the filter calls refresh again.
 */
#include "app/window/history_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>
#include <iterator>

#include "app/window/pane_widgets.h"
#include "jobs/cp1252.h"

namespace zorvik::window {

namespace {

// History fields are raw bytes; textForDisplay turns them into the same text the table shows, so
// the filter matches what the operator reads.
QString shown(const std::string& bytes) {
    return QString::fromStdString(textForDisplay(bytes));
}

}  // namespace

HistoryWindow::HistoryWindow(Reprint reprint, QWidget* parent)
    : QDialog(parent),
      folderFilter_(named(new QLineEdit(this), "folderFilter")),
      table_(named(new QTableWidget(0, 8, this), "table")),
      reprintButton_(named(new QPushButton("Reimprimir", this), "reprintButton")),
      reprint_(std::move(reprint)) {
    setObjectName("HistoryWindow");
    setWindowTitle(QString::fromUtf8("Historial de impresión"));
    table_->setHorizontalHeaderLabels({"Fecha", "Impresora", "Carpeta", "Archivo", "Registro",
                                       QString::fromUtf8("Título"), "Trabajo", "Estado"});
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->horizontalHeader()->setStretchLastSection(true);
    // A long folder or title keeps its start and its end in view; the tip holds all of it.
    table_->setTextElideMode(Qt::ElideMiddle);
    table_->setWordWrap(false);
    // Seven widths for eight columns: the last column, the state, is not set here and stretches to
    // fill the rest of the row.
    const int widths[] = {140, 110, 260, 120, 70, 280, 70};
    for (int column = 0; column < static_cast<int>(std::size(widths)); ++column)
        table_->setColumnWidth(column, widths[column]);
    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(new QLabel("Carpeta:", this));
    filterRow->addWidget(folderFilter_, 1);
    filterRow->addWidget(reprintButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filterRow);
    layout->addWidget(table_, 1);
    // Each keystroke in the filter rereads the history from the start rather than narrowing the
    // rows already shown.
    connect(folderFilter_, &QLineEdit::textChanged, this, &HistoryWindow::refresh);
    connect(reprintButton_, &QPushButton::clicked, this, &HistoryWindow::reprintChosen);
    resize(1180, 480);
}

void HistoryWindow::refresh() {
    // shown_ is rebuilt from nothing, so it always holds exactly the rows that are about to be
    // listed.
    shown_.clear();
    QString filter = folderFilter_->text();
    for (HistoryEntry& entry : readHistory()) {
        if (filter.isEmpty() || shown(entry.job.folder).contains(filter, Qt::CaseInsensitive))
            shown_.push_back(std::move(entry));
    }
    table_->setRowCount(static_cast<int>(shown_.size()));
    for (std::size_t row = 0; row < shown_.size(); ++row) {
        const HistoryEntry& entry = shown_[row];
        const TakenJob& job = entry.job;
        // The record cell stays empty when the job has no record. The job cell shows the port when
        // there is one, and otherwise the numeric job id.
        QStringList cells = {shown(entry.time),
                             shown(job.printer),
                             shown(job.folder),
                             shown(job.fileName),
                             job.record ? QString::number(*job.record) : QString(),
                             shown(job.title),
                             job.port.empty() ? QString::number(job.jobId) : shown(job.port),
                             shown(entry.state)};
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            // The columns elide the middle of long text, so the tip is the only place the whole
            // value can be read.
            item->setToolTip(cells[column]);
            table_->setItem(static_cast<int>(row), column, item);
        }
    }
    // Brings the last rows into view, where the newest entries are.
    table_->scrollToBottom();
}

void HistoryWindow::reprintChosen() {
    // currentRow is -1 when nothing is selected. The bounds check keeps the index inside shown_
    // before the callback is handed its entry.
    int row = table_->currentRow();
    if (row < 0 || static_cast<std::size_t>(row) >= shown_.size())
        return;
    reprint_(shown_[static_cast<std::size_t>(row)]);
}

}  // namespace zorvik::window
