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
    QListView* FileListBox3;
    ClickablePicture* Image4;
    LinkLabel* LDescomprime;
    ClickablePicture* x;
    LinkLabel* LVar2;
    QLabel* LDatos2;
    // Header panel.
    QLabel* Label9;
    QLabel* Label26;
    QLabel* Label15;
    QLabel* Label16;
    QLabel* Label19;
    QLabel* Label21;
    QListView* FileListBox2;
    ClickablePicture* Image1;
    QLabel* Label34;
    // File pane.
    ElidedLabel* Label7;
    QCheckBox* CheckBoxOC;
    QCheckBox* CheckBox5;
    QCheckBox* CheckBox6;
    QLabel* LESTILO;
    QListWidget* DirectoryListBox1;
    QStackedWidget* fileLists;  // FileListBox1, ListBox7 and FileListBox4 share one place
    QListView* FileListBox1;
    QListWidget* ListBox7;
    QListView* FileListBox4;
    QListView* ListBox9;
    QListView* ListBox13;
    QComboBox* ShellComboBox1;
    QLabel* StaticText1;
    DriveBox* DriveComboBox1;
    // Printer pane.
    QListWidget* ListBox4;
    QLabel* Label27;
    LinkLabel* Label4;
    // Options pane.
    QGroupBox* optionsBox;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox4;
    QCheckBox* CheckBox2;
    QCheckBox* CheckBox3;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QPushButton* Button1;
    QPushButton* reenviar;  // "Reenviar": the labels that did not reach the printer
    QProgressBar* ProgressBar2;
    ClickablePicture* Image6;
    // Menu and status bar.
    QAction* Acercade1;
    QAction* Historial1;
    QAction* Salir1;
    QAction* labelPreviewAction;  // opens the preview of the chosen summary line's label
    QLabel* statusPanels[3];
    // The chosen summary line's label, in a window of its own.
    LabelPreviewPane* labelPreview;

  signals:
    void closed();

  public slots:
    void Salir1Click();
    void Acercade1Click();
    void xClick();
    void LDescomprimeClick();
    void Button6Click();
    void Image6DblClick();
    // The support desk's test print (Ctrl+Alt+P); its window stays open beside this one.
    void Button10Click();
    // The print history, and a chosen entry printed again.
    void Historial1Click();
    void reprint(const HistoryEntry& entry);
    void Label4Click();
    void Button4Click();
    void ListBox4Click();
    void Button1Click();
    // "Detener" (the face of "Imprimir" during a run) and Esc: the run stops after the job that
    // is being sent.
    void stopPrinting();
    // Sends again the files whose labels did not reach the printer, after cancelling at the
    // server those still waiting there, so that no label prints twice.
    void resendUndelivered();
    void Button3Click();
    void DirectoryListBox1Click();
    void DirectoryListBox1DblClick(QListWidgetItem* item);
    void DirectoryListBox1Change(const std::filesystem::path& folder);
    void ShellComboBox1Change(int index);
    void DriveComboBox1Change(int index);
    void FileListBox1Change();
    void CheckBoxOCClick(bool checked);
    void CheckBox5Click(bool checked);
    void CheckBox6Click(bool checked);
    void ListBox7Click();
    void FileListBox4Change();
    void ListBox13Click();
    void CheckBox1Click(bool checked);
    void CheckBox2Click(bool checked);
    void CheckBox3Click(bool checked);
    void CheckBox4Click(bool checked);
    void Edit1Change(const QString& text);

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
    void FormCreate();

    // Keyboard and mouse rules.
    bool FormKeyPress(QObject* watched, QKeyEvent* event);
    bool Edit1KeyPress(QKeyEvent* event);
    void FormMouseMove();
    void LinkMouseMove(LinkLabel* link);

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
