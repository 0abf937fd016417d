#pragma once

#include <QLabel>
#include <QMainWindow>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/window/delivery_watch.h"
#include "app/window/off_window_thread.h"
#include "app/window/printer_state_poller.h"
#include "app/window/window_operator.h"
#include "jobs/error_guard.h"
#include "platform/spooler.h"
#include "print/print_history.h"
#include "print/printer_selection.h"
#include "session/main_state.h"

namespace zorvik::window {

// How often the state of the jobs sent is read again.
inline constexpr int kDeliveryPollMs = 2000;

// How often the chosen printer's state is read again.
inline constexpr int kPrinterStatePollMs = 3000;

class AboutWindow;
class ArchivePane;
class ControlFilePane;
class DistributionBoxes;
class ElidedLabel;
class FilePane;
class HistoryWindow;
class LabelPreviewPane;
class OptionsPane;
class PortBatchWindow;
class PrinterPane;
class SummaryPane;
class TestPrintWindow;

// The main window: its panes show the state, and what the operator does in them reaches the logic
// through the slots below, each of which then shows the state again. It holds no job text of its
// own.
class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    // `makeSpooler` may be empty: the printer pane then stays empty and printing is refused.
    explicit MainWindow(platform::SpoolerFactory makeSpooler, QWidget* parent = nullptr);
    ~MainWindow() override;

    MainState& state() { return state_; }
    void setAboutWindow(AboutWindow* about) { about_ = about; }
    void setBatchWindow(PortBatchWindow* batch) { batch_ = batch; }

    // Shows the state in the panes.
    void mirrorState();

    // Whether the printer list has been read (or the server has been given up): the window shows
    // itself at once and reads the printers once it is on screen.
    bool printersListed() const { return printersListed_; }

    // Opens `folder` and selects the named job files (all when `names` is empty), as if the
    // operator had done it; what goes wrong is said in a message box over the window.
    void openAndSelect(const std::filesystem::path& folder, const std::vector<std::string>& names);

  signals:
    void closed();
    void printersListedNow();

  public slots:
    // The menu.
    void showAbout();
    // The print history, and a chosen entry printed again.
    void showHistory();
    void reprint(const HistoryEntry& entry);
    // Opens the preview window on the chosen summary line's label.
    void showLabelPreview();
    // The support desk's test print (Ctrl+Alt+P); its window stays open beside this one.
    void showTestPrint();

    // The archive pane.
    void expandFirstArchive();
    void visitWebAddress();

    // The control-file pane.
    void printControlFileAsIs();

    // The file pane.
    void leaveOrderView();
    void showFolder(const std::filesystem::path& folder);
    void changeToDrive(const std::filesystem::path& volume,
                       const std::vector<std::filesystem::path>& mountPoints);
    void summariseSelectedFiles(const std::vector<bool>& selected);
    void choosePurchaseOrder(int row);
    void loadChosenDistributionFile(int row);

    // The summary pane and the distribution boxes.
    void showByPurchaseOrder(bool checked);
    void chooseElement(int row);
    void printByStore(bool checked);
    void printByStyle(bool checked);

    // The printer pane.
    void refreshPrinters();
    void chooseListedPrinter(int row);

    // The options pane.
    void setPrintAll(bool checked);
    void setChangeSensor(bool checked);
    void setPrintOnly(bool checked);
    void setLabelsCaption(bool checked);
    void setQuantity(const QString& text);
    void printOrStop();
    // "Detener" (the face of "Imprimir" during a run) and Esc: the run stops after the job that is
    // being sent.
    void stopPrinting();
    // Sends again the files whose labels did not reach the printer, after cancelling at the server
    // those still waiting there, so that no label prints twice.
    void resendUndelivered();
    void writePortBatchFile();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // Building the window.
    QWidget* buildMiddle();
    void buildMenu();
    void buildStatusBar();
    void connectPanes();
    void connectMenuAndKeys();
    void startUp();

    void setStatusNote(QLabel* panel, const QString& text);
    // Shows the chosen summary line's label in the preview window, while that is open.
    void followLabelPreview();
    // Keeps the chosen printer's state in the status bar, read off the window's thread.
    void showChosenPrinterState();
    void printerStateRead(const QString& text);

