// "Imprimir" and the printer pane through a private print server with an emulated printer.
#include <arpa/inet.h>
#include <cups/cups.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QSettings>
#include <QtTest>
#include <QtWidgets>
#include <cstdlib>
#include <memory>

#include "app/window/history_window.h"
#include "app/window/main_window.h"
#include "app/window/test_print_window.h"
#include "platform/cups_spooler.h"
#include "tests/app/modal_answers.h"
#include "tests/app/window_children.h"
#include "tests/support/print_bed.h"
#include "tests/support/temp_folder.h"

using zorvik::testing::answerModals;
using zorvik::testing::childOf;
using zorvik::window::MainWindow;

// A main window on the print bed, once it has read its printers (it does so once on screen).
namespace {

// Builds a MainWindow with the CUPS spooler factory and blocks until it reports its printer list,
// for at most 20 s. Checking printersListed() first covers a list read before the spy existed,
// when the signal would already have been sent.
std::unique_ptr<MainWindow> windowWithPrinters() {
    auto window = std::make_unique<MainWindow>(zorvik::platform::makeCupsSpooler);
    QSignalSpy listed(window.get(), &MainWindow::printersListedNow);
    if (!window->printersListed())
        listed.wait(20000);
    return window;
}

}  // namespace

// Tests printing from the main window against the PrintBed, which has two queues, zorvik_label and
// zorvik_second. The bed is built once for the whole run. Each test gets cleared settings, a fresh
// jobs folder with four files, a fresh drive C and a window that has already listed its printers.
class WindowPrintTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void printsTheSelectionInSummaryOrderWithTheControlsDisabled();
    void printingWithoutAChosenPrinterIsRefused();
    void aPrinterThatStopsShowsInTheStatusBar();
    void theKeyboardChoosesAPrinterAsTheMouseDoes();
    void detenerStopsTheRunAfterTheJobBeingSent();
    void escapeStopsTheRunToo();
    void aRunAgainstAStoppedServerSaysSoAndEscEndsTheWait();
    void printingAgainWhatWentBeforeIsAskedFirst();
    void closingDuringARunAsksWhetherToStopIt();
    void theChosenPrinterIsRememberedAndTheDefaultIsMarked();
    void noPrintServerIsSaidAtStartAndOnRefresh();
    void aServerThatNeverAnswersLeavesTheWindowAlive();
    void aSilentServerTakesOneRefreshAtATime();
    void theTestPrintSendsOneLabelPerRow();
    void whatDidNotReachThePrinterIsSaidAndSentAgainOnce();
    void theHistoryListsEveryJobAndPrintsAChosenOneAgain();

  private:
    // A socket that takes connections and never answers; CUPS_SERVER points at it until the
    // returned descriptor is closed and useAsServer() is called again.
    int pointAtASilentServer();
    // Waits on each job the server knows about, so counts taken afterwards cannot grow from a late
    // arrival.
    void waitUntilTheServerHoldsNoUnfinishedJob();
    void selectByMouse(const QString& name);
    void choosePrinterByMouse(const QString& name);

    // Shared by all tests; queue_ and second_ point into it and stay valid as long as it lives.
    std::unique_ptr<zorvik::testing::PrintBed> bed_;
    zorvik::testing::PrintQueue* queue_ = nullptr;
    zorvik::testing::PrintQueue* second_ = nullptr;
    std::unique_ptr<zorvik::testing::TempFolder> jobs_;
    std::unique_ptr<zorvik::testing::TempFolder> driveC_;
    // The window's widget or action of that name.
    template <typename Child>
    Child* child(const char* name) const {
        return childOf<Child>(window_.get(), name);
    }

    std::unique_ptr<MainWindow> window_;
};

void WindowPrintTest::initTestCase() {
    // If raising the bed throws, the whole case fails with the error's message instead of ending
    // the program.
    try {
        bed_ = std::make_unique<zorvik::testing::PrintBed>();
        queue_ = &bed_->addQueue("zorvik_label");
        second_ = &bed_->addQueue("zorvik_second");
        // Points the CUPS client at the bed; every test that points it elsewhere calls this again
        // before it ends.
        bed_->useAsServer();
    } catch (const std::exception& error) {
        QFAIL(error.what());
    }
}

