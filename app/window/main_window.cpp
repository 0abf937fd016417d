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
              statusPanels[0]->setText(text);
              statusPanels[0]->setToolTip(text.trimmed());
          },
          [this](const QString& text) {
              statusPanels[1]->setText(text);
              statusPanels[1]->setToolTip(text.trimmed());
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
    FormCreate();
    mirrorState();
}

QWidget* MainWindow::buildTopPanel() {
    QFrame* top = panel(this);
    top->installEventFilter(this);
    FileListBox3 = fileListView(&archivesModel_, top);
    FileListBox3->setFixedSize(210, 44);
    QString archiveHint = "Descomprime los Archivos *.ZVK";
    Image4 = new ClickablePicture(archiveIcon(), top);
    Image4->setToolTip(archiveHint);
    LDescomprime = new LinkLabel("Descomprimir", top);
    LDescomprime->setToolTip(archiveHint);
    x = new ClickablePicture(logoPicture(), top);
    LVar2 = new LinkLabel(kWebAddress, top);
    LDatos2 = new QLabel("ZVK 9.0", top);
    LDatos2->setStyleSheet("font-weight: bold; color: rgb(0, 0, 128);");

    auto* layout = new QGridLayout(top);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->addWidget(caption("Archivo de Etiquetas:", top), 0, 0);
    layout->addWidget(FileListBox3, 1, 0);
    layout->addWidget(Image4, 1, 1);
    layout->addWidget(LDescomprime, 1, 2);
    layout->setColumnStretch(3, 1);
    layout->addWidget(x, 0, 4, 2, 1);
    layout->addWidget(LDatos2, 0, 5, Qt::AlignRight);
    layout->addWidget(LVar2, 1, 5, Qt::AlignRight);
    return top;
}

