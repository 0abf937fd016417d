/*
 * Shows the folder tree, the folder chain, the mounted drives and one of three file lists, and
 * turns the operator's choices into signals carrying paths or row numbers. showState draws a whole
 * MainState with this widget's signals blocked, so only the operator's own actions reach the
 * owner. The browsing mode picks which file list shows; folder items keep their full path in
 * Qt::UserRole, and the drive list is read again whenever its popup opens.
 */
#include "app/window/file_pane.h"

#include <QFile>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/window/pane_widgets.h"
#include "jobs/drive_change.h"
#include "jobs/folder_list.h"

namespace zorvik::window {
namespace fs = std::filesystem;

namespace {

fs::path toPath(const QString& text) {
    // encodeName gives the file name in the local 8-bit encoding, the counterpart of the
    // decodeName used when the folders are listed.
    return QFile::encodeName(text).toStdString();
}

}  // namespace

FilePane::FilePane(QWidget* parent)
    : QWidget(parent),
      folderChainBox_(named(new QComboBox(this), "folderChainBox")),
      driveBox_(named(new DriveBox(this), "driveBox")),
      folderList_(named(new QListWidget(this), "folderList")),
      fileLists_(new QStackedWidget(this)),
      jobFileList_(named(fileListView(&jobFilesModel_, this), "jobFileList")),
      purchaseOrderList_(named(new QListWidget(this), "purchaseOrderList")),
      distributionFileList_(
          named(fileListView(&distributionFilesModel_, this), "distributionFileList")) {
    // The filter catches Enter in the folder list, so it opens the current folder as a
    // double-click does.
    folderList_->installEventFilter(this);
    // Job files allow extended selection, with Shift and Ctrl ranges, reported as one vector of
    // flags.
    jobFileList_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Stack order: job files, purchase orders, distribution files; showView picks among them.
    fileLists_->addWidget(jobFileList_);
    fileLists_->addWidget(purchaseOrderList_);
    fileLists_->addWidget(distributionFileList_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(folderChainBox_);
    layout->addWidget(driveBox_);
    // The folder list and the file lists share the spare height in the ratio 2 to 3.
    layout->addWidget(folderList_, 2);
    layout->addWidget(fileLists_, 3);

    connect(folderList_, &QListWidget::itemClicked, this, &FilePane::folderClicked);
    connect(folderList_, &QListWidget::itemDoubleClicked, this, &FilePane::openListedFolder);
    connect(folderChainBox_, &QComboBox::activated, this, [this](int index) {
        QString path = folderChainBox_->itemData(index).toString();
        // Chain entries without a path send nothing.
        if (!path.isEmpty())
            emit folderOpened(toPath(path));
    });
    connect(driveBox_, &QComboBox::activated, this, &FilePane::chooseDrive);
    // Drives are listed afresh each time the popup opens, so volumes mounted since then appear.
    connect(driveBox_, &DriveBox::aboutToShowPopup, this, &FilePane::fillDriveBox);
    connect(jobFileList_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &FilePane::emitJobFileSelection);
    connect(purchaseOrderList_, &QListWidget::itemClicked, this,
            [this] { emit purchaseOrderChosen(purchaseOrderList_->currentRow()); });
    connect(distributionFileList_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &FilePane::emitDistributionFile);
}

void FilePane::setBusy(bool busy) {
    for (QWidget* control :
         {static_cast<QWidget*>(folderChainBox_), static_cast<QWidget*>(driveBox_),
          static_cast<QWidget*>(folderList_), static_cast<QWidget*>(fileLists_)})
        control->setEnabled(!busy);
}

bool FilePane::eventFilter(QObject* watched, QEvent* event) {
    if (watched == folderList_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Return and the keypad's Enter both open; the event is consumed so the list does not
        // handle it as well.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            openListedFolder(folderList_->currentItem());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FilePane::openListedFolder(QListWidgetItem* item) {
    // Null when no item is current, for instance Enter on an empty list.
    if (item == nullptr)
        return;
    fs::path folder = toPath(item->data(Qt::UserRole).toString());
    emit folderClicked();  // sees the folder that is being left
    emit folderOpened(folder);
}

void FilePane::chooseDrive(int index) {
    std::vector<fs::path> mountPoints;
    for (const platform::Volume& known : volumes_)
        mountPoints.push_back(known.mountPoint);
    emit driveChosen(toPath(driveBox_->itemData(index).toString()), mountPoints);
    showCurrentDrive();  // also when the drive could not be changed
}

void FilePane::emitJobFileSelection() {
    // One flag per job file; each selection range sets its rows, and rows beyond the model are
    // ignored. Rows 1 and 2 selected out of four give false, true, true, false.
    std::vector<bool> selected(static_cast<std::size_t>(jobFilesModel_.rowCount()), false);
    for (const QItemSelectionRange& range : jobFileList_->selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            if (static_cast<std::size_t>(row) < selected.size())
                selected[row] = true;
        }
    }
    emit jobFilesSelected(selected);
}

void FilePane::emitDistributionFile() {
    QModelIndexList chosen = distributionFileList_->selectionModel()->selectedRows();
    // In multiple selection no single file is chosen, so nothing is emitted; otherwise the first
    // selected row counts.
    if (distributionFileList_->selectionMode() == QAbstractItemView::MultiSelection ||
        chosen.isEmpty())
        return;
    emit distributionFileChosen(chosen.first().row());
}

void FilePane::showState(const MainState& state) {
    QSignalBlocker quiet(this);  // showing the state is no choice of the operator
    showFolder(state.folder.current);
    // Names come before selections, since selecting a row needs the model to have it.
    jobFilesModel_.setNames(state.folder.jobFiles.names);
    distributionFilesModel_.setNames(state.distribution.files.names);
    showJobFileSelection(state.folder.jobFiles.selected);
    showView(state);
    showDistributionFiles(state.distribution);
    showPurchaseOrders(state.orders);
}

void FilePane::showFolder(const fs::path& folder) {
    // The same folder again leaves the folder list, the chain and the drives as they are, without
    // rebuilding them.
    if (folder == shownFolder_)
        return;
    shownFolder_ = folder;
    folderList_->clear();
    for (const FolderListEntry& entry : folderListEntries(folder)) {
        // Two spaces per depth level, then a down triangle for an open folder or a right triangle
        // for a closed one.
        auto* item = new QListWidgetItem(QString(entry.depth * 2, ' ') +
                                             (entry.open ? "\u25BE " : "\u25B8 ") +
                                             QFile::decodeName(entry.name.c_str()),
                                         folderList_);
        item->setData(Qt::UserRole, fromPath(entry.path));
        // The shown folder becomes the current item, which Enter then opens.
        if (entry.path == folder)
            folderList_->setCurrentItem(item);
    }
    folderChainBox_->clear();
    for (const fs::path& link : folderChain(folder))
        folderChainBox_->addItem(fromPath(link), fromPath(link));
    // The last link, the folder itself, is the one shown.
    folderChainBox_->setCurrentIndex(folderChainBox_->count() - 1);
    // Drives are refilled too, since the drive shown follows the folder.
    fillDriveBox();
}

void FilePane::fillDriveBox() {
    volumes_ = platform::mountedVolumes();
    driveBox_->clear();
    for (const platform::Volume& volume : volumes_) {
        QString device = QFile::decodeName(volume.device.c_str());
        driveBox_->addItem(fromPath(volume.mountPoint) + "   (" + device + ")",
                           fromPath(volume.mountPoint));
    }
    showCurrentDrive();
}

void FilePane::showCurrentDrive() {
    std::vector<fs::path> mountPoints;
    for (const platform::Volume& volume : volumes_)
        mountPoints.push_back(volume.mountPoint);
    fs::path current = volumeOf(shownFolder_, mountPoints);
    // When no entry has that path, findData gives -1 and the box shows no current entry.
    driveBox_->setCurrentIndex(driveBox_->findData(fromPath(current)));
}

void FilePane::showJobFileSelection(const std::vector<bool>& selected) {
    QItemSelection selection;
    int n = static_cast<int>(selected.size());
    // Runs of selected rows become single ranges: flags false, true, true, false, true give the
    // ranges 1 to 2 and 4 to 4.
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
    QItemSelectionModel* model = jobFileList_->selectionModel();
    // Compared first, so an unchanged selection is not cleared and set again.
    if (model->selection() != selection)
        model->select(selection, QItemSelectionModel::ClearAndSelect);
}

void FilePane::showView(const MainState& state) {
    switch (state.mode) {
        case BrowsingMode::Standard:
            fileLists_->setCurrentWidget(jobFileList_);
            break;
        case BrowsingMode::PurchaseOrder:
            fileLists_->setCurrentWidget(purchaseOrderList_);
            break;
        case BrowsingMode::Distribution:
            fileLists_->setCurrentWidget(distributionFileList_);
            break;
    }
    // Only on entering distribution mode does the list take the focus and drop any cursor set on
    // it.
    if (state.mode == BrowsingMode::Distribution && shownMode_ != BrowsingMode::Distribution) {
        distributionFileList_->unsetCursor();
        distributionFileList_->setFocus();
    }
    shownMode_ = state.mode;
    distributionFileList_->setEnabled(state.distribution.fileListEnabled);
}

void FilePane::showDistributionFiles(const DistributionView& view) {
    // Multiple selection here also makes emitDistributionFile send nothing, as no single file is
    // then chosen.
    distributionFileList_->setSelectionMode(view.multipleSelection
                                                ? QAbstractItemView::MultiSelection
                                                : QAbstractItemView::SingleSelection);
    QItemSelection selection;
    for (std::size_t row = 0; row < view.files.names.size(); ++row) {
        // Each selected row is added as a range of its own.
        if (view.isSelected(row)) {
            QModelIndex index = distributionFilesModel_.index(static_cast<int>(row));
            selection.select(index, index);
        }
    }
    QItemSelectionModel* model = distributionFileList_->selectionModel();
    if (model->selection() != selection)
        model->select(selection, QItemSelectionModel::ClearAndSelect);
}

void FilePane::showPurchaseOrders(const PurchaseOrderState& orders) {
    QStringList entries;
    for (const PurchaseOrderEntry& entry : orders.entries)
        entries << fromJobText(entry.text);
    showItems(purchaseOrderList_, entries);
}

}  // namespace zorvik::window
