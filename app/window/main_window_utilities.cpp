// The archive expansion and the port batch file of the main window.
#include <QCoreApplication>
#include <QMessageBox>

#include "app/window/batch_window.h"
#include "app/window/main_window.h"
#include "app/window/test_print_window.h"
#include "session/print_dispatch.h"
#include "session/utilities.h"
#include "tools/batch_script.h"

namespace zorvik::window {

// Processes pending events once and always returns true, so the archive expansion that calls it
// between steps is never cut short from here.
bool MainWindow::keepWindowAlive() {
    QCoreApplication::processEvents();
    return true;
}

void MainWindow::expandFirstArchive() {
    runHandler(
        [this] { expandArchiveInView(state_, operator_, [this] { return keepWindowAlive(); }); });
}

void MainWindow::writePortBatchFile() {
    // With no job files in the folder nothing is asked. A "no", or a port dialog that is not
    // accepted, ends without writing anything.
    if (state_.folder.jobFiles.names.empty())
        return;
    if (!operator_.askYesNo(kPortBatchQuestion))
        return;
    // When no batch window was given through setBatchWindow, a temporary one is made here and
    // destroyed on return.
    std::unique_ptr<PortBatchWindow> ownBatchWindow;
    PortBatchWindow* batch = batch_;
    if (batch == nullptr) {
        ownBatchWindow = std::make_unique<PortBatchWindow>(this);
        batch = ownBatchWindow.get();
    }
    batch->resetPort();
    if (batch->exec() != QDialog::Accepted)
        return;
    runHandler([&] {
        writePortBatch(state_, batch->chosenPort(), operator_);
        startBatchFile(UtilityPrograms::besideThisProgram(), kPortBatchStart,
                       kPortBatchWorkingFolder);
    });
}

void MainWindow::showTestPrint() {
    // The window is made on first use and kept. Each print from it first checks channels_ and then
    // runs as a print run, so it is refused while this window is busy.
    if (testPrint_ == nullptr) {
        testPrint_ = new TestPrintWindow(
            [this](TextTable table) {
                if (!channels_) {
                    operator_.showMessage(kNothingToPrint, MessageKind::Information);
                    return;
                }
                runPrintHandler([&](RawChannels& channels, platform::Spooler&) {
                    printTestLabels(state_, channels, operator_, std::move(table));
                });
            },
            this);
    }
    testPrint_->show();
    testPrint_->raise();
}

}  // namespace zorvik::window
