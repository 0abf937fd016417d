// The main window's wiring and its handlers of the folder browser, the views, the options, the menu
// and the keyboard. Each forwards to the logic and then mirrors the state.
#include <QEvent>
#include <QMenuBar>
#include <QShortcut>

#include "app/window/about_window.h"
#include "app/window/archive_pane.h"
#include "app/window/control_file_pane.h"
#include "app/window/distribution_boxes.h"
#include "app/window/file_pane.h"
#include "app/window/label_preview_pane.h"
#include "app/window/main_window.h"
#include "app/window/options_pane.h"
#include "app/window/printer_pane.h"
#include "app/window/summary_pane.h"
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

// Each pane signal is tied to one slot of this window. Most slots do their work inside runHandler,
// so a pane never changes the state itself and sees the result again through mirrorState.
void MainWindow::connectPanes() {
    connect(archivePane_, &ArchivePane::expandRequested, this, &MainWindow::expandFirstArchive);
    connect(archivePane_, &ArchivePane::webAddressRequested, this, &MainWindow::visitWebAddress);
    connect(controlFilePane_, &ControlFilePane::printRequested, this,
            &MainWindow::printControlFileAsIs);
    connect(filePane_, &FilePane::folderClicked, this, &MainWindow::leaveOrderView);
    connect(filePane_, &FilePane::folderOpened, this, &MainWindow::showFolder);
    connect(filePane_, &FilePane::driveChosen, this, &MainWindow::changeToDrive);
    connect(filePane_, &FilePane::jobFilesSelected, this, &MainWindow::summariseSelectedFiles);
    connect(filePane_, &FilePane::purchaseOrderChosen, this, &MainWindow::choosePurchaseOrder);
    connect(filePane_, &FilePane::distributionFileChosen, this,
            &MainWindow::loadChosenDistributionFile);
    connect(summaryPane_, &SummaryPane::purchaseOrderBoxClicked, this,
            &MainWindow::showByPurchaseOrder);
    connect(summaryPane_, &SummaryPane::elementChosen, this, &MainWindow::chooseElement);
    connect(summaryPane_, &SummaryPane::chosenLineChanged, this, &MainWindow::followLabelPreview);
    // chosenLineChanged keeps an open preview window on the chosen line, while a double click on a
    // line opens that window.
    connect(summaryPane_, &SummaryPane::lineDoubleClicked, this, &MainWindow::showLabelPreview);
    connect(distributionBoxes_, &DistributionBoxes::byStoreClicked, this,
            &MainWindow::printByStore);
    connect(distributionBoxes_, &DistributionBoxes::byStyleClicked, this,
            &MainWindow::printByStyle);
    connect(printerPane_, &PrinterPane::printerChosen, this, &MainWindow::chooseListedPrinter);
    connect(printerPane_, &PrinterPane::refreshRequested, this, &MainWindow::refreshPrinters);
    connect(optionsPane_, &OptionsPane::printAllClicked, this, &MainWindow::setPrintAll);
    connect(optionsPane_, &OptionsPane::changeSensorClicked, this, &MainWindow::setChangeSensor);
    connect(optionsPane_, &OptionsPane::printOnlyClicked, this, &MainWindow::setPrintOnly);
    connect(optionsPane_, &OptionsPane::labelsCaptionClicked, this, &MainWindow::setLabelsCaption);
    connect(optionsPane_, &OptionsPane::quantityEdited, this, &MainWindow::setQuantity);
    connect(optionsPane_, &OptionsPane::printClicked, this, &MainWindow::printOrStop);
    connect(optionsPane_, &OptionsPane::resendClicked, this, &MainWindow::resendUndelivered);
    connect(optionsPane_, &OptionsPane::portBatchRequested, this, &MainWindow::writePortBatchFile);
}

void MainWindow::connectMenuAndKeys() {
    connect(aboutAction_, &QAction::triggered, this, &MainWindow::showAbout);
    connect(historyAction_, &QAction::triggered, this, &MainWindow::showHistory);
    connect(labelPreviewAction_, &QAction::triggered, this, &MainWindow::showLabelPreview);
    // Exit goes through QWidget::close, so closeEvent decides what happens while a run is going,
    // just as it does for the title bar's close button.
    connect(exitAction_, &QAction::triggered, this, &QWidget::close);
    // The shortcuts are parented to this window, so Qt deletes them with it. Outside a print run,
    // stopPrinting ignores Esc.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &MainWindow::stopPrinting);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P), this),
            &QShortcut::activated, this, &MainWindow::showTestPrint);
    connect(&printerStatePoller_, &PrinterStatePoller::stateRead, this,
            &MainWindow::printerStateRead);
    connect(&deliveryWatch_, &DeliveryWatch::changed, this, &MainWindow::showDelivery);
    // Every job the operator hands over is added to the delivery watch. The watch's changed
    // signal, connected just above, then redraws the delivery note through showDelivery.
    operator_.onJobTaken([this](const TakenJob& job) { deliveryWatch_.add(job); });
}