void WindowPrintTest::init() {
    QSettings("Zorvik", "zorvik").clear();  // no printer remembered from another test
    jobs_ = std::make_unique<zorvik::testing::TempFolder>();
    driveC_ = std::make_unique<zorvik::testing::TempFolder>();
    ::setenv("ZORVIK_DRIVE_C", driveC_->path().c_str(), 1);
    // job.lsf is not a numbered job file. The three numbered ones start with B, A and B, and the
    // runs below depend on that to raise the label-change question.
    jobs_->write("job.lsf",
                 "0042\r\n2\r\n3\r\n4\r\nACME\r\nConfirm:   1234567890\r\nEtiquetas: 10\r\n"
                 "Fecha:     12/12/2026\r\nZEBRA\r\n^PQ\r\n");
    jobs_->write("one.001", "B\r\n1\r\nSKU\r\n\r\n^XA^FDone^FS^XZ\r\n");
    jobs_->write("two.002", "A\r\n1\r\nSKU\r\n\r\n^XA^FDtwo^FS^XZ\r\n");
    jobs_->write("three.003", "B\r\n1\r\nSKU\r\n\r\n^XA^FDthree^FS^XZ\r\n");
    // The window has read its printers before it is shown, and showFolder comes last, so the job
    // list fills on a window that is already exposed.
    window_ = windowWithPrinters();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    window_->showFolder(jobs_->path());
}

void WindowPrintTest::cleanup() {
    window_.reset();
    jobs_.reset();
    driveC_.reset();
}

