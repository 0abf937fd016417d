// The main window's handlers of the folder browser, the options, the menu, the links and the
// keyboard. Each forwards to the logic and then mirrors the state.
#include <QFile>
#include <QKeyEvent>
#include <QMenuBar>
#include <QShortcut>

#include "app/window/about_window.h"
#include "app/window/main_window.h"
#include "app/window/web_address.h"
#include "distribution/file_loading.h"
#include "distribution/view_states.h"
#include "jobs/cp1252.h"
#include "jobs/drive_change.h"
#include "jobs/job_selection.h"
#include "print/print_options.h"
#include "session/browsing.h"
#include "session/purchase_orders.h"

namespace zorvik::window {
namespace fs = std::filesystem;

void MainWindow::connectHandlers() {
    connect(aboutAction, &QAction::triggered, this, &MainWindow::showAbout);
    connect(historyAction, &QAction::triggered, this, &MainWindow::showHistory);
    connect(&printerStatePoller_, &PrinterStatePoller::stateRead, this,
            &MainWindow::printerStateRead);
    connect(exitAction, &QAction::triggered, this, &MainWindow::closeWindow);
    auto openLabelPreview = [this] {
        labelPreview->show();
        labelPreview->raise();
        followLabelPreview();
    };
    connect(labelPreviewAction, &QAction::triggered, this, openLabelPreview);
    connect(summaryList, &QListView::doubleClicked, this, openLabelPreview);
    connect(summaryList->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &MainWindow::followLabelPreview);
    connect(logo, &ClickablePicture::clicked, this, &MainWindow::visitWebAddress);
    connect(webAddressLink, &LinkLabel::clicked, this, &MainWindow::visitWebAddress);
    connect(refreshPrintersLink, &LinkLabel::clicked, this, &MainWindow::refreshPrinters);
    connect(expandArchiveLink, &LinkLabel::clicked, this, &MainWindow::expandFirstArchive);
    connect(expandArchiveIcon, &ClickablePicture::clicked, this, &MainWindow::expandFirstArchive);
    connect(portBatchIcon, &ClickablePicture::doubleClicked, this, &MainWindow::writePortBatchFile);
    connect(printerList, &QListWidget::itemClicked, this, &MainWindow::chooseListedPrinter);
    // The keyboard (arrows, Home, End) chooses a printer as the mouse does.
    connect(printerList, &QListWidget::currentRowChanged, this, [this] {
        if (!mirroring_)
            chooseListedPrinter();
    });
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &MainWindow::stopPrinting);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P), this),
            &QShortcut::activated, this, &MainWindow::showTestPrint);
    connect(printButton, &QPushButton::clicked, this, &MainWindow::printOrStop);
    connect(resendButton, &QPushButton::clicked, this, &MainWindow::resendUndelivered);
    connect(&deliveryWatch_, &DeliveryWatch::changed, this, &MainWindow::showDelivery);
    operator_.onJobTaken([this](const TakenJob& job) { deliveryWatch_.add(job); });
    connect(printControlFileIcon, &ClickablePicture::clicked, this,
            &MainWindow::printControlFileAsIs);
    connect(folderList, &QListWidget::itemClicked, this, &MainWindow::leaveOrderView);
    connect(folderList, &QListWidget::itemDoubleClicked, this, &MainWindow::openListedFolder);
    connect(folderChainBox, &QComboBox::activated, this, &MainWindow::openChainFolder);
    connect(driveBox, &QComboBox::activated, this, &MainWindow::changeToDrive);
    connect(driveBox, &DriveBox::aboutToShowPopup, this, &MainWindow::fillDriveBox);
    connect(jobFileList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MainWindow::summariseSelectedFiles);
    connect(purchaseOrderCheck, &QCheckBox::clicked, this, &MainWindow::showByPurchaseOrder);
    connect(distributionFileList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MainWindow::loadChosenDistributionFile);
    connect(elementList->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &MainWindow::chooseElement);
    connect(purchaseOrderList, &QListWidget::itemClicked, this, &MainWindow::choosePurchaseOrder);
    connect(printByStoreCheck, &QCheckBox::clicked, this, &MainWindow::printByStore);
    connect(printByStyleCheck, &QCheckBox::clicked, this, &MainWindow::printByStyle);
    connect(printAllCheck, &QCheckBox::clicked, this, &MainWindow::setPrintAll);
    connect(printOnlyCheck, &QCheckBox::clicked, this, &MainWindow::setPrintOnly);
    connect(labelsCaptionCheck, &QCheckBox::clicked, this, &MainWindow::setLabelsCaption);
    connect(changeSensorCheck, &QCheckBox::clicked, this, &MainWindow::setChangeSensor);
    connect(quantityEdit, &QLineEdit::textEdited, this, &MainWindow::setQuantity);
    connect(expandArchiveLink, &LinkLabel::mouseMoved, this,
            [this] { highlightLink(expandArchiveLink); });
    connect(refreshPrintersLink, &LinkLabel::mouseMoved, this,
            [this] { highlightLink(refreshPrintersLink); });
    handlerControls_ = QList<QWidget*>{archiveList,          logo,
                                       webAddressLink,       controlFileList,
                                       printControlFileIcon, purchaseOrderCheck,
                                       printByStoreCheck,    printByStyleCheck,
                                       folderList,           fileLists,
                                       folderChainBox,       driveBox,
                                       printerList,          refreshPrintersLink,
                                       printAllCheck,        changeSensorCheck,
                                       printOnlyCheck,       labelsCaptionCheck,
                                       quantityEdit,         menuBar()};
}

