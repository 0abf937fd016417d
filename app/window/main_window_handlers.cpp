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
    connect(Acercade1, &QAction::triggered, this, &MainWindow::Acercade1Click);
    connect(Historial1, &QAction::triggered, this, &MainWindow::Historial1Click);
    connect(&printerStatePoller_, &PrinterStatePoller::stateRead, this,
            &MainWindow::printerStateRead);
    connect(Salir1, &QAction::triggered, this, &MainWindow::Salir1Click);
    auto openLabelPreview = [this] {
        labelPreview->show();
        labelPreview->raise();
        followLabelPreview();
    };
    connect(labelPreviewAction, &QAction::triggered, this, openLabelPreview);
    connect(ListBox9, &QListView::doubleClicked, this, openLabelPreview);
    connect(ListBox9->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &MainWindow::followLabelPreview);
    connect(x, &ClickablePicture::clicked, this, &MainWindow::xClick);
    connect(LVar2, &LinkLabel::clicked, this, &MainWindow::xClick);
    connect(Label4, &LinkLabel::clicked, this, &MainWindow::Label4Click);
    connect(LDescomprime, &LinkLabel::clicked, this, &MainWindow::LDescomprimeClick);
    connect(Image4, &ClickablePicture::clicked, this, &MainWindow::Button6Click);
    connect(Image6, &ClickablePicture::doubleClicked, this, &MainWindow::Image6DblClick);
    connect(ListBox4, &QListWidget::itemClicked, this, &MainWindow::ListBox4Click);
    // The keyboard (arrows, Home, End) chooses a printer as the mouse does.
    connect(ListBox4, &QListWidget::currentRowChanged, this, [this] {
        if (!mirroring_)
            ListBox4Click();
    });
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &MainWindow::stopPrinting);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P), this),
            &QShortcut::activated, this, &MainWindow::Button10Click);
    connect(Button1, &QPushButton::clicked, this, &MainWindow::Button1Click);
    connect(reenviar, &QPushButton::clicked, this, &MainWindow::resendUndelivered);
    connect(&deliveryWatch_, &DeliveryWatch::changed, this, &MainWindow::showDelivery);
    operator_.onJobTaken([this](const TakenJob& job) { deliveryWatch_.add(job); });
    connect(Image1, &ClickablePicture::clicked, this, &MainWindow::Button3Click);
    connect(DirectoryListBox1, &QListWidget::itemClicked, this,
            &MainWindow::DirectoryListBox1Click);
    connect(DirectoryListBox1, &QListWidget::itemDoubleClicked, this,
            &MainWindow::DirectoryListBox1DblClick);
    connect(ShellComboBox1, &QComboBox::activated, this, &MainWindow::ShellComboBox1Change);
    connect(DriveComboBox1, &QComboBox::activated, this, &MainWindow::DriveComboBox1Change);
    connect(DriveComboBox1, &DriveBox::aboutToShowPopup, this, &MainWindow::fillDriveBox);
    connect(FileListBox1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MainWindow::FileListBox1Change);
    connect(CheckBoxOC, &QCheckBox::clicked, this, &MainWindow::CheckBoxOCClick);
    connect(FileListBox4->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MainWindow::FileListBox4Change);
    connect(ListBox13->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &MainWindow::ListBox13Click);
    connect(ListBox7, &QListWidget::itemClicked, this, &MainWindow::ListBox7Click);
    connect(CheckBox5, &QCheckBox::clicked, this, &MainWindow::CheckBox5Click);
    connect(CheckBox6, &QCheckBox::clicked, this, &MainWindow::CheckBox6Click);
    connect(CheckBox1, &QCheckBox::clicked, this, &MainWindow::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::clicked, this, &MainWindow::CheckBox2Click);
    connect(CheckBox3, &QCheckBox::clicked, this, &MainWindow::CheckBox3Click);
    connect(CheckBox4, &QCheckBox::clicked, this, &MainWindow::CheckBox4Click);
    connect(Edit1, &QLineEdit::textEdited, this, &MainWindow::Edit1Change);
    connect(LDescomprime, &LinkLabel::mouseMoved, this, [this] { LinkMouseMove(LDescomprime); });
    connect(Label4, &LinkLabel::mouseMoved, this, [this] { LinkMouseMove(Label4); });
    handlerControls_ = QList<QWidget*>{FileListBox3,
                                       x,
                                       LVar2,
                                       FileListBox2,
                                       Image1,
                                       CheckBoxOC,
                                       CheckBox5,
                                       CheckBox6,
                                       DirectoryListBox1,
                                       fileLists,
                                       ShellComboBox1,
                                       DriveComboBox1,
                                       ListBox4,
                                       Label4,
                                       CheckBox1,
                                       CheckBox4,
                                       CheckBox2,
                                       CheckBox3,
                                       Edit1,
                                       menuBar()};
}

void MainWindow::setBusy(bool busy, bool printRun) {
    busy_ = busy;
    printRunning_ = busy && printRun;
    for (QWidget* control : handlerControls_)
        control->setEnabled(!busy);
    reenviar->setEnabled(!busy);
    Button1->setText(printRunning_ ? kStopCaption : kPrintCaption);
    if (busy)
        operator_.clearStop();
    if (!busy && closeRequested_) {
        closeRequested_ = false;
        close();
    }
}

// --- Exit, menu and links -------------------------------------------------------------------

void MainWindow::Salir1Click() {
    close();
}

void MainWindow::Acercade1Click() {
    if (about_ != nullptr)
        about_->exec();
}

void MainWindow::xClick() {
    openWebAddress();
}

void MainWindow::Label4Click() {
    Button4Click();
}

// --- Folder browser ---------------------------------------------------------------------------