// Binding to port 0 on loopback lets the kernel choose a free port, which getsockname then reads
// back to build CUPS_SERVER. listen lets connections complete, but nothing ever accepts them or
// answers.
int WindowPrintTest::pointAtASilentServer() {
    int silent = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (::bind(silent, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::listen(silent, 8) != 0 ||
        ::getsockname(silent, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        qFatal("no silent socket");
    std::string server = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    ::setenv("CUPS_SERVER", server.c_str(), 1);
    // cupsSetServer(nullptr) drops the CUPS library's chosen server, so the next request reads
    // CUPS_SERVER again.
    cupsSetServer(nullptr);
    return silent;
}

void WindowPrintTest::waitUntilTheServerHoldsNoUnfinishedJob() {
    for (const zorvik::testing::ServerJob& job : bed_->jobs())
        bed_->waitUntilFinished(job.id);
}

// A Ctrl-click adds the row to the selection instead of replacing it, so repeated calls build a
// multiple selection; a missing name records a failure.
void WindowPrintTest::selectByMouse(const QString& name) {
    QListView* list = child<QListView>("jobFileList");
    QModelIndexList found = list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, name,
                                                 1, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(name));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      list->visualRect(found.first()).center());
}

// Clicks the centre of the item in the viewport, so the window reacts through its own mouse
// handling, as it would for a user.
void WindowPrintTest::choosePrinterByMouse(const QString& name) {
    QList<QListWidgetItem*> found =
        child<QListWidget>("printerList")->findItems(name, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    QTest::mouseClick(child<QListWidget>("printerList")->viewport(), Qt::LeftButton, {},
                      child<QListWidget>("printerList")->visualItemRect(found.first()).center());
}

void WindowPrintTest::printsTheSelectionInSummaryOrderWithTheControlsDisabled() {
    for (const char* name : {"one.001", "two.002", "three.003"})
        selectByMouse(name);
    choosePrinterByMouse("zorvik_label");
    QCOMPARE(child<QLabel>("chosenPrinterLabel")->text(), QString("zorvik_label"));
    // The state panel fills in on its own after a printer is chosen, so it is polled.
    QTRY_COMPARE(child<QLabel>("printerStatePanel")->text(),
                 QString(" Lista"));  // the printer's state

    // Set by onModal while the label-change question is open, which means in the middle of the
    // run.
    bool controlsEnabledDuringRun = true;
    QString buttonDuringRun;
    QStringList messages = answerModals(
        [this] { QTest::mouseClick(child<QPushButton>("printButton"), Qt::LeftButton); },
        [&] {
            controlsEnabledDuringRun = child<QListView>("jobFileList")->isEnabled() ||
                                       child<QListWidget>("folderList")->isEnabled() ||
                                       child<QCheckBox>("printAllCheck")->isEnabled();
            buttonDuringRun = child<QPushButton>("printButton")->isEnabled()
                                  ? child<QPushButton>("printButton")->text()
                                  : QString("disabled");
        });
    // The only modal is the label-change question: the run sends two.002 (first line A) first,
    // then reaches the B files.
    QCOMPARE(messages, QStringList{QString::fromUtf8("Se Detecta Cambio de Etiqueta a B")});
    QVERIFY(!controlsEnabledDuringRun);
    QCOMPARE(buttonDuringRun, QString("Detener"));  // the one control that stays: stop the run
    QCOMPARE(child<QPushButton>("printButton")->text(), QString("Imprimir"));
    // They arrive as two, one, three, the summary's order and not the click order, and each job
    // ends with an added form feed.
    std::vector<std::string> arrived = queue_->waitForJobs(3);
    QCOMPARE(arrived, (std::vector<std::string>{"^XA^FDtwo^FS^XZ\r\n\f", "^XA^FDone^FS^XZ\r\n\f",
                                                "^XA^FDthree^FS^XZ\r\n\f"}));
    // After a complete run the summary is empty and the job list has no selection left.
    QCOMPARE(child<QListView>("summaryList")->model()->rowCount(), 0);
    QVERIFY(child<QListView>("jobFileList")->selectionModel()->selection().isEmpty());
    QCOMPARE(child<QProgressBar>("progressBar")->value(), 100);
    QVERIFY(child<QPushButton>("printButton")->isEnabled());
    // The run's own line, until the delivery watch (reading the server meanwhile) says how many
    // jobs reached the printer.
    QString afterRun = child<QLabel>("runNotePanel")->text();
    // Either text is accepted, because the delivery watch may already have replaced the run's own
    // line by the time this is read.
    QVERIFY2(afterRun == QString::fromUtf8(" Impresión: 3 archivo(s) enviado(s)") ||
                 afterRun.startsWith(QString::fromUtf8(" Llegaron a la impresora")),
             qPrintable(afterRun));
    // Gives the watch up to 20 s to confirm that all three jobs reached the printer.
    QTRY_COMPARE_WITH_TIMEOUT(child<QLabel>("runNotePanel")->text(),
                              QString::fromUtf8(" Llegaron a la impresora 3 de 3 trabajo(s)"),
                              20000);
}

void WindowPrintTest::printingWithoutAChosenPrinterIsRefused() {
    selectByMouse("one.001");
    // Counted before the click, so jobs that earlier tests left on the shared queue are not
    // counted.
    std::size_t before = queue_->arrivedJobs().size();
    QStringList messages = answerModals(
        [this] { QTest::mouseClick(child<QPushButton>("printButton"), Qt::LeftButton); });
    QCOMPARE(messages, QStringList{QString::fromUtf8(
                           "No hay Archivos para Impresión o bien no se ha Seleccionado una "
                           "Impresora")});
    // The refused file stays in the summary, and no job reaches the queue.
    QCOMPARE(child<QListView>("summaryList")->model()->rowCount(), 1);
    QCOMPARE(queue_->arrivedJobs().size(), before);
}

void WindowPrintTest::aPrinterThatStopsShowsInTheStatusBar() {
    choosePrinterByMouse("zorvik_label");
    QTRY_COMPARE(child<QLabel>("printerStatePanel")->text(), QString(" Lista"));
    // The queue is disabled with a reason: the panel must show the stopped state together with
    // that reason, then go back to " Lista" once the queue is enabled.
    bed_->disable("zorvik_label", "sin papel");
    QTRY_VERIFY_WITH_TIMEOUT(child<QLabel>("printerStatePanel")->text().startsWith(" Detenida"),
                             10000);
    QVERIFY2(child<QLabel>("printerStatePanel")->text().contains("sin papel"),
             qPrintable(child<QLabel>("printerStatePanel")->text()));
    bed_->enable("zorvik_label");
    QTRY_COMPARE_WITH_TIMEOUT(child<QLabel>("printerStatePanel")->text(), QString(" Lista"), 10000);
}

void WindowPrintTest::theKeyboardChoosesAPrinterAsTheMouseDoes() {
    choosePrinterByMouse("zorvik_label");
    child<QListWidget>("printerList")->setFocus();
    // End moves the current item to the last printer, and that alone must choose it, just as a
    // click does.
    QTest::keyClick(child<QListWidget>("printerList"), Qt::Key_End);
    QCOMPARE(child<QLabel>("chosenPrinterLabel")->text(), QString("zorvik_second"));
    selectByMouse("one.001");
    std::size_t before = second_->arrivedJobs().size();
    answerModals([this] { QTest::mouseClick(child<QPushButton>("printButton"), Qt::LeftButton); });
    // One more job on the second queue shows that the run used the printer chosen by the keyboard.
    QCOMPARE(second_->waitForJobs(before + 1).size(), before + 1);
    QCOMPARE(second_->arrivedJobs().back(), std::string("^XA^FDone^FS^XZ\r\n\f"));
}

void WindowPrintTest::detenerStopsTheRunAfterTheJobBeingSent() {
    for (const char* name : {"one.001", "two.002", "three.003"})
        selectByMouse(name);
    choosePrinterByMouse("zorvik_label");
    std::size_t before = queue_->arrivedJobs().size();
    // The label-change question comes after the first file; "Detener" is pressed meanwhile.
    QStringList messages = answerModals(
        [this] { QTest::mouseClick(child<QPushButton>("printButton"), Qt::LeftButton); },
        [this] { child<QPushButton>("printButton")->click(); });
    // The onModal callback clicks the button, which reads Detener by then, while the question is
    // open. The run stops after the file being sent, so one file goes and the other two stay in
    // the summary and stay selected.
    QCOMPARE(messages,
             (QStringList{QString::fromUtf8("Se Detecta Cambio de Etiqueta a B"),
                          QString::fromUtf8("Impresión detenida: 1 archivo(s) enviado(s), 2 sin "
                                            "enviar (siguen seleccionados).")}));
    QCOMPARE(queue_->waitForJobs(before + 1).size(), before + 1);
    QCOMPARE(child<QListView>("summaryList")->model()->rowCount(), 2);
    QCOMPARE(child<QListView>("jobFileList")->selectionModel()->selectedRows().size(), 2);
    QCOMPARE(child<QPushButton>("printButton")->text(), QString("Imprimir"));
    QCOMPARE(child<QLabel>("runNotePanel")->text(),
             QString::fromUtf8(" Impresión: 1 archivo(s) enviado(s), 2 sin enviar"));

    // "Imprimir" again sends exactly what was left.
    answerModals([this] { QTest::mouseClick(child<QPushButton>("printButton"), Qt::LeftButton); });
    // The stopped run had sent two.002, so the second run must send the two files left, one.001
    // then three.003.
    std::vector<std::string> arrived = queue_->waitForJobs(before + 3);
    // Jobs from earlier tests are cut off using the count taken before the first run.
    QCOMPARE(std::vector<std::string>(arrived.begin() + static_cast<long>(before), arrived.end()),
             (std::vector<std::string>{"^XA^FDtwo^FS^XZ\r\n\f", "^XA^FDone^FS^XZ\r\n\f",
                                       "^XA^FDthree^FS^XZ\r\n\f"}));
}

void WindowPrintTest::escapeStopsTheRunToo() {
    // Rewriting three.003 with first line A gives both selected files the same first line, so no
    // label-change question opens and only Esc stops the run.
    jobs_->write("three.003", "A\r\n1\r\nSKU\r\n\r\n^XA^FDthree^FS^XZ\r\n");
    window_->showFolder(jobs_->path());
    selectByMouse("two.002");
    selectByMouse("three.003");
    choosePrinterByMouse("zorvik_label");
    // The window must be active for the key press to reach it.
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    std::size_t before = queue_->arrivedJobs().size();
    // The window stays alive during the run; Esc is pressed as soon as the first file leaves
    // the summary, which the run waits for.
    QMetaObject::Connection pressEsc = connect(
        child<QListView>("summaryList")->model(), &QAbstractItemModel::modelReset, this, [this] {
            if (child<QListView>("summaryList")->model()->rowCount() == 1)
                QTest::keyClick(window_.get(), Qt::Key_Escape);
        });
    QStringList messages = answerModals(
        [this] { QTest::mouseClick(child<QPushButton>("printButton"), Qt::LeftButton); });
    disconnect(pressEsc);
    // The stop notice is the only modal, since both files share their first line.
    QCOMPARE(messages, QStringList{QString::fromUtf8("Impresión detenida: 1 archivo(s) "
                                                     "enviado(s), 1 sin enviar (siguen "
                                                     "seleccionados).")});
    QCOMPARE(queue_->waitForJobs(before + 1).size(), before + 1);
    QCOMPARE(child<QListView>("summaryList")->model()->rowCount(), 1);
}

// The server stops before the run: the window says at once that it does not answer and that it
// tries again, and Esc ends that wait at once; nothing was sent, the file stays selected.
void WindowPrintTest::aRunAgainstAStoppedServerSaysSoAndEscEndsTheWait() {
    selectByMouse("one.001");
    choosePrinterByMouse("zorvik_label");
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    ::setenv("CUPS_SERVER", "127.0.0.1:1", 1);  // nothing listens there: a stopped server
    QElapsedTimer clock;
    clock.start();
    // Stays at -1 until a panel first mentions the retry, so Esc is pressed only once.
    qint64 saidAfter = -1;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        for (const char* panel : {"printerStatePanel", "runNotePanel"}) {
            if (saidAfter < 0 && child<QLabel>(panel)->text().contains("se reintenta")) {
                saidAfter = clock.elapsed();
                QTest::keyClick(window_.get(), Qt::Key_Escape);
            }
        }
    });
    // Polls both panels every 50 ms while the run is in progress inside answerModals.
    watch.start(50);
    QStringList messages = answerModals(
        [this] { QTest::mouseClick(child<QPushButton>("printButton"), Qt::LeftButton); });
    qint64 endedAfter = clock.elapsed();
    watch.stop();
    // The bed is restored before the checks, so a failing check still leaves the later tests with
    // a working server.
    bed_->useAsServer();
    // The retry notice must appear within 10 s, and Esc must end the run within 2 s of that.
    QVERIFY2(saidAfter >= 0 && saidAfter < 10000, qPrintable(QString::number(saidAfter)));
    QVERIFY2(endedAfter - saidAfter < 2000, qPrintable(QString::number(endedAfter - saidAfter)));
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].startsWith(QString::fromUtf8("Impresión detenida")),
             qPrintable(messages[0]));
    QCOMPARE(child<QListView>("summaryList")->model()->rowCount(), 1);
}