QWidget* MainWindow::buildHeaderPanel() {
    QFrame* header = panel(this);
    Label9 = headerValue(header);
    Label26 = headerValue(header);
    Label15 = headerValue(header);
    Label16 = headerValue(header);
    Label19 = headerValue(header);
    Label21 = headerValue(header);
    FileListBox2 = fileListView(&controlFilesModel_, header);
    FileListBox2->setFixedSize(170, 44);
    Image1 = keepPlace(new ClickablePicture(printIcon(), header));
    Image1->setToolTip("Imprimir Archivo de Control");
    Label34 = keepPlace(new QLabel("Archivo de Control", header));

    auto* layout = new QGridLayout(header);
    layout->setContentsMargins(8, 4, 8, 4);
    const std::pair<const char*, QLabel*> values[] = {
        {"Cliente No:", Label9}, {"Proveedor:", Label26}, {"# Confirm:", Label15},
        {"Fecha:", Label16},     {"Etiquetas:", Label19}, {"Impresora:", Label21},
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
    layout->addWidget(FileListBox2, 1, 4, 2, 1);
    layout->addWidget(Image1, 1, 5, 2, 1);
    layout->addWidget(Label34, 1, 6, 2, 1);
    return header;
}

QWidget* MainWindow::buildFilePane() {
    QFrame* pane = panel(this);
    Label7 = new ElidedLabel(pane);
    Label7->setStyleSheet("font-weight: bold; color: rgb(0, 0, 128);");
    CheckBoxOC = new QCheckBox("Mostrar por Orden de Compra", pane);
    CheckBox5 = new QCheckBox("Imp. por Tienda", pane);
    CheckBox6 = new QCheckBox("Imp. por Estilo", pane);
    LESTILO = new QLabel("ESTILO:", pane);
    LESTILO->setStyleSheet("color: red; font-weight: bold;");
    ShellComboBox1 = new QComboBox(pane);
    DriveComboBox1 = new DriveBox(pane);
    DirectoryListBox1 = new QListWidget(pane);
    DirectoryListBox1->installEventFilter(this);
    FileListBox1 = fileListView(&jobFilesModel_, pane);
    FileListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListBox7 = new QListWidget(pane);
    FileListBox4 = fileListView(&distributionFilesModel_, pane);
    fileLists = new QStackedWidget(pane);
    fileLists->addWidget(FileListBox1);
    fileLists->addWidget(ListBox7);
    fileLists->addWidget(FileListBox4);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    StaticText1 = new QLabel("  Tipo   -   Nombre  -  Cantidad   -   SKU/OC  ", pane);
    StaticText1->setFont(fixed);
    StaticText1->setStyleSheet("background: rgb(0, 0, 128); color: white;");
    ListBox9 = fileListView(&summaryModel_, pane);
    ListBox9->setFont(fixed);
    ListBox9->setItemDelegate(new SummaryLineDelegate(ListBox9));
    ListBox9->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox13 = fileListView(&elementsModel_, pane);
    ListBox13->setFixedHeight(130);

    auto* folders = new QVBoxLayout;
    folders->addWidget(ShellComboBox1);
    folders->addWidget(DriveComboBox1);
    folders->addWidget(DirectoryListBox1, 2);
    folders->addWidget(fileLists, 3);
    auto* summary = new QVBoxLayout;
    summary->setSpacing(0);
    summary->addWidget(CheckBoxOC);
    summary->addSpacing(6);
    summary->addWidget(StaticText1);
    summary->addWidget(ListBox9, 1);
    summary->addWidget(ListBox13);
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
    captionRow->addWidget(Label7, 1);
    captionRow->addWidget(CheckBox5);
    captionRow->addWidget(CheckBox6);
    captionRow->addWidget(LESTILO);
    layout->addLayout(captionRow);
    layout->addLayout(columns, 1);
    return pane;
}

QWidget* MainWindow::buildPrinterPane() {
    QFrame* pane = panel(this);
    pane->setFixedWidth(kRightColumnWidth);
    pane->installEventFilter(this);
    ListBox4 = new QListWidget(pane);
    ListBox4->setMouseTracking(true);
    ListBox4->viewport()->setMouseTracking(true);
    ListBox4->viewport()->installEventFilter(this);
    Label27 = new QLabel(kDefaultPrinterLabel, pane);
    Label27->setStyleSheet("color: rgb(0, 0, 128); font-weight: bold;");
    Label27->setWordWrap(true);
    Label4 = new LinkLabel("Actualizar...", pane);
    Label4->setToolTip("Actualizar las Impresoras Disponibles");

    auto* chosen = new QHBoxLayout;
    chosen->addWidget(caption("Seleccionada:", pane));
    chosen->addWidget(Label27, 1);
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->addWidget(ListBox4, 1);
    layout->addLayout(chosen);
    layout->addWidget(Label4, 0, Qt::AlignRight);
    return pane;
}

QWidget* MainWindow::buildOptionsPane() {
    optionsBox = new QGroupBox("Opciones de Impresion", this);
    optionsBox->setFixedWidth(kRightColumnWidth);
    CheckBox1 = new QCheckBox("Imprime Todo", optionsBox);
    CheckBox4 = new QCheckBox("Cambia Sensor", optionsBox);
    CheckBox2 = new QCheckBox("Imprime solo", optionsBox);
    CheckBox3 = new QCheckBox("  Etiquetas", optionsBox);
    Edit1 = new QLineEdit(optionsBox);
    Edit2 = new QLineEdit(optionsBox);
    Edit2->setEnabled(false);
    for (QLineEdit* field : {Edit1, Edit2})
        field->setFixedWidth(60);
    Edit1->installEventFilter(this);
    // Pasted text obeys the same rule as typed keys.
    Edit1->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9.\\-]*"), Edit1));
    Button1 = new QPushButton(kPrintCaption, optionsBox);
    Button1->setMinimumHeight(36);
    QFont bold = Button1->font();
    bold.setBold(true);
    Button1->setFont(bold);
    reenviar = new QPushButton("Reenviar", optionsBox);
    reenviar->setToolTip(QString::fromUtf8("Envía otra vez lo que no llegó a la impresora"));
    reenviar->hide();
    ProgressBar2 = keepPlace(new QProgressBar(optionsBox));
    ProgressBar2->setRange(0, 100);
    Image6 = new ClickablePicture(printIcon(), optionsBox);

    auto* quantity = new QHBoxLayout;
    quantity->addWidget(CheckBox2);
    quantity->addWidget(Edit1);
    quantity->addWidget(Edit2);
    quantity->addWidget(CheckBox3);
    quantity->addStretch();
    auto* print = new QHBoxLayout;
    print->addWidget(Image6);
    print->addWidget(Button1, 1);
    auto* layout = new QVBoxLayout(optionsBox);
    layout->addWidget(CheckBox1);
    layout->addWidget(CheckBox4);
    layout->addLayout(quantity);
    layout->addSpacing(6);
    layout->addLayout(print);
    layout->addWidget(reenviar);
    layout->addWidget(ProgressBar2);
    return optionsBox;
}

void MainWindow::buildMenu() {
    QMenu* session = menuBar()->addMenu("&Sesion");
    Acercade1 = session->addAction("Acerca de Zorvik");
    Historial1 = session->addAction(QString::fromUtf8("Historial de impresión"));
    labelPreviewAction = session->addAction("Vista previa de la etiqueta");
    labelPreviewAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    labelPreview = new LabelPreviewPane(this);
    labelPreview->setWindowFlag(Qt::Window);
    labelPreview->resize(560, 760);
    session->addSeparator();
    Salir1 = session->addAction("Salir");
    Salir1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    Salir1->setShortcutContext(Qt::WindowShortcut);
    addAction(Salir1);
}

void MainWindow::buildStatusBar() {
    QStatusBar* STB = statusBar();
    STB->setSizeGripEnabled(false);
    for (QLabel*& panel : statusPanels) {
        panel = new QLabel(STB);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
    }
    // Wide enough for a printer's state with the server's reason; the whole text is the tip.
    statusPanels[0]->setFixedWidth(300);
    statusPanels[1]->setFixedWidth(360);
    statusPanels[2]->setMinimumWidth(50);
    STB->addWidget(statusPanels[0]);
    STB->addWidget(statusPanels[1]);
    STB->addWidget(statusPanels[2], 1);
}

void MainWindow::FormCreate() {
    statusPanels[0]->clear();
    startUpPrinters();
    statusPanels[1]->setText(" " + kNoticeLine);
    statusPanels[2]->setText(" " + kWebAddress);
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