// printRunning_ is set only for a print run, so Esc and "Detener" act only then and not during a
// shorter call to the server. Every pane and the menu bar are disabled for the whole busy stretch.
void MainWindow::setBusy(bool busy, bool printRun) {
    busy_ = busy;
    printRunning_ = busy && printRun;
    archivePane_->setBusy(busy);
    controlFilePane_->setBusy(busy);
    filePane_->setBusy(busy);
    summaryPane_->setBusy(busy);
    distributionBoxes_->setBusy(busy);
    printerPane_->setBusy(busy);
    optionsPane_->setBusy(busy, printRun);
    menuBar()->setEnabled(!busy);
    // The stop flag is cleared at the start of each busy stretch, so a stop asked for during an
    // earlier run cannot end the next one at once.
    if (busy)
        operator_.clearStop();
    // A close recorded in closeRequested_ during the busy stretch is carried out here once the
    // work has ended. The flag is reset before close() so that the request is not seen a second
    // time.
    if (!busy && closeRequested_) {
        closeRequested_ = false;
        close();
    }
}

// --- Menu and links ------------------------------------------------------------------------------

void MainWindow::showAbout() {
    // about_ comes from setAboutWindow; until it is set, the menu item does nothing.
    if (about_ != nullptr)
        about_->exec();
}

// This slot changes no state and so needs no runHandler. followLabelPreview runs after show()
// because it returns early while the preview window is hidden.
void MainWindow::showLabelPreview() {
    labelPreview_->show();
    labelPreview_->raise();
    followLabelPreview();
}

void MainWindow::visitWebAddress() {
    openWebAddress();
}

// --- Folder browser ------------------------------------------------------------------------------

void MainWindow::leaveOrderView() {
    runHandler([this] { resetPurchaseOrderView(state_); });
}

void MainWindow::showFolder(const fs::path& folder) {
    runHandler([&] { openFolder(state_, folder); });
}

void MainWindow::changeToDrive(const fs::path& volume, const std::vector<fs::path>& mountPoints) {
    runHandler([&] { changeDrive(state_, volume, mountPoints); });
}

// The pane's flags are copied and then padded or cut to the number of listed job files. With 5
// files, 3 flags leave files 4 and 5 unselected, and 7 flags lose their last two.
void MainWindow::summariseSelectedFiles(const std::vector<bool>& selected) {
    std::vector<bool>& kept = state_.folder.jobFiles.selected;
    kept = selected;
    kept.resize(state_.folder.jobFiles.names.size(), false);
    runHandler([this] { refreshSummary(state_); });
}

// Failure is reported in two ways: an exception is shown by runHandler, and a false return from
// openFolder gets its own message here. Either one stops before any file is selected.
void MainWindow::openAndSelect(const fs::path& folder, const std::vector<std::string>& names) {
    bool opened = false;
    if (!runHandler([&] { opened = openFolder(state_, folder); }))
        return;  // the reason has been shown
    if (!opened) {
        operator_.showError("No se puede abrir la carpeta " + textForDisplay(folder.string()));
        return;
    }
    // A name that is not among the folder's job files comes back here. The summary is refreshed
    // before the message, so whatever was selected shows beneath it.
    std::optional<std::string> notFound = selectJobFiles(state_.folder, names);
    runHandler([this] { refreshSummary(state_); });
    if (notFound) {
        operator_.showError(textForDisplay(*notFound) + " no es un archivo de etiquetas de " +
                            textForDisplay(state_.folder.current.string()));
    }
}

// --- Views ---------------------------------------------------------------------------------------

void MainWindow::showByPurchaseOrder(bool checked) {
    runHandler([&] { purchaseOrderBoxClicked(state_, checked, operator_); });
}

// A row of -1, meaning no line is chosen, becomes nullopt; any other row is passed on as an index.
void MainWindow::choosePurchaseOrder(int row) {
    runHandler([&] {
        purchaseOrderClicked(
            state_,
            row < 0 ? std::nullopt : std::optional<std::size_t>(static_cast<std::size_t>(row)));
    });
}

void MainWindow::printByStore(bool checked) {
    runHandler([&] {
        // The new check state is written into the state before storeBoxClicked runs, so that
        // function works from the box as the operator left it.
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

void MainWindow::loadChosenDistributionFile(int row) {
    // With several distribution files selected, or no row, nothing loads. Otherwise row 2 loads
    // the file at index 2.
    if (state_.distribution.multipleSelection || row < 0)
        return;
    runHandler([&] {
        loadDistributionFile(state_.distribution, state_.summary, static_cast<std::size_t>(row));
    });
}

void MainWindow::chooseElement(int row) {
    runHandler([&] {
        // Rows count from 0 and chosenElement counts from 1, so row 0 becomes element 1 and row -1
        // becomes nullopt.
        state_.distribution.chosenElement =
            row < 0 ? std::nullopt : std::optional<std::size_t>(static_cast<std::size_t>(row) + 1);
    });
}

// --- Print options -------------------------------------------------------------------------------

void MainWindow::setPrintAll(bool checked) {
    runHandler([&] {
        // Each option handler writes the box's new value first and then lets the options' rule
        // adjust the related fields; mirrorState then shows the adjusted values.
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
        // The pane delivers UTF-8, and the text is converted to CP-1252 before it is stored;
        // quantityChanged then works on the stored text.
        state_.options.quantityText = utf8ToCp1252(text.toStdString());
        quantityChanged(state_.options);
    });
}

// --- Mouse ---------------------------------------------------------------------------------------

// The links turn back to their resting colour when the mouse moves anywhere else.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Any mouse move that reaches this filter resets the links of both panes. The event is still
    // handed to the base class and is not consumed here.
    if (event->type() == QEvent::MouseMove) {
        archivePane_->restLink();
        printerPane_->restLink();
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace zorvik::window