// The history shows the file already sent to that printer: the window asks first; No sends
// nothing, Yes sends it again.
void WindowPrintTest::printingAgainWhatWentBeforeIsAskedFirst() {
    choosePrinterByMouse("zorvik_label");
    selectByMouse("two.002");
    std::size_t before = queue_->arrivedJobs().size();
    QStringList first = answerModals(
        [this] { QTest::mouseClick(child<QPushButton>("printButton"), Qt::LeftButton); });
    QVERIFY(!first.join("\n").contains("otra vez"));
    QCOMPARE(queue_->waitForJobs(before + 1).size(), before + 1);
    // First No, then Yes. Each pass selects the file again and presses Imprimir, and only the Yes
    // pass adds a job, which makes before + 2 in all.
    for (QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        window_->openAndSelect(jobs_->path(), {"two.002"});
        QStringList asked = answerModals(
            [this] { QTest::mouseClick(child<QPushButton>("printButton"), Qt::LeftButton); }, {},
            answer);
        // The question must name the printer and end with the re-print prompt; the text between
        // them is not checked.
        QVERIFY2(!asked.isEmpty() &&
                     asked[0].startsWith(QString::fromUtf8(
                         "Estos archivos ya se imprimieron en zorvik_label el ")) &&
                     asked[0].endsWith(QString::fromUtf8("¿Imprimir otra vez?")),
                 qPrintable(asked.join(" | ")));
    }
    QCOMPARE(queue_->waitForJobs(before + 2).size(), before + 2);
    // Waiting until every server job has finished means a late job from the No pass would show up
    // in the count.
    waitUntilTheServerHoldsNoUnfinishedJob();
    QCOMPARE(queue_->arrivedJobs().size(), before + 2);  // No sent nothing
}

