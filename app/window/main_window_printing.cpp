// The printer pane, "Imprimir" and the control-file print icon of the main window.
#include <algorithm>

#include "app/window/history_window.h"
#include "app/window/main_window.h"
#include "app/window/options_pane.h"
#include "app/window/remembered_place.h"
#include "jobs/job_selection.h"
#include "jobs/run_time_error.h"
#include "orders/work_file_names.h"
#include "print/history_settling.h"
#include "print/printer_selection.h"
#include "session/browsing.h"
#include "session/print_dispatch.h"
#include "session/printed_before.h"
#include "session/resend.h"
#include "session/utilities.h"

namespace zorvik::window {

MainWindow::~MainWindow() = default;

// Without a names-only spooler, channels_ stays null, and printOrStop, the test print and the
// control-file icon then refuse to print.
void MainWindow::startUpPrinters() {
    if (!namesOnlySpooler_) {
        printerStatePanel_->clear();
        return;
    }
    channels_ = std::make_unique<RawChannels>(*namesOnlySpooler_);
    // The printers are read on a thread of their own through runServerHandler. The server problem
    // is shown and the remembered printer is tried whatever that call returned.
    runServerHandler([this](platform::Spooler& spooler) {
        zorvik::startUpPrinters(state_.printers, spooler, operator_);
    });
    showServerProblem();
    choosePrinterByName(rememberedPrinter());
}

void MainWindow::choosePrinterByName(const std::string& name) {
    const std::vector<std::string>& printers = state_.printers.printers;
    // An empty name, or one that is not in the list read from the server, leaves the choice as it
    // was. Otherwise its position in the list is the index handed to choosePrinter.
    auto found = std::find(printers.begin(), printers.end(), name);
    if (name.empty() || found == printers.end())
        return;
    runHandler([&] {
        choosePrinter(state_.printers, *channels_,
                      static_cast<std::size_t>(found - printers.begin()));
    });
    showChosenPrinterState();
}

void MainWindow::showServerProblem() {
    const std::string& problem = state_.printers.serverProblem;
    // The panel shows a fixed sentence and the tooltip the server's full problem text; with no
    // problem, both are emptied.
    QString text = QString::fromUtf8(problem.empty() ? "" : "El servidor de impresión no responde");
    printerStatePanel_->setText(text.isEmpty() ? text : " " + text);
    printerStatePanel_->setToolTip(QString::fromStdString(problem));
}

void MainWindow::refreshPrinters() {
    if (!runServerHandler([this](platform::Spooler& spooler) {
            zorvik::refreshPrinters(state_.printers, spooler);
        }))
        return;
    // The poller is handed an empty name, as showChosenPrinterState does when no printer is
    // chosen, until a printer is chosen again.
    printerStatePoller_.watch("");
    showServerProblem();
    if (std::string message = serverProblemMessage(state_.printers); !message.empty())
        operator_.showMessage(message, MessageKind::Information);
}

void MainWindow::chooseListedPrinter(int row) {
    if (row < 0 || !channels_ || busy_)
        return;
    runHandler([&] { choosePrinter(state_.printers, *channels_, static_cast<std::size_t>(row)); });
    // The label is stored so that startUpPrinters can choose the same printer again through
    // rememberedPrinter on the next start.
    rememberPrinter(state_.printers.chosenLabel);
    showChosenPrinterState();
}

void MainWindow::showChosenPrinterState() {
    if (!makeSpooler_)
        return;
    printerStatePoller_.watch(printerChosen(state_.printers) ? state_.printers.chosenLabel : "");
}

void MainWindow::printerStateRead(const QString& text) {
    if (busy_)
        return;  // a run writes its own notes there meanwhile
    printerStatePanel_->setText(" " + text);
    printerStatePanel_->setToolTip(text);
}

void MainWindow::printOrStop() {
    // The same button starts and stops a run: while busy it only asks for a stop.
    if (busy_) {
        stopPrinting();
        return;
    }
    if (!channels_) {
        operator_.showMessage(kNothingToPrint, MessageKind::Information);
        return;
    }
    // Only in standard browsing is the history asked whether these files went to this printer
    // before. A "no" ends here before the window turns busy.
    if (state_.mode == BrowsingMode::Standard) {
        std::optional<std::string> before =
            printedBefore(state_, channels_->jobFiles.printerName());
        if (before && !operator_.askYesNo(*before + kPrintAgainQuestion))
            return;
    }
    runPrintHandler([this](RawChannels& channels, platform::Spooler&) {
        printSelectedFiles(state_, channels, operator_, serialPortCopier());
    });
    showChosenPrinterState();  // a run that stopped at the printer shows why right there
}

void MainWindow::showDelivery() {
    const DeliveryTracker& tracker = deliveryWatch_.tracker();
    std::vector<DeliveryTracker::Undelivered> missing = tracker.undelivered();
    // The resend button appears only while some job is undelivered and no run is going. With 3 of
    // 5 delivered, the note reads "3 de 5", and each undelivered job adds one line with its file
    // and reason to the tooltip.
    optionsPane_->showResend(!missing.empty() && !busy_);
    if (tracker.total() == 0)
        return;
    QString text = QString::fromUtf8(" Llegaron a la impresora %1 de %2 trabajo(s)")
                       .arg(tracker.delivered())
                       .arg(tracker.total());
    QString details;
    for (const DeliveryTracker::Undelivered& job : missing) {
        details += QString::fromStdString(describeJobFile(job.job) + ": " + job.reason) + "\n";
    }
    runNotePanel_->setText(text);
    runNotePanel_->setToolTip(details.trimmed());
}

void MainWindow::showHistory() {
    // The jobs still "enviado" learn how they ended first (not while a run holds the window).
    if (makeSpooler_ && !busy_)
        runServerHandler([](platform::Spooler& spooler) { settleHistoryStates(spooler); });
    if (history_ == nullptr)
        history_ = new HistoryWindow([this](const HistoryEntry& entry) { reprint(entry); }, this);
    history_->refresh();
    history_->show();
    history_->raise();
}

void MainWindow::reprint(const HistoryEntry& entry) {
    if (busy_)
        return;
    // The folder is reopened only when the entry lies elsewhere. All flags are then cleared so
    // that just the entry's file is selected, and a missing file throws with its full path.
    if (state_.folder.current != entry.job.folder)
        runHandler([&] { openFolder(state_, entry.job.folder); });
    runHandler([&] {
        std::vector<bool>& selected = state_.folder.jobFiles.selected;
        selected.assign(selected.size(), false);
        if (std::optional<std::string> missing =
                selectJobFiles(state_.folder, {entry.job.fileName}))
            throw cannotOpenFile((std::filesystem::path(entry.job.folder) / *missing).string());
        refreshSummary(state_);
    });
    // The print goes through printOrStop, so the printed-before question and the channels check
    // apply to a reprint as well.
    if (state_.folder.jobFiles.anySelected())
        printOrStop();
}

void MainWindow::resendUndelivered() {
    if (busy_ || !channels_)
        return;
    // The labels are followed anew once sent again; the copy records what it learns meanwhile.
    DeliveryTracker followed = deliveryWatch_.tracker();
    deliveryWatch_.clear();
    optionsPane_->showResend(false);
    // The plan is made on the run's thread from the copy, with a spooler of that thread, so it
    // reads the jobs as they stood before the watch was cleared.
    runPrintHandler([&](RawChannels&, platform::Spooler& spooler) {
        ResendPlan plan = planResend(followed, spooler);
        resendLabels(state_.options, spooler, operator_, plan.labels, std::move(plan.notSent));
    });
    showChosenPrinterState();
}

void MainWindow::stopPrinting() {
    // During a shorter server call, printRunning_ is false, so a stop request is ignored.
    if (printRunning_)
        operator_.requestStop();
}

void MainWindow::printControlFileAsIs() {
    if (!channels_)
        return;
    runPrintHandler([this](RawChannels& channels, platform::Spooler&) {
        printControlFile(state_, channels, operator_);
    });
}

}  // namespace zorvik::window
