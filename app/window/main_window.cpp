/*
 * Builds the main window from its panes: archive and control file across the top, a middle frame
 * with the folder caption, distribution boxes, file pane and summary, and the printer and options
 * panes on the right. The operator_ member gets callbacks that mirror the state and write the
 * printer-state and run-note panels. Construction opens the remembered folder, falling back to
 * "/", and defers printer listing until the event loop runs. closeEvent refuses to close while
 * busy_, and either waits for the server to answer or, once the operator agrees, stops the running
 * print first.
 */
#include "app/window/main_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include "app/window/archive_pane.h"
#include "app/window/control_file_pane.h"
#include "app/window/distribution_boxes.h"
#include "app/window/elided_label.h"
#include "app/window/file_pane.h"
#include "app/window/label_preview_pane.h"
#include "app/window/options_pane.h"
#include "app/window/pane_widgets.h"
#include "app/window/printer_pane.h"
#include "app/window/remembered_place.h"
#include "app/window/splash_window.h"
#include "app/window/summary_pane.h"
#include "app/window/web_address.h"
#include "jobs/run_time_error.h"
#include "session/browsing.h"

namespace zorvik::window {

namespace {

constexpr const char* kStopAndClose =
    "Hay una impresión en curso. ¿Detenerla después del trabajo que se está "
    "enviando y salir?";
constexpr int kWindowWidth = 1060;
constexpr int kWindowHeight = 720;
constexpr int kFolderColumnWidth = 270;
constexpr int kRightColumnWidth = 300;

// A framed, sunken label placed in the status bar.
QLabel* statusPanel(QStatusBar* bar, const char* name) {
    auto* panel = named(new QLabel(bar), name);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    return panel;
}

}  // namespace

// Everything after the move reads makeSpooler_, the member, not the moved-from parameter.
// namesOnlySpooler_ stays null when no factory is given.
MainWindow::MainWindow(platform::SpoolerFactory makeSpooler, QWidget* parent)
    : QMainWindow(parent),
      operator_(
          *this, [this] { mirrorState(); },
          [this](const QString& text) { setStatusNote(printerStatePanel_, text); },
          [this](const QString& text) { setStatusNote(runNotePanel_, text); }),
      makeSpooler_(std::move(makeSpooler)),
      printerStatePoller_(makeSpooler_, kPrinterStatePollMs),
      deliveryWatch_(makeSpooler_, kDeliveryPollMs),
      namesOnlySpooler_(makeSpooler_ ? makeSpooler_() : nullptr) {
    setObjectName("MainWindow");
    setWindowTitle(QString::fromUtf8("Zorvik 9.0 - Sistema de Administración de Etiquetas"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    auto* central = new QWidget(this);
    // Mouse moves over the central widget and these panes reach this window's event filter.
    central->setMouseTracking(true);
    central->installEventFilter(this);
    archivePane_ = new ArchivePane(central);
    archivePane_->installEventFilter(this);
    controlFilePane_ = new ControlFilePane(central);
    printerPane_ = new PrinterPane(central);
    printerPane_->setFixedWidth(kRightColumnWidth);
    printerPane_->installEventFilter(this);
    optionsPane_ = new OptionsPane(central);
    auto* body = new QHBoxLayout;
    body->addWidget(buildMiddle(), 1);
    auto* right = new QVBoxLayout;
    right->addWidget(printerPane_, 1);
    right->addWidget(optionsPane_);
    body->addLayout(right);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(archivePane_);
    layout->addWidget(controlFilePane_);
    layout->addLayout(body, 1);
    setCentralWidget(central);
    setMouseTracking(true);
    buildMenu();
    buildStatusBar();
    connectPanes();
    connectMenuAndKeys();
    // The size is fixed, so the layouts above only place the panes and the window never resizes
    // them.
    setFixedSize(kWindowWidth, kWindowHeight);
    centreOnScreen(this);
    // The window opens on a folder even when the remembered one, or the working one, cannot be
    // read.
    try {
        // A RunTimeError from reading the remembered folder or from opening it falls back to the
        // root folder.
        openFolder(state_, rememberedFolder());
    } catch (const RunTimeError&) {
        openFolder(state_, "/");
    }
    startUp();
    // Runs after the folder is open, so the panes first appear showing it.
    mirrorState();
}

// The folder caption over the file pane (at the left) and the summary pane, with the distribution
// boxes at its right.
QWidget* MainWindow::buildMiddle() {
    auto* middle = new QFrame(this);
    framePane(middle);
    folderCaption_ = named(new ElidedLabel(middle), "folderCaption");
    folderCaption_->setStyleSheet("font-weight: bold; color: rgb(0, 0, 128);");
    distributionBoxes_ = new DistributionBoxes(middle);
    filePane_ = new FilePane(middle);
    filePane_->setFixedWidth(kFolderColumnWidth);
    summaryPane_ = new SummaryPane(state_, middle);
    auto* captionRow = new QHBoxLayout;
    captionRow->addWidget(folderCaption_, 1);
    captionRow->addWidget(distributionBoxes_);
    auto* columns = new QHBoxLayout;
    columns->addWidget(filePane_);
    columns->addWidget(summaryPane_, 1);
    auto* layout = new QVBoxLayout(middle);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->addLayout(captionRow);
    layout->addLayout(columns, 1);
    return middle;
}

void MainWindow::buildMenu() {
    QMenu* session = menuBar()->addMenu("&Sesion");
    aboutAction_ = named(session->addAction("Acerca de Zorvik"), "aboutAction");
    historyAction_ =
        named(session->addAction(QString::fromUtf8("Historial de impresión")), "historyAction");
    labelPreviewAction_ =
        named(session->addAction("Vista previa de la etiqueta"), "labelPreviewAction");
    labelPreviewAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    // A child of the main window that is flagged as a window, so it opens as its own top-level
    // window.
    labelPreview_ = named(new LabelPreviewPane(this), "labelPreview");
    labelPreview_->setWindowFlag(Qt::Window);
    labelPreview_->resize(560, 760);
    session->addSeparator();
    exitAction_ = named(session->addAction("Salir"), "exitAction");
    // Ctrl+Q quits as on every desktop; Ctrl+S as the operators have always had it.
    exitAction_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_S), QKeySequence(Qt::CTRL | Qt::Key_Q)});
    exitAction_->setShortcutContext(Qt::WindowShortcut);
    // Added to the window itself so its shortcuts work wherever the focus is inside it.
    addAction(exitAction_);
}