void WindowPrintTest::closingDuringARunAsksWhetherToStopIt() {
    // The window is closed while the run shows the label-change message; the run meets the
    // close as soon as it handles events again.
    auto closeOnce = [this](bool& closed) {
        return [this, &closed] {
            if (!closed)
                QTimer::singleShot(0, window_.get(), [this] { window_->close(); });
            closed = true;
        };
    };
    for (const char* name : {"one.001", "two.002", "three.003"})
        selectByMouse(name);
    choosePrinterByMouse("zorvik_label");
    std::size_t before = queue_->arrivedJobs().size();
    bool closed = false;
    QStringList messages = answerModals(
        [this] { QTest::mouseClick(child<QPushButton>("printButton"), Qt::LeftButton); },
        closeOnce(closed), QMessageBox::No);
    QCOMPARE(messages.size(), 2);  // the label change, then the question
    QVERIFY(messages[1].contains(QString::fromUtf8("¿Detenerla")));
    QVERIFY(window_->isVisible());  // "No": the run went on to its end
    QCOMPARE(queue_->waitForJobs(before + 3).size(), before + 3);

    for (const char* name : {"one.001", "two.002", "three.003"})
        selectByMouse(name);
    closed = false;
    messages = answerModals(
        [this] { QTest::mouseClick(child<QPushButton>("printButton"), Qt::LeftButton); },
        closeOnce(closed));
    QVERIFY(messages.last().startsWith(QString::fromUtf8("Impresión detenida:")));
    QVERIFY(!window_->isVisible());  // "Yes": stopped after the job being sent, then closed
    // How many files the stopped run left depends on timing, so the sent count is derived from it:
    // with 3 selected and, say, 2 left, 1 was sent and the queue must hold before + 3 + 1 jobs.
    std::size_t left = window_->state().summary.size();
    QVERIFY(left > 0);
    std::size_t sent = 3 - left;
    QCOMPARE(queue_->waitForJobs(before + 3 + sent).size(), before + 3 + sent);
    // The files left unsent stay selected in the window's state.
    QCOMPARE(window_->state().folder.jobFiles.selectedNames().size(), left);
}

