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
    int row = summaryList->currentIndex().row();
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
    folderCaption->setFullText(fromPath(state_.folder.current));
    if (state_.folder.current == shownFolder_)
        return;
    shownFolder_ = state_.folder.current;
    rememberFolder(shownFolder_);
    folderList->clear();
    for (const FolderListEntry& entry : folderListEntries(state_.folder.current)) {
        auto* item = new QListWidgetItem(QString(entry.depth * 2, ' ') +
                                             (entry.open ? "\u25BE " : "\u25B8 ") +
                                             QFile::decodeName(entry.name.c_str()),
                                         folderList);
        item->setData(Qt::UserRole, fromPath(entry.path));
        if (entry.path == state_.folder.current)
            folderList->setCurrentItem(item);
    }
    folderChainBox->clear();
    for (const fs::path& folder : folderChain(state_.folder.current)) {
        folderChainBox->addItem(fromPath(folder), fromPath(folder));
    }
    folderChainBox->setCurrentIndex(folderChainBox->count() - 1);
    fillDriveBox();
}

void MainWindow::fillDriveBox() {
    volumes_ = platform::mountedVolumes();
    std::vector<fs::path> mountPoints;
    driveBox->clear();
    for (const platform::Volume& volume : volumes_) {
        mountPoints.push_back(volume.mountPoint);
        QString device = QFile::decodeName(volume.device.c_str());
        driveBox->addItem(fromPath(volume.mountPoint) + "   (" + device + ")",
                          fromPath(volume.mountPoint));
    }
    fs::path current = volumeOf(state_.folder.current, mountPoints);
    driveBox->setCurrentIndex(driveBox->findData(fromPath(current)));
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
    QItemSelectionModel* model = jobFileList->selectionModel();
    if (model->selection() != selection)
        model->select(selection, QItemSelectionModel::ClearAndSelect);
}

void MainWindow::mirrorHeader() {
    const HeaderPanel& header = state_.control.header;
    customerValue->setText(fromJobText(header.customer));
    supplierValue->setText(fromJobText(header.supplier));
    confirmationValue->setText(fromJobText(header.confirmation));
    dateValue->setText(fromJobText(header.date));
    labelsValue->setText(fromJobText(header.labels));
    printerLanguageValue->setText(fromJobText(header.printerLanguage));
    for (QWidget* widget :
         {static_cast<QWidget*>(printControlFileIcon), static_cast<QWidget*>(controlFileCaption),
          static_cast<QWidget*>(progressBar)}) {
        setVisibleIfChanged(widget, state_.control.widgetsVisible);
    }
    progressBar->setValue(state_.printProgress);
}

void MainWindow::mirrorView() {
    switch (state_.mode) {
        case BrowsingMode::Standard:
            fileLists->setCurrentWidget(jobFileList);
            break;
        case BrowsingMode::PurchaseOrder:
            fileLists->setCurrentWidget(purchaseOrderList);
            break;
        case BrowsingMode::Distribution:
            fileLists->setCurrentWidget(distributionFileList);
            break;
    }
    bool distribution = state_.mode == BrowsingMode::Distribution;
    setVisibleIfChanged(elementList, distribution);
    if (distribution && shownMode_ != BrowsingMode::Distribution) {
        distributionFileList->unsetCursor();
        distributionFileList->setFocus();
    }
    shownMode_ = state_.mode;
    const DistributionView& view = state_.distribution;
    distributionFileList->setEnabled(view.fileListEnabled);
    styleCaption->setText(fromJobText(view.styleLabelText));
    setVisibleIfChanged(styleCaption, view.styleLabelVisible);
    purchaseOrderCheck->setChecked(state_.orders.checked);
    purchaseOrderCheck->setEnabled(state_.orders.enabled && !busy_);
    setVisibleIfChanged(purchaseOrderCheck, !view.hidesPurchaseOrderBox());
    printByStoreCheck->setChecked(view.byStoreChecked);
    setVisibleIfChanged(printByStoreCheck, view.byStoreVisible);
    printByStyleCheck->setChecked(view.byStyleChecked);
    setVisibleIfChanged(printByStyleCheck, view.byStyleVisible);
}

void MainWindow::mirrorDistribution() {
    const DistributionView& view = state_.distribution;
    distributionFileList->setSelectionMode(view.multipleSelection
                                               ? QAbstractItemView::MultiSelection
                                               : QAbstractItemView::SingleSelection);
    QItemSelection selection;
    for (std::size_t row = 0; row < view.files.names.size(); ++row) {
        if (view.isSelected(row)) {
            QModelIndex index = distributionFilesModel_.index(static_cast<int>(row));
            selection.select(index, index);
        }
    }
    QItemSelectionModel* model = distributionFileList->selectionModel();
    if (model->selection() != selection)
        model->select(selection, QItemSelectionModel::ClearAndSelect);
    elementsModel_.refresh();
    int row = view.chosenElement ? static_cast<int>(*view.chosenElement) - 1 : -1;
    if (elementList->currentIndex().row() != row)
        elementList->setCurrentIndex(elementsModel_.index(row));
}

void MainWindow::mirrorPurchaseOrders() {
    QStringList entries;
    for (const PurchaseOrderEntry& entry : state_.orders.entries)
        entries << fromJobText(entry.text);
    QStringList shown;
    for (int i = 0; i < purchaseOrderList->count(); ++i)
        shown << purchaseOrderList->item(i)->text();
    if (entries != shown) {
        purchaseOrderList->clear();
        purchaseOrderList->addItems(entries);
    }
}

void MainWindow::mirrorOptions() {
    const PrintOptions& options = state_.options;
    printAllCheck->setChecked(options.printAll);
    printOnlyCheck->setChecked(options.printOnly);
    labelsCaptionCheck->setChecked(options.labelsCaptionChecked);
    changeSensorCheck->setChecked(options.changeSensor);
    QString quantity = fromJobText(options.quantityText);
    if (quantityEdit->text() != quantity)
        quantityEdit->setText(quantity);
    setVisibleIfChanged(quantityEdit, options.quantityFieldVisible);
    setVisibleIfChanged(quantityPlaceholder, !options.quantityFieldVisible);
}

void MainWindow::mirrorPrinters() {
    const PrinterSelection& printers = state_.printers;
    QStringList names;
    for (const std::string& name : printers.printers)
        names << QString::fromStdString(name);
    QStringList shown;
    for (int i = 0; i < printerList->count(); ++i)
        shown << printerList->item(i)->text();
    if (names != shown) {
        printerList->clear();
        printerList->addItems(names);
    }
    // The server's default destination carries a mark beside its name.
    for (int i = 0; i < printerList->count(); ++i) {
        QListWidgetItem* item = printerList->item(i);
        bool isDefault = item->text().toStdString() == printers.defaultPrinter;
        item->setIcon(isDefault ? defaultPrinterMark() : QIcon());
        item->setToolTip(isDefault ? QString::fromUtf8("Impresora predeterminada del servidor")
                                   : QString());
    }
    int row = printers.selected ? static_cast<int>(*printers.selected) : -1;
    QSignalBlocker quiet(printerList);  // showing the choice is no new choice
    if (printerList->currentRow() != row)
        printerList->setCurrentRow(row);
    if (row < 0)
        printerList->clearSelection();
    chosenPrinterLabel->setText(QString::fromStdString(printers.chosenLabel));
}

}  // namespace zorvik::window