void MainWindow::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setSizeGripEnabled(false);
    printerStatePanel_ = statusPanel(bar, "printerStatePanel");
    runNotePanel_ = statusPanel(bar, "runNotePanel");
    webAddressPanel_ = statusPanel(bar, "webAddressPanel");
    // Wide enough for a printer's state with the server's reason; the whole text is the tip.
    printerStatePanel_->setFixedWidth(300);
    runNotePanel_->setFixedWidth(360);
    webAddressPanel_->setMinimumWidth(50);
    bar->addWidget(printerStatePanel_);
    bar->addWidget(runNotePanel_);
    bar->addWidget(webAddressPanel_, 1);
}

void MainWindow::setStatusNote(QLabel* panel, const QString& text) {
    panel->setText(text);
    // The tip is trimmed because the panel texts carry a leading space as padding.
    panel->setToolTip(text.trimmed());
}

void MainWindow::startUp() {
    setStatusNote(printerStatePanel_, " Buscando impresoras...");
    // Once the window is on screen: a server that does not answer may take its whole limit.
    QTimer::singleShot(0, this, [this] {
        startUpPrinters();
        printersListed_ = true;
        emit printersListedNow();
    });
    runNotePanel_->setText(" " + kNoticeLine);
    webAddressPanel_->setText(" " + kWebAddress);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // While busy, the close is always ignored here; closed is emitted only on the path where the
    // window is not busy.
    if (busy_) {
        event->ignore();
        // A second close while the first is still pending changes nothing.
        if (closeRequested_)
            return;
        if (!printRunning_) {
            closeRequested_ = true;  // closes once the server has answered or given up
            return;
        }
        // The run waits for the answer before its next job.
        operator_.holdRun(true);
        bool stop = operator_.askYesNo(kStopAndClose);
        operator_.holdRun(false);
        // On No, the window stays open and the run carries on.
        if (!stop)
            return;
        closeRequested_ = true;  // closes once the run has stopped
        operator_.requestStop();
        return;
    }
    QMainWindow::closeEvent(event);
    emit closed();
}

}  // namespace zorvik::window
