#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/window/clickable_picture.h"
#include "app/window/delivery_watch.h"
#include "app/window/drive_box.h"
#include "app/window/element_list_model.h"
#include "app/window/elided_label.h"
#include "app/window/file_names_model.h"
#include "app/window/label_preview_pane.h"
#include "app/window/link_label.h"
#include "app/window/off_window_thread.h"
#include "app/window/printer_state_poller.h"
#include "app/window/summary_model.h"
#include "app/window/window_operator.h"
#include "jobs/error_guard.h"
#include "platform/spooler.h"
#include "platform/volumes.h"
#include "print/print_history.h"
#include "print/printer_selection.h"
#include "session/main_state.h"

namespace zorvik::window {

// The two faces of "Imprimir".
inline const QString kPrintCaption = QStringLiteral("Imprimir");
inline const QString kStopCaption = QStringLiteral("Detener");

// How often the state of the jobs sent is read again.
inline constexpr int kDeliveryPollMs = 2000;

// How often the chosen printer's state is read again.
inline constexpr int kPrinterStatePollMs = 3000;

class AboutWindow;
class PortBatchWindow;
class TestPrintWindow;
class HistoryWindow;

// The main window. It shows the state and hands every event to the logic; it holds no job text
// of its own.
class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    // `makeSpooler` may be empty: the printer pane then stays empty and printing is refused.
    explicit MainWindow(platform::SpoolerFactory makeSpooler, QWidget* parent = nullptr);
    ~MainWindow() override;

    MainState& state() { return state_; }
    void setAboutWindow(AboutWindow* about) { about_ = about; }
    void setBatchWindow(PortBatchWindow* batch) { batch_ = batch; }

    // Shows the state in the widgets.
    void mirrorState();

    // Opens `folder` and selects the named job files (all when `names` is empty), as if the
    // operator had done it; what goes wrong is said in a message box over the window.
    void openAndSelect(const std::filesystem::path& folder, const std::vector<std::string>& names);

    // Top panel.
    QListView* archiveList;
    ClickablePicture* expandArchiveIcon;
    LinkLabel* expandArchiveLink;
    ClickablePicture* logo;
    LinkLabel* webAddressLink;
    QLabel* versionCaption;
    // Header panel.
    QLabel* customerValue;
    QLabel* supplierValue;
    QLabel* confirmationValue;
    QLabel* dateValue;
    QLabel* labelsValue;
    QLabel* printerLanguageValue;
    QListView* controlFileList;
    ClickablePicture* printControlFileIcon;
    QLabel* controlFileCaption;
    // File pane.
    ElidedLabel* folderCaption;
    QCheckBox* purchaseOrderCheck;
    QCheckBox* printByStoreCheck;
    QCheckBox* printByStyleCheck;
    QLabel* styleCaption;
    QListWidget* folderList;
    QStackedWidget*
        fileLists;  // jobFileList, purchaseOrderList and distributionFileList share one place
    QListView* jobFileList;
    QListWidget* purchaseOrderList;
    QListView* distributionFileList;
    QListView* summaryList;
    QListView* elementList;
    QComboBox* folderChainBox;
    QLabel* summaryHeading;
    DriveBox* driveBox;
    // Printer pane.
    QListWidget* printerList;
    QLabel* chosenPrinterLabel;
    LinkLabel* refreshPrintersLink;
    // Options pane.
    QGroupBox* optionsBox;
    QCheckBox* printAllCheck;
    QCheckBox* changeSensorCheck;
    QCheckBox* printOnlyCheck;
    QCheckBox* labelsCaptionCheck;
    QLineEdit* quantityEdit;
    QLineEdit* quantityPlaceholder;
    QPushButton* printButton;
    QPushButton* resendButton;  // "Reenviar": the labels that did not reach the printer
    QProgressBar* progressBar;
    ClickablePicture* portBatchIcon;
    // Menu and status bar.
    QAction* aboutAction;
    QAction* historyAction;
    QAction* exitAction;
    QAction* labelPreviewAction;  // opens the preview of the chosen summary line's label
    QLabel* printerStatePanel;    // the chosen printer's state, or the run's first note
    QLabel* runNotePanel;         // the run's second note, then how many jobs reached the printer
    QLabel* webAddressPanel;
    // The chosen summary line's label, in a window of its own.
    LabelPreviewPane* labelPreview;

