#include "app/window/history_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include "jobs/cp1252.h"

namespace zorvik::window {

namespace {

QString shown(const std::string& bytes) {
    return QString::fromStdString(textForDisplay(bytes));
}

}  // namespace

HistoryWindow::HistoryWindow(Reprint reprint, QWidget* parent)
    : QDialog(parent),
      folderFilter(new QLineEdit(this)),
      table(new QTableWidget(0, 8, this)),
      reprintButton(new QPushButton("Reimprimir", this)),
      reprint_(std::move(reprint)) {
    setObjectName("HistoryWindow");
    setWindowTitle(QString::fromUtf8("Historial de impresión"));
    table->setHorizontalHeaderLabels({"Fecha", "Impresora", "Carpeta", "Archivo", "Registro",
                                      QString::fromUtf8("Título"), "Trabajo", "Estado"});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->horizontalHeader()->setStretchLastSection(true);
    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(new QLabel("Carpeta:", this));
    filterRow->addWidget(folderFilter, 1);
    filterRow->addWidget(reprintButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filterRow);
    layout->addWidget(table, 1);
    connect(folderFilter, &QLineEdit::textChanged, this, &HistoryWindow::refresh);
    connect(reprintButton, &QPushButton::clicked, this, &HistoryWindow::reprintChosen);
    resize(900, 480);
}

void HistoryWindow::refresh() {
    shown_.clear();
    QString filter = folderFilter->text();
    for (HistoryEntry& entry : readHistory()) {
        if (filter.isEmpty() || shown(entry.job.folder).contains(filter, Qt::CaseInsensitive))
            shown_.push_back(std::move(entry));
    }
    table->setRowCount(static_cast<int>(shown_.size()));
    for (std::size_t row = 0; row < shown_.size(); ++row) {
        const HistoryEntry& entry = shown_[row];
        const TakenJob& job = entry.job;
        QStringList cells = {shown(entry.time),
                             shown(job.printer),
                             shown(job.folder),
                             shown(job.fileName),
                             job.record ? QString::number(*job.record) : QString(),
                             shown(job.title),
                             QString::number(job.jobId),
                             shown(entry.state)};
        for (int column = 0; column < cells.size(); ++column)
            table->setItem(static_cast<int>(row), column, new QTableWidgetItem(cells[column]));
    }
    table->scrollToBottom();
}

void HistoryWindow::reprintChosen() {
    int row = table->currentRow();
    if (row < 0 || static_cast<std::size_t>(row) >= shown_.size())
        return;
    reprint_(shown_[static_cast<std::size_t>(row)]);
}

}  // namespace zorvik::window
