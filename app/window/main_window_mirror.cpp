// Shows the state of the main window in its widgets.
#include <algorithm>

#include <QApplication>
#include <QFile>
#include <QSignalBlocker>
#include <QStyle>

#include "app/window/main_window.h"
#include "app/window/remembered_place.h"
#include "jobs/cp1252.h"
#include "jobs/drive_change.h"
#include "jobs/folder_list.h"

namespace zorvik::window {
namespace fs = std::filesystem;

namespace {

QString fromPath(const fs::path& path) {
    return QFile::decodeName(path.c_str());
}

QString fromJobText(const std::string& bytes) {
    return QString::fromStdString(textForDisplay(bytes));
}

QIcon defaultPrinterMark() {
    static const QIcon mark = QApplication::style()->standardIcon(QStyle::SP_DialogApplyButton);
    return mark;
}

void setVisibleIfChanged(QWidget* widget, bool visible) {
    if (widget->isVisibleTo(widget->parentWidget()) != visible)
        widget->setVisible(visible);
}

}  // namespace

void MainWindow::mirrorState() {
    mirroring_ = true;
    mirrorFolder();
    jobFilesModel_.setNames(state_.folder.jobFiles.names);
    controlFilesModel_.setNames(state_.folder.controlFiles.names);
    archivesModel_.setNames(state_.folder.archives.names);
    distributionFilesModel_.setNames(state_.distribution.files.names);
    mirrorJobFileSelection();
    summaryModel_.refresh();
    mirrorHeader();
    mirrorView();
    mirrorDistribution();
    mirrorPurchaseOrders();
    mirrorOptions();
    mirrorPrinters();
    mirroring_ = false;
    followLabelPreview();
}

void MainWindow::followLabelPreview() {
    if (!labelPreview->isVisible())
        return;
    // A refresh of the summary list loses its current line: the file shown stays while it is
    // in the list.
    int row = ListBox9->currentIndex().row();
    std::string file = row >= 0 && row < static_cast<int>(state_.summary.size())
                           ? state_.summary[std::size_t(row)].fileName
                           : labelPreview->fileName();
    bool listed = std::any_of(state_.summary.begin(), state_.summary.end(),
                              [&](const SummaryEntry& entry) { return entry.fileName == file; });
    if (state_.mode == BrowsingMode::Distribution || file.empty() || !listed) {
        labelPreview->clear();
        return;
    }
    labelPreview->showFile(state_, file);
}

void MainWindow::mirrorFolder() {
    Label7->setFullText(fromPath(state_.folder.current));
    if (state_.folder.current == shownFolder_)
        return;
    shownFolder_ = state_.folder.current;
    rememberFolder(shownFolder_);
    DirectoryListBox1->clear();
    for (const FolderListEntry& entry : folderListEntries(state_.folder.current)) {
        auto* item = new QListWidgetItem(QString(entry.depth * 2, ' ') +
                                             (entry.open ? "\u25BE " : "\u25B8 ") +
                                             QFile::decodeName(entry.name.c_str()),
                                         DirectoryListBox1);
        item->setData(Qt::UserRole, fromPath(entry.path));
        if (entry.path == state_.folder.current)
            DirectoryListBox1->setCurrentItem(item);
    }
    ShellComboBox1->clear();
    for (const fs::path& folder : folderChain(state_.folder.current)) {
        ShellComboBox1->addItem(fromPath(folder), fromPath(folder));
    }
    ShellComboBox1->setCurrentIndex(ShellComboBox1->count() - 1);
    fillDriveBox();
}

void MainWindow::fillDriveBox() {
    volumes_ = platform::mountedVolumes();
    std::vector<fs::path> mountPoints;
    DriveComboBox1->clear();
    for (const platform::Volume& volume : volumes_) {
        mountPoints.push_back(volume.mountPoint);
        QString device = QFile::decodeName(volume.device.c_str());
        DriveComboBox1->addItem(fromPath(volume.mountPoint) + "   (" + device + ")",
                                fromPath(volume.mountPoint));
    }
    fs::path current = volumeOf(state_.folder.current, mountPoints);
    DriveComboBox1->setCurrentIndex(DriveComboBox1->findData(fromPath(current)));
}

void MainWindow::mirrorJobFileSelection() {
    const std::vector<bool>& selected = state_.folder.jobFiles.selected;
    QItemSelection selection;
    int n = static_cast<int>(selected.size());
    for (int row = 0; row < n;) {
        if (!selected[row]) {
            ++row;
            continue;
        }
        int last = row;
        while (last + 1 < n && selected[last + 1])
            ++last;
        selection.select(jobFilesModel_.index(row), jobFilesModel_.index(last));
        row = last + 1;
    }
    QItemSelectionModel* model = FileListBox1->selectionModel();
    if (model->selection() != selection)
        model->select(selection, QItemSelectionModel::ClearAndSelect);
}

void MainWindow::mirrorHeader() {
    const HeaderPanel& header = state_.control.header;
    Label9->setText(fromJobText(header.customer));
    Label26->setText(fromJobText(header.supplier));
    Label15->setText(fromJobText(header.confirmation));
    Label16->setText(fromJobText(header.date));
    Label19->setText(fromJobText(header.labels));
    Label21->setText(fromJobText(header.printerLanguage));
    for (QWidget* widget : {static_cast<QWidget*>(Image1), static_cast<QWidget*>(Label34),
                            static_cast<QWidget*>(ProgressBar2)}) {
        setVisibleIfChanged(widget, state_.control.widgetsVisible);
    }
    ProgressBar2->setValue(state_.printProgress);
}

void MainWindow::mirrorView() {
    switch (state_.mode) {
        case BrowsingMode::Standard:
            fileLists->setCurrentWidget(FileListBox1);
            break;
        case BrowsingMode::PurchaseOrder:
            fileLists->setCurrentWidget(ListBox7);
            break;
        case BrowsingMode::Distribution:
            fileLists->setCurrentWidget(FileListBox4);
            break;
    }
    bool distribution = state_.mode == BrowsingMode::Distribution;
    setVisibleIfChanged(ListBox13, distribution);
    if (distribution && shownMode_ != BrowsingMode::Distribution) {
        FileListBox4->unsetCursor();
        FileListBox4->setFocus();
    }
    shownMode_ = state_.mode;
    const DistributionView& view = state_.distribution;
    FileListBox4->setEnabled(view.fileListEnabled);
    LESTILO->setText(fromJobText(view.styleLabelText));
    setVisibleIfChanged(LESTILO, view.styleLabelVisible);
    CheckBoxOC->setChecked(state_.orders.checked);
    CheckBoxOC->setEnabled(state_.orders.enabled && !busy_);
    setVisibleIfChanged(CheckBoxOC, !view.hidesPurchaseOrderBox());
    CheckBox5->setChecked(view.byStoreChecked);
    setVisibleIfChanged(CheckBox5, view.byStoreVisible);
    CheckBox6->setChecked(view.byStyleChecked);
    setVisibleIfChanged(CheckBox6, view.byStyleVisible);
}

void MainWindow::mirrorDistribution() {
    const DistributionView& view = state_.distribution;
    FileListBox4->setSelectionMode(view.multipleSelection ? QAbstractItemView::MultiSelection
                                                          : QAbstractItemView::SingleSelection);
    QItemSelection selection;
    for (std::size_t row = 0; row < view.files.names.size(); ++row) {
        if (view.isSelected(row)) {
            QModelIndex index = distributionFilesModel_.index(static_cast<int>(row));
            selection.select(index, index);
        }
    }
    QItemSelectionModel* model = FileListBox4->selectionModel();
    if (model->selection() != selection)
        model->select(selection, QItemSelectionModel::ClearAndSelect);
    elementsModel_.refresh();
    int row = view.chosenElement ? static_cast<int>(*view.chosenElement) - 1 : -1;
    if (ListBox13->currentIndex().row() != row)
        ListBox13->setCurrentIndex(elementsModel_.index(row));
}

void MainWindow::mirrorPurchaseOrders() {
    QStringList entries;
    for (const PurchaseOrderEntry& entry : state_.orders.entries)
        entries << fromJobText(entry.text);
    QStringList shown;
    for (int i = 0; i < ListBox7->count(); ++i)
        shown << ListBox7->item(i)->text();
    if (entries != shown) {
        ListBox7->clear();
        ListBox7->addItems(entries);
    }
}

void MainWindow::mirrorOptions() {
    const PrintOptions& options = state_.options;
    CheckBox1->setChecked(options.printAll);
    CheckBox2->setChecked(options.printOnly);
    CheckBox3->setChecked(options.labelsCaptionChecked);
    CheckBox4->setChecked(options.changeSensor);
    QString quantity = fromJobText(options.quantityText);
    if (Edit1->text() != quantity)
        Edit1->setText(quantity);
    setVisibleIfChanged(Edit1, options.quantityFieldVisible);
    setVisibleIfChanged(Edit2, !options.quantityFieldVisible);
}

void MainWindow::mirrorPrinters() {
    const PrinterSelection& printers = state_.printers;
    QStringList names;
    for (const std::string& name : printers.printers)
        names << QString::fromStdString(name);
    QStringList shown;
    for (int i = 0; i < ListBox4->count(); ++i)
        shown << ListBox4->item(i)->text();
    if (names != shown) {
        ListBox4->clear();
        ListBox4->addItems(names);
    }
    // The server's default destination carries a mark beside its name.
    for (int i = 0; i < ListBox4->count(); ++i) {
        QListWidgetItem* item = ListBox4->item(i);
        bool isDefault = item->text().toStdString() == printers.defaultPrinter;
        item->setIcon(isDefault ? defaultPrinterMark() : QIcon());
        item->setToolTip(isDefault ? QString::fromUtf8("Impresora predeterminada del servidor")
                                   : QString());
    }
    int row = printers.selected ? static_cast<int>(*printers.selected) : -1;
    QSignalBlocker quiet(ListBox4);  // showing the choice is no new choice
    if (ListBox4->currentRow() != row)
        ListBox4->setCurrentRow(row);
    if (row < 0)
        ListBox4->clearSelection();
    Label27->setText(QString::fromStdString(printers.chosenLabel));
}

}  // namespace zorvik::window