void WindowPrintTest::theChosenPrinterIsRememberedAndTheDefaultIsMarked() {
    QList<QListWidgetItem*> defaults =
        child<QListWidget>("printerList")->findItems("zorvik_label", Qt::MatchExactly);
    QList<QListWidgetItem*> others =
        child<QListWidget>("printerList")->findItems("zorvik_second", Qt::MatchExactly);
    // zorvik_label is the server's default and carries an icon, while zorvik_second has none.
    QVERIFY(!defaults.first()->icon().isNull());  // the server's default, marked beside its name
    QVERIFY(others.first()->icon().isNull());
    QCOMPARE(defaults.first()->text(), QString("zorvik_label"));

    choosePrinterByMouse("zorvik_second");
    // The first window is destroyed before the next one is built, so the choice can only come back
    // through the settings.
    window_.reset();
    std::unique_ptr<MainWindow> next = windowWithPrinters();
    QCOMPARE(childOf<QLabel>(next.get(), "chosenPrinterLabel")->text(), QString("zorvik_second"));
    QCOMPARE(childOf<QListWidget>(next.get(), "printerList")->currentItem()->text(),
             QString("zorvik_second"));
}

void WindowPrintTest::noPrintServerIsSaidAtStartAndOnRefresh() {
    // The window from init was built against the bed; this test builds its own against an address
    // where nothing listens.
    window_.reset();
    ::setenv("CUPS_SERVER", "127.0.0.1:1", 1);
    cupsSetServer(nullptr);
    std::unique_ptr<MainWindow> window;
    // Building the window inside answerModals catches and answers the startup message about the
    // server.
    QStringList messages = answerModals([&window] { window = windowWithPrinters(); });
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].startsWith(
                 QString::fromUtf8("El servidor de impresión en 127.0.0.1:1 no responde")),
             qPrintable(messages[0]));
    QCOMPARE(childOf<QLabel>(window.get(), "printerStatePanel")->text(),
             QString::fromUtf8(" El servidor de impresión no responde"));
    messages = answerModals([&window] {
        QTest::mouseClick(childOf<QLabel>(window.get(), "refreshPrintersLink"), Qt::LeftButton);
    });
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages[0].contains("no se pueden listar las impresoras"));
    bed_->useAsServer();
}

// A print server that takes the connection and never answers: the window keeps handling its
// events until the time limit, then says so.
void WindowPrintTest::aServerThatNeverAnswersLeavesTheWindowAlive() {
    window_.reset();
    int silent = pointAtASilentServer();
    // The window's thread handles events all along: no gap between two ticks is long.
    QElapsedTimer sinceTick;
    qint64 longestGap = 0;
    QTimer ticker;
    // Tracks the longest gap between 100 ms ticks; an event loop blocked on the request would show
    // a gap about as long as the wait.
    connect(&ticker, &QTimer::timeout,
            [&] { longestGap = std::max(longestGap, sinceTick.restart()); });
    sinceTick.start();
    ticker.start(100);
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<MainWindow> window;
    qint64 shownAfter = 0;
    QString stateWhileWaiting;
    QStringList messages = answerModals([&] {
        window = std::make_unique<MainWindow>(zorvik::platform::makeCupsSpooler);
        window->show();
        shownAfter = clock.elapsed();
        // Reads the state panel 2 s in, while the printer request is still waiting.
        QTimer::singleShot(2000, [&] {
            stateWhileWaiting = childOf<QLabel>(window.get(), "printerStatePanel")->text();
        });
        QSignalSpy listed(window.get(), &MainWindow::printersListedNow);
        listed.wait(20000);
    });
    qint64 waited = clock.elapsed();
    ::close(silent);
    bed_->useAsServer();
    QVERIFY2(shownAfter < 1000, qPrintable(QString::number(shownAfter)));
    QCOMPARE(stateWhileWaiting, QString(" Buscando impresoras..."));
    // The window gives up between 9 and 13 s after the clock started.
    QVERIFY2(waited >= 9000 && waited < 13000, qPrintable(QString::number(waited)));
    QVERIFY2(longestGap < 1000, qPrintable(QString("a gap of %1 ms").arg(longestGap)));
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].contains(QString::fromUtf8("no responde")), qPrintable(messages[0]));
}

