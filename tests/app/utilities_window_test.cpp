// The archive expansion and the port batch file from the main window, with the real programs.
#include <QtTest>
#include <QtWidgets>
#include <cstdlib>
#include <memory>

#include "app/window/batch_window.h"
#include "app/window/main_window.h"
#include "tests/app/modal_answers.h"
#include "tests/app/window_children.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/test_archive.h"
#include "tools/archive_program.h"

using zorvik::testing::answerModals;
using zorvik::testing::childOf;
using zorvik::testing::TestEntry;
using zorvik::window::MainWindow;
using zorvik::window::PortBatchWindow;

// Drives MainWindow's archive expansion and port batch features end to end. Before each test the
// settings are cleared, a fresh temporary drive C is named by ZORVIK_DRIVE_C, the archive program
// is installed, and a fresh job folder and a new window are made.
class UtilitiesWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void descomprimirExpandsTheFirstArchiveAndReadsTheListsAgain();
    void aFolderWithoutArchiveGivesTheListIndexError();
    void theBatchFileCopiesEveryJobFileToTheChosenPort();

  private:
    QStringList jobFileNames() const;

    std::unique_ptr<zorvik::testing::TempFolder> driveC_;
    std::unique_ptr<zorvik::testing::TempFolder> folder_;
    // The window's widget or action of that name.
    template <typename Child>
    Child* child(const char* name) const {
        return childOf<Child>(window_.get(), name);
    }

    std::unique_ptr<MainWindow> window_;
};

void UtilitiesWindowTest::initTestCase() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "TERMINAL"})
        ::unsetenv(name);  // the programs run here, not in a terminal window
}

void UtilitiesWindowTest::init() {
    // Clearing the settings store first keeps a choice saved by an earlier test out of this one.
    QSettings("Zorvik", "zorvik").clear();
    driveC_ = std::make_unique<zorvik::testing::TempFolder>();
    ::setenv("ZORVIK_DRIVE_C", driveC_->path().c_str(), 1);
    // A failed install stops the test here, before any window is built.
    QVERIFY(zorvik::installArchiveProgram(ZORVIK_ZDARC));
    folder_ = std::make_unique<zorvik::testing::TempFolder>();
    window_ = std::make_unique<MainWindow>(nullptr);
}

void UtilitiesWindowTest::cleanup() {
    // Reverse order of creation: the window goes before the folders it shows, and the drive goes
    // last.
    window_.reset();
    folder_.reset();
    driveC_.reset();
}

QStringList UtilitiesWindowTest::jobFileNames() const {
    QStringList names;
    // Names come from column 0 of the job list's model, row by row, so the result follows the
    // list's own order.
    QAbstractItemModel* model = child<QListView>("jobFileList")->model();
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, 0).data().toString();
    return names;
}

void UtilitiesWindowTest::descomprimirExpandsTheFirstArchiveAndReadsTheListsAgain() {
    // Job text in the CR LF line form the job files use; the same text goes into every archive
    // entry so the copies can be compared.
    std::string job = "A\r\n1\r\nS\r\n\r\n^XA^XZ\r\n";
    zorvik::testing::writeZip(folder_->path() / "b.zvk", {{"two.001", job}});
    // a.zvk sorts before b.zvk, so only one.001 and six.006 may appear afterwards; two.001 from
    // b.zvk showing up would mean the wrong archive, or both, were expanded.
    zorvik::testing::writeZip(folder_->path() / "a.zvk", {{"one.001", job}, {"six.006", job}});
    window_->showFolder(folder_->path());
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QStringList messages = answerModals(
        [this] { QTest::mouseClick(child<QLabel>("expandArchiveLink"), Qt::LeftButton); });
    // Any message box or dialog during the expansion fails the test and prints the texts it
    // showed.
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join("\n")));
    QCOMPARE(jobFileNames(), (QStringList{"one.001", "six.006"}));  // the lists were read again
    // The expanded entry must match its source byte for byte, CR LF included.
    QCOMPARE(folder_->read("six.006"), job);
}

void UtilitiesWindowTest::aFolderWithoutArchiveGivesTheListIndexError() {
    window_->showFolder(folder_->path());
    // expandFirstArchive is called directly, because a folder with no archive gives the link
    // nothing to act on.
    QStringList messages = answerModals([this] { window_->expandFirstArchive(); });
    // With no archive present, the window reports one index error for entry 0 and nothing else.
    QCOMPARE(messages, QStringList{"List index out of bounds (0)"});
    // A failed expansion must not leave a ZDARC.EXE copy in the job folder.
    QVERIFY(!std::filesystem::exists(folder_->path() / "ZDARC.EXE"));
}

void UtilitiesWindowTest::theBatchFileCopiesEveryJobFileToTheChosenPort() {
    folder_->write("x.001", "A\r\n1\r\nS\r\n\r\nX\r\n");
    // A file name full of shell syntax checks that the batch file passes names along as plain
    // text.
    folder_->write("y; rm -rf $(pwd).002", "A\r\n1\r\nS\r\n\r\nY\r\n");
    // ZORVIK_PORT_LPT2 maps the Lpt2 port to this plain file, so what reaches the port can be read
    // back.
    std::filesystem::path port = folder_->path() / "lpt2";
    ::setenv("ZORVIK_PORT_LPT2", port.c_str(), 1);
    window_->showFolder(folder_->path());
    auto choosePortAndAccept = [] {
        // Runs as onModal for every modal but acts only on the batch window; the two message boxes
        // fall through to answerModals' default answers.
        if (auto* batch = qobject_cast<PortBatchWindow*>(QApplication::activeModalWidget())) {
            // Button id 1 in the port group is Lpt2, which the batch file's text below confirms.
            childOf<QButtonGroup>(batch, "portButtons")->button(1)->click();  // Lpt2
            childOf<QPushButton>(batch, "okButton")->click();
        }
    };
    QStringList messages =
        answerModals([this] { QTest::mouseDClick(child<QLabel>("portBatchIcon"), Qt::LeftButton); },
                     choosePortAndAccept);
    // Three modals, in order: the Yes/No question, the batch window itself (caught by its title),
    // and the closing note.
    QCOMPARE(messages, (QStringList{"Desea Generar un archivo BAT ?", "Generador de  Archivos Bat",
                                    "El archivo se ha Generado y se Ejecutara en un instante."}));
    QString folder = folder_->path().c_str();
    // Each job file is copied in binary mode to Lpt2: with a PAUSE after each copy, and the
    // key-press prompt appears only after the first copy.
    QCOMPARE(QString::fromStdString(driveC_->read("ZORVIK/TotFiles.bat")),
             "copy /b " + folder +
                 "/x.001 Lpt2:\r\nREM Presione cualquier tecla para "
                 "continuar...\r\nPAUSE\r\ncopy /b " +
                 folder + "/y; rm -rf $(pwd).002 Lpt2:\r\nPAUSE\r\n");
    // The interpreter runs on its own: both files reach the port, in order, and nothing ran.
    std::string expected = "A\r\n1\r\nS\r\n\r\nX\r\nA\r\n1\r\nS\r\n\r\nY\r\n";
    // The batch runs outside this process, so the port file is polled for up to 30 s until both
    // jobs are there in order.
    QTRY_COMPARE_WITH_TIMEOUT(QString::fromStdString(folder_->read("lpt2")),
                              QString::fromStdString(expected), 30000);
    QVERIFY(std::filesystem::exists(folder_->path() / "x.001"));
}

QTEST_MAIN(UtilitiesWindowTest)
#include "utilities_window_test.moc"