void MainWindow::DirectoryListBox1Click() {
    runHandler([this] { resetPurchaseOrderView(state_); });
}

void MainWindow::DirectoryListBox1DblClick(QListWidgetItem* item) {
    if (item == nullptr)
        return;
    DirectoryListBox1Click();  // sees the folder that is being left
    DirectoryListBox1Change(item->data(Qt::UserRole).toString().toStdString());
}

void MainWindow::DirectoryListBox1Change(const fs::path& folder) {
    runHandler([&] { openFolder(state_, folder); });
}

void MainWindow::ShellComboBox1Change(int index) {
    QString path = ShellComboBox1->itemData(index).toString();
    if (path.isEmpty())
        return;
    DirectoryListBox1Change(QFile::encodeName(path).toStdString());
}

void MainWindow::DriveComboBox1Change(int index) {
    fs::path volume = QFile::encodeName(DriveComboBox1->itemData(index).toString()).toStdString();
    std::vector<fs::path> mountPoints;
    for (const platform::Volume& known : volumes_)
        mountPoints.push_back(known.mountPoint);
    runHandler([&] { changeDrive(state_, volume, mountPoints); });
    DriveComboBox1->setCurrentIndex(DriveComboBox1->findData(
        QFile::decodeName(volumeOf(state_.folder.current, mountPoints).c_str())));
}

void MainWindow::FileListBox1Change() {
    if (mirroring_)
        return;
    readJobFileSelection();
    runHandler([this] { refreshSummary(state_); });
}

void MainWindow::readJobFileSelection() {
    std::vector<bool>& selected = state_.folder.jobFiles.selected;
    selected.assign(state_.folder.jobFiles.names.size(), false);
    for (const QItemSelectionRange& range : FileListBox1->selectionModel()->selection()) {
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

void MainWindow::CheckBoxOCClick(bool checked) {
    runHandler([&] { purchaseOrderBoxClicked(state_, checked, operator_); });
}

void MainWindow::ListBox7Click() {
    if (mirroring_)
        return;
    int row = ListBox7->currentRow();
    runHandler([&] {
        purchaseOrderClicked(
            state_,
            row < 0 ? std::nullopt : std::optional<std::size_t>(static_cast<std::size_t>(row)));
    });
}

void MainWindow::CheckBox5Click(bool checked) {
    runHandler([&] {
        state_.distribution.byStoreChecked = checked;
        storeBoxClicked(state_.distribution, state_.summary, operator_);
    });
}

void MainWindow::CheckBox6Click(bool checked) {
    runHandler([&] {
        state_.distribution.byStyleChecked = checked;
        styleBoxClicked(state_.distribution, state_.summary, operator_);
    });
}

// --- Distribution view ------------------------------------------------------------------------

void MainWindow::FileListBox4Change() {
    QModelIndexList chosen = FileListBox4->selectionModel()->selectedRows();
    if (mirroring_ || state_.distribution.multipleSelection || chosen.isEmpty())
        return;
    auto row = static_cast<std::size_t>(chosen.first().row());
    runHandler([&] { loadDistributionFile(state_.distribution, state_.summary, row); });
}

void MainWindow::ListBox13Click() {
    if (mirroring_)
        return;
    int row = ListBox13->currentIndex().row();
    runHandler([&] {
        state_.distribution.chosenElement =
            row < 0 ? std::nullopt : std::optional<std::size_t>(static_cast<std::size_t>(row) + 1);
    });
}

void MainWindow::CheckBox1Click(bool checked) {
    runHandler([&] {
        state_.options.printAll = checked;
        printAllClicked(state_.options);
    });
}

void MainWindow::CheckBox2Click(bool checked) {
    runHandler([&] {
        state_.options.printOnly = checked;
        printOnlyClicked(state_.options);
    });
}

void MainWindow::CheckBox3Click(bool checked) {
    runHandler([&] {
        state_.options.labelsCaptionChecked = checked;
        printOnlyClicked(state_.options);
    });
}

void MainWindow::CheckBox4Click(bool checked) {
    runHandler([&] {
        state_.options.changeSensor = checked;
        printOnlyClicked(state_.options);
    });
}

void MainWindow::Edit1Change(const QString& text) {
    runHandler([&] {
        state_.options.quantityText = utf8ToCp1252(text.toStdString());
        quantityChanged(state_.options);
    });
}

// --- Keyboard and mouse -----------------------------------------------------------------------

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (FormKeyPress(watched, key))
            return true;
        if (watched == Edit1 && Edit1KeyPress(key))
            return true;
        bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (watched == DirectoryListBox1 && enter) {
            DirectoryListBox1DblClick(DirectoryListBox1->currentItem());
            return true;
        }
    } else if (event->type() == QEvent::MouseMove) {
        FormMouseMove();
    }
    return QMainWindow::eventFilter(watched, event);
}

bool MainWindow::FormKeyPress(QObject* watched, QKeyEvent* event) {
    bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || qobject_cast<QLineEdit*>(watched) == nullptr)
        return false;
    focusNextChild();
    return true;
}

bool MainWindow::Edit1KeyPress(QKeyEvent* event) {
    QString typed = event->text();
    if (typed.isEmpty())
        return false;  // arrows, Delete and other keys without a character
    bool accepted = typed.size() == 1 && typed[0].unicode() < 0x80 &&
                    isQuantityKey(static_cast<char>(typed[0].unicode()));
    return !accepted;
}

void MainWindow::FormMouseMove() {
    LDescomprime->setTextColour(LinkLabel::kRestColour);
    Label4->setTextColour(LinkLabel::kRestColour);
}

void MainWindow::LinkMouseMove(LinkLabel* link) {
    link->setTextColour(LinkLabel::kHoverColour);
}

}  // namespace zorvik::window