// "Actualizar..." asks a server that never answers; a second click and a printer click while it
// waits start nothing: one refresh, and a state the window shows as it is.
void WindowPrintTest::aSilentServerTakesOneRefreshAtATime() {
    choosePrinterByMouse("zorvik_label");
    int silent = pointAtASilentServer();
    bool secondRefreshRefused = false;
    QStringList messages = answerModals([this, &secondRefreshRefused] {
        // Half a second after the first refresh starts, the link and the printer list must both be
        // disabled; the second refresh click and the printer click made then must start nothing.
        QTimer::singleShot(500, window_.get(), [this, &secondRefreshRefused] {
            secondRefreshRefused = !child<QLabel>("refreshPrintersLink")->isEnabled() &&
                                   !child<QListWidget>("printerList")->isEnabled();
            QTest::mouseClick(child<QLabel>("refreshPrintersLink"), Qt::LeftButton);
            choosePrinterByMouse("zorvik_second");
        });
        QTest::mouseClick(child<QLabel>("refreshPrintersLink"), Qt::LeftButton);
    });
    ::close(silent);
    bed_->useAsServer();
    QVERIFY(secondRefreshRefused);
    QCOMPARE(messages.size(), 1);  // one refresh said that the server does not answer
    QVERIFY2(messages[0].contains("no se pueden listar las impresoras"), qPrintable(messages[0]));
    // After the failed refresh, the list shows exactly as many printers as the window's state
    // holds.
    QCOMPARE(child<QListWidget>("printerList")->count(),
             int(window_->state().printers.printers.size()));
    QVERIFY(child<QLabel>("refreshPrintersLink")->isEnabled());
    QCOMPARE(child<QPushButton>("printButton")->text(), QString("Imprimir"));
}