  signals:
    void closed();

  public slots:
    void closeWindow();
    void showAbout();
    void visitWebAddress();
    void expandFirstArchive();
    void writePortBatchFile();
    // The support desk's test print (Ctrl+Alt+P); its window stays open beside this one.
    void showTestPrint();
    // The print history, and a chosen entry printed again.
    void showHistory();
    void reprint(const HistoryEntry& entry);
    void refreshPrinters();
    void chooseListedPrinter();
    void printOrStop();
    // "Detener" (the face of "Imprimir" during a run) and Esc: the run stops after the job that
    // is being sent.
    void stopPrinting();
    // Sends again the files whose labels did not reach the printer, after cancelling at the
    // server those still waiting there, so that no label prints twice.
    void resendUndelivered();
    void printControlFileAsIs();
    void leaveOrderView();
    void openListedFolder(QListWidgetItem* item);
    void showFolder(const std::filesystem::path& folder);
    void openChainFolder(int index);
    void changeToDrive(int index);
    void summariseSelectedFiles();
    void showByPurchaseOrder(bool checked);
    void printByStore(bool checked);
    void printByStyle(bool checked);
    void choosePurchaseOrder();
    void loadChosenDistributionFile();
    void chooseElement();
    void setPrintAll(bool checked);
    void setPrintOnly(bool checked);
    void setLabelsCaption(bool checked);
    void setChangeSensor(bool checked);
    void setQuantity(const QString& text);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // Building the window.
    QWidget* buildTopPanel();
    QWidget* buildHeaderPanel();
    QWidget* buildFilePane();
    QWidget* buildPrinterPane();
    QWidget* buildOptionsPane();
    void buildMenu();
    void buildStatusBar();
    void connectHandlers();
    void startUp();

    // Keyboard and mouse rules.
    bool enterMovesFocus(QObject* watched, QKeyEvent* event);
    bool refusesQuantityKey(QKeyEvent* event);
    void restLinks();
    void highlightLink(LinkLabel* link);

    // Mirroring the state.
    void mirrorFolder();
    void mirrorJobFileSelection();
    void mirrorHeader();
    void mirrorView();
    void mirrorDistribution();
    void mirrorPurchaseOrders();
    void mirrorOptions();
    void mirrorPrinters();
    // Shows the chosen summary line's label in the preview window, while that is open.
    void followLabelPreview();
    // Keeps the chosen printer's state in the status bar, read off the window's thread.
    void showChosenPrinterState();
    void printerStateRead(const QString& text);
    void fillDriveBox();
    void readJobFileSelection();

    // Runs one handler: an error shows its message and leaves what was done in place.
    template <typename Handler>
    bool runHandler(Handler&& handler);
    // A print run, `handler(channels, spooler)`: as runServerHandler, with "Imprimir" reading
    // "Detener" and raw channels of the run's own thread that name the chosen printer.
    template <typename Handler>
    bool runPrintHandler(Handler&& handler);
    // A call to the print server, `handler(spooler)`, run off the window's thread with a
    // spooler made there (libcups keeps its connection state per thread). The window is busy
    // meanwhile, so that no other handler starts over the same state; while it is busy already,
    // the call is refused and false returned, as it is for an error.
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

    FileNamesModel jobFilesModel_;
    FileNamesModel controlFilesModel_;
    FileNamesModel archivesModel_;
    FileNamesModel distributionFilesModel_;
    SummaryModel summaryModel_;
    ElementListModel elementsModel_;
    std::vector<platform::Volume> volumes_;
    std::filesystem::path shownFolder_;
    BrowsingMode shownMode_ = BrowsingMode::Standard;
    QList<QWidget*> handlerControls_;
    bool mirroring_ = false;
    bool busy_ = false;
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