void MainWindow::setBusy(bool busy, bool printRun) {
    busy_ = busy;
    printRunning_ = busy && printRun;
    for (QWidget* control : handlerControls_)
        control->setEnabled(!busy);
    resendButton->setEnabled(!busy);
    printButton->setText(printRunning_ ? kStopCaption : kPrintCaption);
    if (busy)
        operator_.clearStop();
    if (!busy && closeRequested_) {
        closeRequested_ = false;
        close();
    }
}

// --- Exit, menu and links -------------------------------------------------------------------

void MainWindow::closeWindow() {
    close();
}

void MainWindow::showAbout() {
    if (about_ != nullptr)
        about_->exec();
}

void MainWindow::visitWebAddress() {
    openWebAddress();
}

// --- Folder browser ---------------------------------------------------------------------------

void MainWindow::leaveOrderView() {
    runHandler([this] { resetPurchaseOrderView(state_); });
}

void MainWindow::openListedFolder(QListWidgetItem* item) {
    if (item == nullptr)
        return;
    leaveOrderView();  // sees the folder that is being left
    showFolder(item->data(Qt::UserRole).toString().toStdString());
}

void MainWindow::showFolder(const fs::path& folder) {
    runHandler([&] { openFolder(state_, folder); });
}

void MainWindow::openChainFolder(int index) {
    QString path = folderChainBox->itemData(index).toString();
    if (path.isEmpty())
        return;
    showFolder(QFile::encodeName(path).toStdString());
}

void MainWindow::changeToDrive(int index) {
    fs::path volume = QFile::encodeName(driveBox->itemData(index).toString()).toStdString();
    std::vector<fs::path> mountPoints;
    for (const platform::Volume& known : volumes_)
        mountPoints.push_back(known.mountPoint);
    runHandler([&] { changeDrive(state_, volume, mountPoints); });
    driveBox->setCurrentIndex(driveBox->findData(
        QFile::decodeName(volumeOf(state_.folder.current, mountPoints).c_str())));
}

void MainWindow::summariseSelectedFiles() {
    if (mirroring_)
        return;
    readJobFileSelection();
    runHandler([this] { refreshSummary(state_); });
}

void MainWindow::readJobFileSelection() {
    std::vector<bool>& selected = state_.folder.jobFiles.selected;
    selected.assign(state_.folder.jobFiles.names.size(), false);
    for (const QItemSelectionRange& range : jobFileList->selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            if (static_cast<std::size_t>(row) < selected.size())
                selected[row] = true;
        }
    }
}

void MainWindow::openAndSelect(const fs::path& folder, const std::vector<std::string>& names) {
    bool opened = false;
    if (!runHandler([&] { opened = openFolder(state_, folder); }))
        return;  // the reason has been shown
    if (!opened) {
        operator_.showError("No se puede abrir la carpeta " + textForDisplay(folder.string()));
        return;
    }
    std::optional<std::string> notFound = selectJobFiles(state_.folder, names);
    runHandler([this] { refreshSummary(state_); });
    if (notFound) {
        operator_.showError(textForDisplay(*notFound) + " no es un archivo de etiquetas de " +
                            textForDisplay(state_.folder.current.string()));
    }
}