void WindowPrintTest::theTestPrintSendsOneLabelPerRow() {
    choosePrinterByMouse("zorvik_label");
    // Two lines, which the tool must load as two table rows.
    jobs_->write("valores.inf", "nombres\r\n0,1,2,3,4,5,6,7,8,9,10,11\r\n");
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    // Ctrl+Alt+P opens the test print tool as a child of the window.
    QTest::keyClick(window_.get(), Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
    auto* tool = window_->findChild<zorvik::window::TestPrintWindow*>();
    QVERIFY(tool != nullptr && tool->isVisible());
    std::string missing = (jobs_->path() / "no-existe.inf").string();
    // A missing file makes load return false and raise one error that names the full path.
    QStringList messages = answerModals([&] { QVERIFY(!tool->load(missing.c_str())); });
    QCOMPARE(messages, QStringList{QString::fromStdString("Cannot open file " + missing)});
    QVERIFY(tool->load((jobs_->path() / "valores.inf").c_str()));
    QCOMPARE(childOf<QTableWidget>(tool, "tableGrid")->rowCount(), 2);
    std::size_t before = queue_->arrivedJobs().size();
    answerModals(
        [tool] { QTest::mouseClick(childOf<QPushButton>(tool, "printButton"), Qt::LeftButton); });
    std::vector<std::string> arrived = queue_->waitForJobs(before + 1);
    QCOMPARE(arrived.size(), before + 1);
    // The expected label is built from row 1 of the tool's own table, using the same helpers, plus
    // the trailing form feed the job carries. The copy written to VELMOR.TXT on drive C is the
    // same text without the form feed.
    std::string label = zorvik::joinWithCrLf(zorvik::testPrintLabel(tool->table(), 1)) + "\f";
    QCOMPARE(arrived.back(), label);
    QCOMPARE(driveC_->read("VELMOR.TXT"), label.substr(0, label.size() - 1));
}

void WindowPrintTest::whatDidNotReachThePrinterIsSaidAndSentAgainOnce() {
    choosePrinterByMouse("zorvik_label");
    selectByMouse("one.001");
    std::size_t before = queue_->arrivedJobs().size();
    // The queue is disabled before printing, so the job is held and never reaches the printer; the
    // delivery watch then reports 0 of 1 and shows the resend button.
    bed_->disable("zorvik_label", "sin papel");
    answerModals([this] { QTest::mouseClick(child<QPushButton>("printButton"), Qt::LeftButton); });
    QTRY_VERIFY_WITH_TIMEOUT(child<QPushButton>("resendButton")->isVisible(), 20000);
    QCOMPARE(child<QLabel>("runNotePanel")->text(),
             QString::fromUtf8(" Llegaron a la impresora 0 de 1 trabajo(s)"));
    QVERIFY2(child<QLabel>("runNotePanel")->toolTip().contains("one.001"),
             qPrintable(child<QLabel>("runNotePanel")->toolTip()));
    // The id of the held job, used below to check that the resend cancels it.
    int firstJob = bed_->jobs("zorvik_label").back().id;

    answerModals([this] { QTest::mouseClick(child<QPushButton>("resendButton"), Qt::LeftButton); });
    QCOMPARE(bed_->job(firstJob)->state, std::string("canceled"));  // cancelled before the resend
    bed_->enable("zorvik_label");
    QTRY_COMPARE_WITH_TIMEOUT(child<QLabel>("runNotePanel")->text(),
                              QString::fromUtf8(" Llegaron a la impresora 1 de 1 trabajo(s)"),
                              20000);
    QCOMPARE(queue_->waitForJobs(before + 1).size(), before + 1);
    QVERIFY(!child<QPushButton>("resendButton")->isVisible());
    waitUntilTheServerHoldsNoUnfinishedJob();
    // Once every job has finished, exactly one arrival shows that the held job was cancelled
    // rather than printed alongside the resend.
    QCOMPARE(queue_->arrivedJobs().size(), before + 1);  // the label printed once
}

void WindowPrintTest::theHistoryListsEveryJobAndPrintsAChosenOneAgain() {
    choosePrinterByMouse("zorvik_label");
    selectByMouse("two.002");
    std::size_t before = queue_->arrivedJobs().size();
    answerModals([this] { QTest::mouseClick(child<QPushButton>("printButton"), Qt::LeftButton); });
    // Opens the history through its action, as the menu would.
    child<QAction>("historyAction")->trigger();
    auto* history = window_->findChild<zorvik::window::HistoryWindow*>();
    QVERIFY(history != nullptr && history->isVisible());
    QTableWidget* table = childOf<QTableWidget>(history, "table");
    // The newest entry is the last row; column 3 holds the file name and column 2 the folder.
    int last = table->rowCount() - 1;
    QVERIFY(last >= 0);
    QCOMPARE(table->item(last, 3)->text(), QString("two.002"));
    QCOMPARE(table->item(last, 2)->text(), QString(jobs_->path().c_str()));
    // The folder and the title show their text: wide columns, elided in the middle, whole in
    // the tip.
    QCOMPARE(table->textElideMode(), Qt::ElideMiddle);
    QVERIFY(table->columnWidth(2) >= 200 && table->columnWidth(5) >= 200);
    QCOMPARE(table->item(last, 2)->toolTip(), QString(jobs_->path().c_str()));
    QVERIFY(table->item(last, 5)->toolTip().startsWith("Archivo Seleccionado"));
    // An unknown folder in the filter hides every row, and the folder's own name brings the entry
    // back.
    childOf<QLineEdit>(history, "folderFilter")->setText("no such folder");
    QCOMPARE(table->rowCount(), 0);
    childOf<QLineEdit>(history, "folderFilter")->setText(jobs_->path().filename().c_str());
    QVERIFY(table->rowCount() >= 1);
    // The last visible row is reprinted and must arrive as the same two.002 job.
    table->selectRow(table->rowCount() - 1);
    answerModals([history] {
        QTest::mouseClick(childOf<QPushButton>(history, "reprintButton"), Qt::LeftButton);
    });
    std::vector<std::string> arrived = queue_->waitForJobs(before + 2);
    QCOMPARE(arrived.size(), before + 2);
    QCOMPARE(arrived.back(), std::string("^XA^FDtwo^FS^XZ\r\n\f"));
}

QTEST_MAIN(WindowPrintTest)
#include "window_print_test.moc"