    // Runs one handler: an error shows its message and leaves what was done in place.
    template <typename Handler>
    bool runHandler(Handler&& handler);
    // A print run, `handler(channels, spooler)`: as runServerHandler, with "Imprimir" reading
    // "Detener" and raw channels of the run's own thread that name the chosen printer.
    template <typename Handler>
    bool runPrintHandler(Handler&& handler);
    // A call to the print server, `handler(spooler)`, run off the window's thread with a spooler
    // made there (libcups keeps its connection state per thread). The window is busy meanwhile, so
    // that no other handler starts over the same state; while it is busy already, the call is
    // refused and false returned, as it is for an error.
    template <typename Handler>
    bool runServerHandler(Handler&& handler, bool printRun = false);
    // `printRun`: "Imprimir" becomes "Detener" and a close of the window asks whether to stop.
    void setBusy(bool busy, bool printRun = true);

    // Waits for a program in 100 ms steps, handling the window's events meanwhile.
    bool keepWindowAlive();

    // Printing; kept apart from the folder browser.
    void startUpPrinters();
    void choosePrinterByName(const std::string& name);
    // Shows how many jobs reached the printer and offers to send again those that did not.
    void showDelivery();
    // The status bar says when no print server answers.
    void showServerProblem();

    MainState state_;
    WindowOperator operator_;
    platform::SpoolerFactory makeSpooler_;
    PrinterStatePoller printerStatePoller_;
    DeliveryWatch deliveryWatch_;
    // The printer names that the operator chose; every run gets channels of its own thread that
    // name the same printers. Never used to talk to the server.
    std::unique_ptr<platform::Spooler> namesOnlySpooler_;
    std::unique_ptr<RawChannels> channels_;
    AboutWindow* about_ = nullptr;
    PortBatchWindow* batch_ = nullptr;
    TestPrintWindow* testPrint_ = nullptr;
    HistoryWindow* history_ = nullptr;

    ArchivePane* archivePane_ = nullptr;
    ControlFilePane* controlFilePane_ = nullptr;
    ElidedLabel* folderCaption_ = nullptr;
    DistributionBoxes* distributionBoxes_ = nullptr;
    FilePane* filePane_ = nullptr;
    SummaryPane* summaryPane_ = nullptr;
    PrinterPane* printerPane_ = nullptr;
    OptionsPane* optionsPane_ = nullptr;
    QAction* aboutAction_ = nullptr;
    QAction* historyAction_ = nullptr;
    QAction* labelPreviewAction_ = nullptr;
    QAction* exitAction_ = nullptr;
    // The status bar: the chosen printer's state (or the run's first note); the run's second
    // note, then how many jobs reached the printer; the web address.
    QLabel* printerStatePanel_ = nullptr;
    QLabel* runNotePanel_ = nullptr;
    QLabel* webAddressPanel_ = nullptr;
    // The chosen summary line's label, in a window of its own.
    LabelPreviewPane* labelPreview_ = nullptr;

    std::filesystem::path rememberedFolder_;
    bool busy_ = false;
    bool printersListed_ = false;
    bool printRunning_ = false;  // busy with a print run, not a shorter call to the server
    bool closeRequested_ = false;
};

template <typename Handler>
bool MainWindow::runHandler(Handler&& handler) {
    bool ranToEnd = runGuarded(operator_, [&] {
        try {
            handler();
        } catch (...) {
            mirrorState();  // what was done before the error shows under its message
            throw;
        }
    });
    mirrorState();
    return ranToEnd;
}

template <typename Handler>
bool MainWindow::runPrintHandler(Handler&& handler) {
    return runServerHandler(
        [&](platform::Spooler& spooler) {
            RawChannels channels(spooler);
            channels.jobFiles.setPrinterName(channels_->jobFiles.printerName());
            channels.controlFile.setPrinterName(channels_->controlFile.printerName());
            handler(channels, spooler);
        },
        true);
}

template <typename Handler>
bool MainWindow::runServerHandler(Handler&& handler, bool printRun) {
    if (busy_ || !makeSpooler_)
        return false;
    setBusy(true, printRun);
    bool ranToEnd = runHandler([&] {
        runOffWindowThread([&] {
            std::unique_ptr<platform::Spooler> spooler = makeSpooler_();
            handler(*spooler);
        });
    });
    setBusy(false, printRun);
    return ranToEnd;
}

}  // namespace zorvik::window