// --- Mode boxes and print options -------------------------------------------------------------

void MainWindow::showByPurchaseOrder(bool checked) {
    runHandler([&] { purchaseOrderBoxClicked(state_, checked, operator_); });
}

void MainWindow::choosePurchaseOrder() {
    if (mirroring_)
        return;
    int row = purchaseOrderList->currentRow();
    runHandler([&] {
        purchaseOrderClicked(
            state_,
            row < 0 ? std::nullopt : std::optional<std::size_t>(static_cast<std::size_t>(row)));
    });
}

void MainWindow::printByStore(bool checked) {
    runHandler([&] {
        state_.distribution.byStoreChecked = checked;
        storeBoxClicked(state_.distribution, state_.summary, operator_);
    });
}

void MainWindow::printByStyle(bool checked) {
    runHandler([&] {
        state_.distribution.byStyleChecked = checked;
        styleBoxClicked(state_.distribution, state_.summary, operator_);
    });
}

// --- Distribution view ------------------------------------------------------------------------

void MainWindow::loadChosenDistributionFile() {
    QModelIndexList chosen = distributionFileList->selectionModel()->selectedRows();
    if (mirroring_ || state_.distribution.multipleSelection || chosen.isEmpty())
        return;
    auto row = static_cast<std::size_t>(chosen.first().row());
    runHandler([&] { loadDistributionFile(state_.distribution, state_.summary, row); });
}

void MainWindow::chooseElement() {
    if (mirroring_)
        return;
    int row = elementList->currentIndex().row();
    runHandler([&] {
        state_.distribution.chosenElement =
            row < 0 ? std::nullopt : std::optional<std::size_t>(static_cast<std::size_t>(row) + 1);
    });
}

void MainWindow::setPrintAll(bool checked) {
    runHandler([&] {
        state_.options.printAll = checked;
        printAllClicked(state_.options);
    });
}

void MainWindow::setPrintOnly(bool checked) {
    runHandler([&] {
        state_.options.printOnly = checked;
        printOnlyClicked(state_.options);
    });
}

void MainWindow::setLabelsCaption(bool checked) {
    runHandler([&] {
        state_.options.labelsCaptionChecked = checked;
        printOnlyClicked(state_.options);
    });
}

void MainWindow::setChangeSensor(bool checked) {
    runHandler([&] {
        state_.options.changeSensor = checked;
        printOnlyClicked(state_.options);
    });
}

void MainWindow::setQuantity(const QString& text) {
    runHandler([&] {
        state_.options.quantityText = utf8ToCp1252(text.toStdString());
        quantityChanged(state_.options);
    });
}

// --- Keyboard and mouse -----------------------------------------------------------------------

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (enterMovesFocus(watched, key))
            return true;
        if (watched == quantityEdit && refusesQuantityKey(key))
            return true;
        bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (watched == folderList && enter) {
            openListedFolder(folderList->currentItem());
            return true;
        }
    } else if (event->type() == QEvent::MouseMove) {
        restLinks();
    }
    return QMainWindow::eventFilter(watched, event);
}

bool MainWindow::enterMovesFocus(QObject* watched, QKeyEvent* event) {
    bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || qobject_cast<QLineEdit*>(watched) == nullptr)
        return false;
    focusNextChild();
    return true;
}

bool MainWindow::refusesQuantityKey(QKeyEvent* event) {
    QString typed = event->text();
    if (typed.isEmpty())
        return false;  // arrows, Delete and other keys without a character
    bool accepted = typed.size() == 1 && typed[0].unicode() < 0x80 &&
                    isQuantityKey(static_cast<char>(typed[0].unicode()));
    return !accepted;
}

void MainWindow::restLinks() {
    expandArchiveLink->setTextColour(LinkLabel::kRestColour);
    refreshPrintersLink->setTextColour(LinkLabel::kRestColour);
}

void MainWindow::highlightLink(LinkLabel* link) {
    link->setTextColour(LinkLabel::kHoverColour);
}

}  // namespace zorvik::window
