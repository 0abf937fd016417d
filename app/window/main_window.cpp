#include "app/window/main_window.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QRegularExpressionValidator>
#include <QStatusBar>
#include <QVBoxLayout>

#include "app/window/pictures.h"
#include "app/window/remembered_place.h"
#include "app/window/splash_window.h"
#include "app/window/web_address.h"
#include "jobs/run_time_error.h"
#include "platform/files.h"
#include "platform/spooler.h"
#include "session/browsing.h"

namespace zorvik::window {

namespace {

constexpr const char* kStopAndClose =
    "Hay una impresión en curso. ¿Detenerla después del trabajo que se está enviando y salir?";
constexpr int kWindowWidth = 1060;
constexpr int kWindowHeight = 720;
constexpr int kFolderColumnWidth = 270;
constexpr int kRightColumnWidth = 300;

QLabel* caption(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setStyleSheet("font-weight: bold;");
    return label;
}

QLabel* headerValue(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setMinimumWidth(110);
    label->setStyleSheet("color: rgb(0, 0, 128);");
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// A widget that keeps its place in the layout while hidden, so nothing moves when it shows.
template <typename Widget>
Widget* keepPlace(Widget* widget) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
    return widget;
}

QListView* fileListView(QAbstractItemModel* model, QWidget* parent) {
    auto* view = new QListView(parent);
    view->setModel(model);
    view->setUniformItemSizes(true);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return view;
}

QFrame* panel(QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setMouseTracking(true);
    return frame;
}

}  // namespace

MainWindow::MainWindow(platform::SpoolerFactory makeSpooler, QWidget* parent)
    : QMainWindow(parent),
      operator_(
          *this, [this] { mirrorState(); },
          [this](const QString& text) {
              printerStatePanel->setText(text);
              printerStatePanel->setToolTip(text.trimmed());
          },
          [this](const QString& text) {
              runNotePanel->setText(text);
              runNotePanel->setToolTip(text.trimmed());
          }),
      makeSpooler_(std::move(makeSpooler)),
      printerStatePoller_(makeSpooler_, kPrinterStatePollMs),
      deliveryWatch_(makeSpooler_, kDeliveryPollMs),
      namesOnlySpooler_(makeSpooler_ ? makeSpooler_() : nullptr),
      summaryModel_(state_.summary),
      elementsModel_(state_.distribution.elements) {
    setObjectName("MainWindow");
    setWindowTitle(QString::fromUtf8("Zorvik 9.0 - Sistema de Administración de Etiquetas"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    auto* central = new QWidget(this);
    central->setMouseTracking(true);
    central->installEventFilter(this);
    auto* body = new QHBoxLayout;
    body->addWidget(buildFilePane(), 1);
    auto* right = new QVBoxLayout;
    right->addWidget(buildPrinterPane(), 1);
    right->addWidget(buildOptionsPane());
    body->addLayout(right);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(buildTopPanel());
    layout->addWidget(buildHeaderPanel());
    layout->addLayout(body, 1);
    setCentralWidget(central);
    setMouseTracking(true);
    buildMenu();
    buildStatusBar();
    connectHandlers();
    setFixedSize(kWindowWidth, kWindowHeight);
    centreOnScreen(this);
    // The window opens on a folder even when the remembered one, or the working one, cannot be
    // read.
    try {
        openFolder(state_, rememberedFolder());
    } catch (const RunTimeError&) {
        openFolder(state_, "/");
    }
    startUp();
    mirrorState();
}

QWidget* MainWindow::buildTopPanel() {
    QFrame* top = panel(this);
    top->installEventFilter(this);
    archiveList = fileListView(&archivesModel_, top);
    archiveList->setFixedSize(210, 44);
    QString archiveHint = "Descomprime los Archivos *.ZVK";
    expandArchiveIcon = new ClickablePicture(archiveIcon(), top);
    expandArchiveIcon->setToolTip(archiveHint);
    expandArchiveLink = new LinkLabel("Descomprimir", top);
    expandArchiveLink->setToolTip(archiveHint);
    logo = new ClickablePicture(logoPicture(), top);
    webAddressLink = new LinkLabel(kWebAddress, top);
    versionCaption = new QLabel("ZVK 9.0", top);
    versionCaption->setStyleSheet("font-weight: bold; color: rgb(0, 0, 128);");

    auto* layout = new QGridLayout(top);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->addWidget(caption("Archivo de Etiquetas:", top), 0, 0);
    layout->addWidget(archiveList, 1, 0);
    layout->addWidget(expandArchiveIcon, 1, 1);
    layout->addWidget(expandArchiveLink, 1, 2);
    layout->setColumnStretch(3, 1);
    layout->addWidget(logo, 0, 4, 2, 1);
    layout->addWidget(versionCaption, 0, 5, Qt::AlignRight);
    layout->addWidget(webAddressLink, 1, 5, Qt::AlignRight);
    return top;
}

QWidget* MainWindow::buildHeaderPanel() {
    QFrame* header = panel(this);
    customerValue = headerValue(header);
    supplierValue = headerValue(header);
    confirmationValue = headerValue(header);
    dateValue = headerValue(header);
    labelsValue = headerValue(header);
    printerLanguageValue = headerValue(header);
    controlFileList = fileListView(&controlFilesModel_, header);
    controlFileList->setFixedSize(170, 44);
    printControlFileIcon = keepPlace(new ClickablePicture(printIcon(), header));
    printControlFileIcon->setToolTip("Imprimir Archivo de Control");
    controlFileCaption = keepPlace(new QLabel("Archivo de Control", header));

    auto* layout = new QGridLayout(header);
    layout->setContentsMargins(8, 4, 8, 4);
    const std::pair<const char*, QLabel*> values[] = {
        {"Cliente No:", customerValue},    {"Proveedor:", supplierValue},
        {"# Confirm:", confirmationValue}, {"Fecha:", dateValue},
        {"Etiquetas:", labelsValue},       {"Impresora:", printerLanguageValue},
    };
    for (int i = 0; i < 6; ++i) {
        int row = i / 2;
        int column = (i % 2) * 2;
        layout->addWidget(caption(values[i].first, header), row, column);
        layout->addWidget(values[i].second, row, column + 1);
        layout->setColumnStretch(column + 1, 1);
    }
    layout->setVerticalSpacing(2);
    layout->addWidget(caption("Archivo de Control:", header), 0, 4);
    layout->addWidget(controlFileList, 1, 4, 2, 1);
    layout->addWidget(printControlFileIcon, 1, 5, 2, 1);
    layout->addWidget(controlFileCaption, 1, 6, 2, 1);
    return header;
}

QWidget* MainWindow::buildFilePane() {
    QFrame* pane = panel(this);
    folderCaption = new ElidedLabel(pane);
    folderCaption->setStyleSheet("font-weight: bold; color: rgb(0, 0, 128);");
    purchaseOrderCheck = new QCheckBox("Mostrar por Orden de Compra", pane);
    printByStoreCheck = new QCheckBox("Imp. por Tienda", pane);
    printByStyleCheck = new QCheckBox("Imp. por Estilo", pane);
    styleCaption = new QLabel("ESTILO:", pane);
    styleCaption->setStyleSheet("color: red; font-weight: bold;");
    folderChainBox = new QComboBox(pane);
    driveBox = new DriveBox(pane);
    folderList = new QListWidget(pane);
    folderList->installEventFilter(this);
    jobFileList = fileListView(&jobFilesModel_, pane);
    jobFileList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    purchaseOrderList = new QListWidget(pane);
    distributionFileList = fileListView(&distributionFilesModel_, pane);
    fileLists = new QStackedWidget(pane);
    fileLists->addWidget(jobFileList);
    fileLists->addWidget(purchaseOrderList);
    fileLists->addWidget(distributionFileList);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    summaryHeading = new QLabel("  Tipo   -   Nombre  -  Cantidad   -   SKU/OC  ", pane);
    summaryHeading->setFont(fixed);
    summaryHeading->setStyleSheet("background: rgb(0, 0, 128); color: white;");
    summaryList = fileListView(&summaryModel_, pane);
    summaryList->setFont(fixed);
    summaryList->setItemDelegate(new SummaryLineDelegate(summaryList));
    summaryList->setSelectionMode(QAbstractItemView::SingleSelection);
    elementList = fileListView(&elementsModel_, pane);
    elementList->setFixedHeight(130);

    auto* folders = new QVBoxLayout;
    folders->addWidget(folderChainBox);
    folders->addWidget(driveBox);
    folders->addWidget(folderList, 2);
    folders->addWidget(fileLists, 3);
    auto* summary = new QVBoxLayout;
    summary->setSpacing(0);
    summary->addWidget(purchaseOrderCheck);
    summary->addSpacing(6);
    summary->addWidget(summaryHeading);
    summary->addWidget(summaryList, 1);
    summary->addWidget(elementList);
    auto* columns = new QHBoxLayout;
    auto* folderColumn = new QWidget(pane);
    folderColumn->setFixedWidth(kFolderColumnWidth);
    folderColumn->setLayout(folders);
    folders->setContentsMargins(0, 0, 0, 0);
    columns->addWidget(folderColumn);
    columns->addLayout(summary, 1);
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(6, 4, 6, 6);
    auto* captionRow = new QHBoxLayout;
    captionRow->addWidget(folderCaption, 1);
    captionRow->addWidget(printByStoreCheck);
    captionRow->addWidget(printByStyleCheck);
    captionRow->addWidget(styleCaption);
    layout->addLayout(captionRow);
    layout->addLayout(columns, 1);
    return pane;
}

QWidget* MainWindow::buildPrinterPane() {
    QFrame* pane = panel(this);
    pane->setFixedWidth(kRightColumnWidth);
    pane->installEventFilter(this);
    printerList = new QListWidget(pane);
    printerList->setMouseTracking(true);
    printerList->viewport()->setMouseTracking(true);
    printerList->viewport()->installEventFilter(this);
    chosenPrinterLabel = new QLabel(kDefaultPrinterLabel, pane);
    chosenPrinterLabel->setStyleSheet("color: rgb(0, 0, 128); font-weight: bold;");
    chosenPrinterLabel->setWordWrap(true);
    refreshPrintersLink = new LinkLabel("Actualizar...", pane);
    refreshPrintersLink->setToolTip("Actualizar las Impresoras Disponibles");

    auto* chosen = new QHBoxLayout;
    chosen->addWidget(caption("Seleccionada:", pane));
    chosen->addWidget(chosenPrinterLabel, 1);
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->addWidget(printerList, 1);
    layout->addLayout(chosen);
    layout->addWidget(refreshPrintersLink, 0, Qt::AlignRight);
    return pane;
}

QWidget* MainWindow::buildOptionsPane() {
    optionsBox = new QGroupBox("Opciones de Impresion", this);
    optionsBox->setFixedWidth(kRightColumnWidth);
    printAllCheck = new QCheckBox("Imprime Todo", optionsBox);
    changeSensorCheck = new QCheckBox("Cambia Sensor", optionsBox);
    printOnlyCheck = new QCheckBox("Imprime solo", optionsBox);
    labelsCaptionCheck = new QCheckBox("  Etiquetas", optionsBox);
    quantityEdit = new QLineEdit(optionsBox);
    quantityPlaceholder = new QLineEdit(optionsBox);
    quantityPlaceholder->setEnabled(false);
    for (QLineEdit* field : {quantityEdit, quantityPlaceholder})
        field->setFixedWidth(60);
    quantityEdit->installEventFilter(this);
    // Pasted text obeys the same rule as typed keys.
    quantityEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[0-9.\\-]*"), quantityEdit));
    printButton = new QPushButton(kPrintCaption, optionsBox);
    printButton->setMinimumHeight(36);
    QFont bold = printButton->font();
    bold.setBold(true);
    printButton->setFont(bold);
    resendButton = new QPushButton("Reenviar", optionsBox);
    resendButton->setToolTip(QString::fromUtf8("Envía otra vez lo que no llegó a la impresora"));
    resendButton->hide();
    progressBar = keepPlace(new QProgressBar(optionsBox));
    progressBar->setRange(0, 100);
    portBatchIcon = new ClickablePicture(printIcon(), optionsBox);

    auto* quantity = new QHBoxLayout;
    quantity->addWidget(printOnlyCheck);
    quantity->addWidget(quantityEdit);
    quantity->addWidget(quantityPlaceholder);
    quantity->addWidget(labelsCaptionCheck);
    quantity->addStretch();
    auto* print = new QHBoxLayout;
    print->addWidget(portBatchIcon);
    print->addWidget(printButton, 1);
    auto* layout = new QVBoxLayout(optionsBox);
    layout->addWidget(printAllCheck);
    layout->addWidget(changeSensorCheck);
    layout->addLayout(quantity);
    layout->addSpacing(6);
    layout->addLayout(print);
    layout->addWidget(resendButton);
    layout->addWidget(progressBar);
    return optionsBox;
}

void MainWindow::buildMenu() {
    QMenu* session = menuBar()->addMenu("&Sesion");
    aboutAction = session->addAction("Acerca de Zorvik");
    historyAction = session->addAction(QString::fromUtf8("Historial de impresión"));
    labelPreviewAction = session->addAction("Vista previa de la etiqueta");
    labelPreviewAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    labelPreview = new LabelPreviewPane(this);
    labelPreview->setWindowFlag(Qt::Window);
    labelPreview->resize(560, 760);
    session->addSeparator();
    exitAction = session->addAction("Salir");
    exitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    exitAction->setShortcutContext(Qt::WindowShortcut);
    addAction(exitAction);
}

void MainWindow::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setSizeGripEnabled(false);
    for (QLabel** panel : {&printerStatePanel, &runNotePanel, &webAddressPanel}) {
        *panel = new QLabel(bar);
        (*panel)->setFrameShape(QFrame::Panel);
        (*panel)->setFrameShadow(QFrame::Sunken);
    }
    printerStatePanel->setFixedWidth(300);
    runNotePanel->setFixedWidth(360);
    webAddressPanel->setMinimumWidth(50);
    bar->addWidget(printerStatePanel);
    bar->addWidget(runNotePanel);
    bar->addWidget(webAddressPanel, 1);
}

void MainWindow::startUp() {
    printerStatePanel->clear();
    startUpPrinters();
    runNotePanel->setText(" " + kNoticeLine);
    webAddressPanel->setText(" " + kWebAddress);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (busy_) {
        event->ignore();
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
