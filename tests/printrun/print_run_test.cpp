// "Imprimir" end to end: job folders printed through a real cupsd to an emulated label printer.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>

#include "jobs/run_time_error.h"
#include "platform/cups_spooler.h"
#include "platform/run_lock.h"
#include "print/print_history.h"
#include "print/unfinished_jobs.h"
#include "tests/printrun/print_run_fixture.h"

namespace zorvik {
namespace {

using testing::controlFile;
using testing::PrintBed;
using testing::PrintQueue;
using testing::PrintRunFixture;

// Control bytes kept as separate constants so that concatenation keeps them apart from the text
// after them: written inline, "\x02eLABEL" or "\x1bA" would read the following hex letter into the
// escape and give a different byte.
const std::string kStx = "\x02";
const std::string kEsc = "\x1b";

// Each test shares the suite's print server and its "labels" queue, and gets a new fixture from
// SetUp, so arrivals are counted from the test's start.
class PrintRunTest : public testing::PrintBedTest {};

// One print run: `control` and `job` are written as folder.lsf and job.001, the four option fields
// set the window's options, and the last two fields hold what must come out.
struct RunCase {
    const char* title;
    std::string control;
    std::string job;
    bool printOnly;
    std::string quantity;
    bool changeSensor;
    std::string sent;          // the bytes that reach the printer
    std::string workFileName;  // the work file that holds every output line
};

TEST_F(PrintRunTest, EachOptionSendsExactlyTheExpectedBytes) {
    const RunCase cases[] = {
        {"Imprime Todo: marker, empty data lines dropped", controlFile("ZEBRA"),
         "A\r\n0001\r\nSKU\r\n\r\n^XA\r\n\r\n@\r\n^PQ1\r\n^XZ\r\n", false, "", false,
         "^XA\r\n\r\n^PQ1\r\n^XZ\r\n\f", "LIST2.txt"},
        {"Imprime solo, DATAMAX", controlFile("DATAMAX"),
         "A\r\n0005\r\nSKU\r\n\r\n" + kStx + "L\r\nQ0005\r\nQ00050\r\nE\r\n", true, "12", false,
         kStx + "L\r\nQ12\r\nQ12\r\nE\r\n\f", "LIST.txt"},
        {"Imprime solo, MONARCH", controlFile("MONARCH"),
         "A\r\n1\r\nSKU\r\n\r\n{F,1,A,R,E,200,200,\"X\" |\r\n{B,1,N,1 |\r\n", true, "3", false,
         "{F,1,A,R,E,200,200,\"X\" |\r\n{B,1,N,3\r\n\f", "LIST.txt"},
        {"Imprime solo, ZEBRA", controlFile("ZEBRA"),
         "A\r\n1\r\nSKU\r\n\r\n^XA\r\n^PQ1,0,1,Y\r\n^XZ\r\n", true, "25", false,
         "^XA\r\n^PQ25\r\n^XZ\r\n\f", "LIST.txt"},
        {"Imprime solo, SATO with the control file's prefix", controlFile("SATO", kEsc + "Q"),
         "A\r\n0002\r\nSKU\r\n\r\n" + kEsc + "A\r\n" + kEsc + "Q000002\r\n" + kEsc + "Z\r\n", true,
         "7", false, kEsc + "A\r\n" + kEsc + "Q7\r\n" + kEsc + "Z\r\n\f", "LIST.txt"},
        {"Imprime solo, another language", controlFile("IPL", "QTY:"),
         "A\r\n0003\r\nSKU\r\n\r\nLABEL\r\nQTY:0003\r\n", true, "9", false, "LABEL\r\nQTY:9\r\n\f",
         "LIST.txt"},
        {"Imprime solo, empty quantity", controlFile("ZEBRA"),
         "A\r\n1\r\nSKU\r\n\r\n^XA\r\n^PQ1\r\n^XZ\r\n", true, "", false, "^XA\r\n^PQ\r\n^XZ\r\n\f",
         "LIST.txt"},
        {"Cambia Sensor with text after the command", controlFile("DATAMAX"),
         "A\r\n1\r\nSKU\r\n\r\n" + kStx + "eLABEL\r\n" + kStx + "L\r\nE\r\n", false, "", true,
         kStx + "r\r\n" + kStx + "L\r\nE\r\n\f", "LIST2.txt"},
        {"four lines, line 4 empty", controlFile("ZEBRA"), "A\r\n1\r\nSKU\r\n\r\n", false, "",
         false, "\r\n\f", "LIST2.txt"},
        {"a one-line label", controlFile("ZEBRA"), "A\r\n1\r\nSKU\r\n\r\n^XA^PQ1^XZ\r\n", false, "",
         false, "^XA^PQ1^XZ\r\n\f", "LIST2.txt"},
    };
    // startAfresh per case gives each case a new job folder, a new window state and a new arrival
    // baseline, so arrived(1) sees only this case's job.
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.title);
        startAfresh();
        run->jobs.write("folder.lsf", c.control);
        run->jobs.write("job.001", c.job);
        run->select();
        run->state.options.printAll = !c.printOnly;
        run->state.options.printOnly = c.printOnly;
        run->state.options.quantityText = c.quantity;
        run->state.options.changeSensor = c.changeSensor;
        EXPECT_EQ(run->print(), RunOutcome::Completed);
        EXPECT_EQ(arrived(1), std::vector<std::string>{c.sent});
        // Work files hold the lines without the form feed the printer gets, for example
        // "^XA^PQ1^XZ\r\n\f" is compared as "^XA^PQ1^XZ\r\n".
        std::string sent = c.sent.substr(0, c.sent.size() - 1);  // without the form feed
        std::string all = run->workFile(c.workFileName);
        // The chosen work file ends with exactly the bytes sent, and the next line checks that it
        // starts with the job's stock-letter line, so the header stays in the file while the
        // printer never sees it.
        EXPECT_EQ(all.substr(all.size() - sent.size()), sent);
        EXPECT_EQ(all.substr(0, 3), "A\r\n");
        if (!c.printOnly) {
            EXPECT_EQ(run->workFile("LIST3.txt"), sent);
            EXPECT_EQ(run->workFile("LIST.txt"), "");
        }
        // A completed run clears the summary and the selection, shows full progress and tells the
        // operator nothing.
        EXPECT_TRUE(run->state.summary.empty());
        EXPECT_TRUE(selectedNames().empty());
        EXPECT_EQ(run->state.printProgress, 100);
        EXPECT_TRUE(run->op.messages.empty());
    }
}

// Three files, two stocks: they arrive as A1, B1, B2, and the operator is asked to change labels
// once, at the switch from A to B, not again between B1 and B2.
TEST_F(PrintRunTest, AsksForOtherLabelsWheneverTheNextFileTakesOtherStock) {
    run->jobs.write("folder.lsf", controlFile("ZEBRA"));
    run->jobs.write("b1.001", "B\r\n1\r\nS\r\n\r\nB1\r\n");
    run->jobs.write("a1.001", "A\r\n1\r\nS\r\n\r\nA1\r\n");
    run->jobs.write("b2.001", "B\r\n1\r\nS\r\n\r\nB2\r\n");
    run->select();
    ASSERT_EQ(run->print(), RunOutcome::Completed);
    EXPECT_EQ(arrived(3), (std::vector<std::string>{"A1\r\n\f", "B1\r\n\f", "B2\r\n\f"}));
    EXPECT_EQ(run->op.labelChanges, std::vector<std::string>{"Se Detecta Cambio de Etiqueta a B"});

    // Two files of different stock: B must not print on A stock without a word.
    startAfresh();
    run->jobs.write("folder.lsf", controlFile("ZEBRA"));
    run->jobs.write("a1.001", "A\r\n1\r\nS\r\n\r\nA1\r\n");
    run->jobs.write("b1.001", "B\r\n1\r\nS\r\n\r\nB1\r\n");
    run->select();
    ASSERT_EQ(run->print(), RunOutcome::Completed);
    // Here only the count of arrivals matters; the point is the single label-change request before
    // B.
    EXPECT_EQ(arrived(2).size(), 2u);
    EXPECT_EQ(run->op.labelChanges, std::vector<std::string>{"Se Detecta Cambio de Etiqueta a B"});
}

// The file name is longer than eight characters before its extension; the run must still open it
// and replace the SATO quantity "ESC Q0001" with the typed "4".
TEST_F(PrintRunTest, LongFileNamesAreOpenedByTheirRealName) {
    run->jobs.write("folder.lsf", controlFile("SATO", kEsc + "Q"));
    run->jobs.write("PO-778812-STORE-0042.001", "A\r\n0001\r\nS\r\n\r\n" + kEsc + "Q0001\r\n");
    run->select();
    run->state.options.printAll = false;
    run->state.options.printOnly = true;
    run->state.options.quantityText = "4";
    ASSERT_EQ(run->print(), RunOutcome::Completed);
    EXPECT_EQ(arrived(1), std::vector<std::string>{kEsc + "Q4\r\n\f"});
}

TEST_F(PrintRunTest, Utf8FileNamesKeepTheirLettersInTitlesAndMessages) {
    run->jobs.write("folder.lsf", controlFile("ZEBRA"));
    // The SKU line holds one byte that is not UTF-8 while the file name is UTF-8; the expected job
    // title shows both as readable letters.
    run->jobs.write("ni\xc3\xb1o.001",
                    "A\r\n1\r\nPI\xd1"
                    "A\r\n\r\nX\r\n");  // name UTF-8, text not
    run->select();
    ASSERT_EQ(run->print(), RunOutcome::Completed);
    EXPECT_EQ(arrived(1).size(), 1u);
    // lastJobName retries because the server can list the just-ended job before its name is back.
    EXPECT_EQ(lastJobName(), "Archivo Seleccionado A   ,  niño.001  ,  1  ,  PIÑA");

    run->select();  // again
    // The queue is accepted again before the assertions below, since the server and its queue are
    // shared by the whole suite and a failed ASSERT would otherwise leave later tests printing to
    // a rejecting queue.
    bed->reject("labels");
    EXPECT_EQ(run->print(), RunOutcome::PrinterRefused);
    bed->accept("labels");
    ASSERT_EQ(run->op.messages.size(), 1u);
    EXPECT_NE(run->op.messages[0].find("niño.001"), std::string::npos) << run->op.messages[0];
}

TEST_F(PrintRunTest, StopsAfterTheJobBeingSentWhenTheOperatorAsks) {
    run->jobs.write("folder.lsf", controlFile("ZEBRA"));
    for (const char* name : {"a.001", "b.001", "c.001"})
        run->jobs.write(name, std::string("A\r\n1\r\nS\r\n\r\n") + name + "\r\n");
    run->select();
    // stopRequested turns true after the first stateChanged call; the run finishes the job it is
    // sending, so a.001 arrives while b.001 and c.001 stay selected and in the summary.
    run->op.stopAfterRedraws = 1;  // asked while the first job was being sent
    EXPECT_EQ(run->print(), RunOutcome::Stopped);
    EXPECT_EQ(arrived(1), std::vector<std::string>{"a.001\r\n\f"});
    EXPECT_EQ(selectedNames(), (std::vector<std::string>{"b.001", "c.001"}));
    EXPECT_EQ(run->state.summary.size(), 2u);
    EXPECT_EQ(run->op.messages,
              std::vector<std::string>{"Impresión detenida: 1 archivo(s) enviado(s), "
                                       "2 sin enviar (siguen seleccionados)."});
}

// stopAtOnceRequested is true from the start, so the first job is dropped while it is being sent:
// no file counts as sent and a.001 stays selected.
TEST_F(PrintRunTest, AStopAtOnceCancelsTheJobBeingSent) {
    run->jobs.write("folder.lsf", controlFile("ZEBRA"));
    run->jobs.write("a.001", "A\r\n1\r\nS\r\n\r\na.001\r\n");
    run->select();
    // Counted before the run because earlier tests left their jobs on the same shared queue; the
    // run must add exactly one.
    std::size_t jobsBefore = bed->jobs("labels").size();
    run->op.stopAtOnce = true;
    EXPECT_EQ(run->print(), RunOutcome::Stopped);
    EXPECT_EQ(run->op.messages,
              std::vector<std::string>{"Impresión detenida: 0 archivo(s) enviado(s), "
                                       "1 sin enviar (siguen seleccionados)."});
    EXPECT_EQ(selectedNames(), std::vector<std::string>{"a.001"});
    // The job was started at the server and cancelled there: nothing of it prints.
    std::vector<testing::ServerJob> jobs = bed->jobs("labels");
    ASSERT_EQ(jobs.size(), jobsBefore + 1);
    EXPECT_EQ(jobs.back().state, "canceled");
}

// A run killed in the middle of a job leaves it started at the server; the next run cancels it,
// so that it neither stays held nor prints on its own later.
// A run killed at three moments of sending one job: the next run on the server settles it.
TEST_F(PrintRunTest, TheNextRunSettlesTheJobThatAKilledRunWasSending) {
    // The three moments follow the child's steps: before the job id is written to the record,
    // after it but with the document left open, and after the document was ended and closed.
    enum class KilledAt { BeforeTheJobNumberWasNoted, HalfWayThroughTheJob, BeforeTheJobWasListed };
    const struct {
        KilledAt moment;
        std::string state;      // of the killed run's job at the server afterwards
        std::size_t arrivals;   // of the killed run's label
        bool reportedUnlisted;  // the next run says that it printed unlisted
    } cases[] = {
        {KilledAt::BeforeTheJobNumberWasNoted, "canceled", 0, false},
        {KilledAt::HalfWayThroughTheJob, "canceled", 0, false},
        {KilledAt::BeforeTheJobWasListed, "completed", 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.moment));
        startAfresh();
        // The child plays a run that dies: its own spooler and channel, and an unfinished-job
        // record written before the job is opened, just as a real run leaves it.
        pid_t killed = ::fork();
        if (killed == 0) {
            std::unique_ptr<platform::Spooler> spooler = platform::makeCupsSpooler();
            RawChannel channel(*spooler);
            channel.setPrinterName("labels");
            channel.setDocumentTitle("Archivo Seleccionado half.001");
            TakenJob label;
            label.fileName = "half.001";
            label.printer = "labels";
            UnfinishedJobRecord record;
            record.starting(spooler->serverAddress(),
                            spooler->jobNameFor("Archivo Seleccionado half.001"), label);
            // Any failure to open or write exits with 1, which the parent's status check turns
            // into a test failure instead of a wrong case.
            if (!channel.open() || !channel.writeText("^XA half\r\n"))
                ::_exit(1);
            // In the first case the record keeps only the server address, the job name and the
            // label, with no job id.
            if (c.moment != KilledAt::BeforeTheJobNumberWasNoted)
                record.started(channel.openJobId(), "labels");
            // Only this case ends the document with a form feed and closes it, so its job
            // completes and prints by itself; the next run can only report it as printed without
            // being listed.
            if (c.moment == KilledAt::BeforeTheJobWasListed &&
                !(channel.writeText("\x0C") && channel.close()))
                ::_exit(1);
            ::_exit(0);  // as a kill would: no end of document, no cancel, no destructor
        }
        int status = 0;
        ::waitpid(killed, &status, 0);
        // A zero status means the child exited normally with code 0, that is every step of its
        // case succeeded.
        ASSERT_EQ(status, 0);
        // Taken before the new run starts, so the latest job on the queue is the killed run's job.
        testing::ServerJob left = bed->jobs("labels").back();

        run->jobs.write("folder.lsf", controlFile("ZEBRA"));
        run->jobs.write("a.001", "A\r\n1\r\nS\r\n\r\na.001\r\n");
        run->select();
        EXPECT_EQ(run->print(), RunOutcome::Completed);
        // The first call waits until the expected labels came; after the killed run's job has
        // finished, the second call reads again so a late print of it would show up. For
        // HalfWayThroughTheJob: arrivals 0, so one label, a.001, both times.
        std::vector<std::string> arrived = this->arrived(c.arrivals + 1);
        bed->waitUntilFinished(left.id);
        arrived = this->arrived(c.arrivals + 1);
        // a.001 must arrive exactly once, whatever the order relative to the killed run's label.
        EXPECT_EQ(std::count(arrived.begin(), arrived.end(), "a.001\r\n\f"), 1);
        EXPECT_EQ(arrived.size(), c.arrivals + 1);
        EXPECT_EQ(bed->job(left.id)->state, c.state);
        // The report is looked for only in the first message and must name the file, the printer
        // and the killed job's id.
        bool reported = !run->op.messages.empty() &&
                        run->op.messages[0].find("half.001 a la impresora labels (trabajo " +
                                                 std::to_string(left.id) + "), que no se listó") !=
                            std::string::npos;
        EXPECT_EQ(reported, c.reportedUnlisted) << ::testing::PrintToString(run->op.messages);
    }
}

TEST_F(PrintRunTest, ASecondRunOfTheSameFolderToTheSamePrinterAsksFirst) {
    run->jobs.write("folder.lsf", controlFile("ZEBRA"));
    run->jobs.write("a.001", "A\r\n1\r\nS\r\n\r\nA\r\n");
    run->select();
    // Holding the lock for this folder and printer plays another run already sending it.
    platform::RunLock otherRun(run->state.folder.current, "labels");
    ASSERT_TRUE(otherRun.held());
    // confirmAnswer is still false, so the question is declined: nothing is sent and the file
    // stays in the summary.
    EXPECT_EQ(run->print(), RunOutcome::AnotherRun) << ::testing::PrintToString(run->op.messages);
    ASSERT_EQ(run->op.questions.size(), 1u);
    EXPECT_NE(run->op.questions[0].find("Otra impresión está enviando la carpeta"),
              std::string::npos);
    EXPECT_EQ(labels->arrivedJobs().size(), alreadyArrived);
    EXPECT_EQ(run->state.summary.size(), 1u);

    // The lock is still held by otherRun; only the answer changes, and the run goes ahead.
    run->op.confirmAnswer = true;  // the operator prints anyway
    EXPECT_EQ(run->print(), RunOutcome::Completed);
    EXPECT_EQ(arrived(1), std::vector<std::string>{"A\r\n\f"});
}

TEST_F(PrintRunTest, AnUnwritableHistoryIsSaidOncePerRunAndEveryLabelPrints) {
    run->jobs.write("folder.lsf", controlFile("ZEBRA"));
    for (const char* name : {"a.001", "b.001", "c.001"})
        run->jobs.write(name, std::string("A\r\n1\r\nS\r\n\r\n") + name + "\r\n");
    run->select();
    // A directory at the history file's path makes every append fail; three labels print yet the
    // operator is told only once.
    std::filesystem::create_directories(historyFile());  // nothing can be appended to it
    EXPECT_EQ(run->print(), RunOutcome::Completed);
    EXPECT_EQ(arrived(3).size(), 3u);
    ASSERT_EQ(run->op.messages.size(), 1u) << ::testing::PrintToString(run->op.messages);
    EXPECT_TRUE(run->op.messages[0].starts_with("No se puede escribir el historial "))
        << run->op.messages[0];
}

TEST_F(PrintRunTest, ADriveCWithoutRoomForTheLockSaysSoAndPrints) {
    run->jobs.write("folder.lsf", controlFile("ZEBRA"));
    run->jobs.write("a.001", "A\r\n1\r\nS\r\n\r\nA\r\n");
    run->select();
    // A regular file where the lock folder should be: the lock cannot be made, yet the run prints
    // without asking and says why in one message.
    run->driveC.write("ZORVIK/locks", "a file where the folder should be");
    EXPECT_EQ(run->print(), RunOutcome::Completed);
    EXPECT_EQ(arrived(1), std::vector<std::string>{"A\r\n\f"});
    EXPECT_TRUE(run->op.questions.empty());
    ASSERT_EQ(run->op.messages.size(), 1u) << ::testing::PrintToString(run->op.messages);
    EXPECT_EQ(run->op.messages[0],
              "No se puede crear el bloqueo de impresión en la carpeta " +
                  (run->driveC.path() / "ZORVIK" / "locks").string() +
                  ": no es una carpeta. No se puede comprobar si otra impresión está enviando la "
                  "carpeta " +
                  run->state.folder.current.string() + ".");
}

// b.001 is removed after selection, so the run meets it only when sending; print throws instead of
// returning an outcome, after a.001 was already sent.
TEST_F(PrintRunTest, UnreadableFileStopsTheRunAndKeepsTheRestSelected) {
    run->jobs.write("folder.lsf", controlFile("ZEBRA"));
    for (const char* name : {"a.001", "b.001", "c.001"}) {
        run->jobs.write(name, std::string("A\r\n1\r\nS\r\n\r\n") + name + "\r\n");
    }
    run->select();
    std::filesystem::remove(run->jobs.path() / "b.001");
    try {
        run->print();
        // Reached only if print returned normally.
        FAIL() << "the run went on";
    } catch (const RunTimeError& error) {
        EXPECT_EQ(error.what(), "Cannot open file " + (run->jobs.path() / "b.001").string());
    }
    // The run stopped at b.001: a.001 printed, and b.001 and c.001 stay selected with b.001 first
    // in the summary.
    EXPECT_EQ(arrived(1), std::vector<std::string>{"a.001\r\n\f"});
    EXPECT_EQ(selectedNames(), (std::vector<std::string>{"b.001", "c.001"}));
    EXPECT_EQ(run->state.summary.size(), 2u);
    EXPECT_EQ(run->state.summary.front().fileName, "b.001");
}

TEST_F(PrintRunTest, RejectedJobIsReportedAndNothingIsLost) {
    run->jobs.write("folder.lsf", controlFile("ZEBRA"));
    for (const char* name : {"a.001", "b.001"}) {
        run->jobs.write(name, std::string("A\r\n1\r\nS\r\n\r\n") + name + "\r\n");
    }
    run->select();
    // A rejecting queue refuses the first job; the single message names the file and the printer,
    // and both files stay selected.
    bed->reject("labels", "mantenimiento");
    EXPECT_EQ(run->print(), RunOutcome::PrinterRefused);
    ASSERT_EQ(run->op.messages.size(), 1u);
    EXPECT_NE(run->op.messages[0].find("a.001"), std::string::npos) << run->op.messages[0];
    EXPECT_NE(run->op.messages[0].find("labels"), std::string::npos) << run->op.messages[0];
    EXPECT_EQ(selectedNames(), (std::vector<std::string>{"a.001", "b.001"}));
    EXPECT_EQ(run->state.summary.size(), 2u);
    EXPECT_EQ(run->channels->jobFiles.state(), 0);
    // The work files never hold a job that was not sent.
    EXPECT_FALSE(std::filesystem::exists(run->driveC.path() / "LIST2.txt"));

    bed->accept("labels");
    EXPECT_EQ(run->print(), RunOutcome::Completed);
    EXPECT_EQ(arrived(2), (std::vector<std::string>{"a.001\r\n\f", "b.001\r\n\f"}));
    // LIST2.txt holds only the last file sent, b.001, not a.001's lines.
    EXPECT_EQ(run->workFile("LIST2.txt"), "A\r\n1\r\nS\r\nb.001\r\n");
}

TEST_F(PrintRunTest, DataFileHandsTheRestOfTheRunToTheSelectedFilesPass) {
    run->jobs.write("folder.lsf", controlFile("ZEBRA"));
    run->jobs.write("a.001", "A\r\n1\r\nS\r\n\r\nA\r\n");
    run->jobs.write("b.001", "A\r\n1\r\nS\r\nF1,F2\r\nv1,v2\r\n00x\r\nF2y=\r\n");
    run->jobs.write("c.001", "A\r\n1\r\nS\r\n\r\nC\r\n\r\n@\r\n");
    run->select();
    EXPECT_EQ(run->print(), RunOutcome::Completed);
    // c.001 goes as the standard run sends it: its lines 4 and 5 are printer data, not fields.
    EXPECT_EQ(arrived(3), (std::vector<std::string>{"A\r\n\f", "y=v2\r\n\f", "C\r\n\r\n\f"}));
    EXPECT_TRUE(selectedNames().empty());
    EXPECT_TRUE(run->state.summary.empty());
    EXPECT_EQ(run->state.printProgress, 100);
    EXPECT_TRUE(run->op.messages.empty());
}

// "none" matches no file, so nothing is selected; then refreshPrinters drops the printer choice.
// Both runs are refused with the same message, and the file stays in the summary after the second.
TEST_F(PrintRunTest, NothingSelectedOrNoPrinterChosenIsRefused) {
    run->jobs.write("folder.lsf", controlFile("ZEBRA"));
    run->jobs.write("a.001", "A\r\n1\r\nS\r\n\r\nA\r\n");
    run->select({"none"});
    EXPECT_EQ(run->print(), RunOutcome::Refused);
    run->select();
    refreshPrinters(run->state.printers, *run->spooler);  // clears the choice
    EXPECT_EQ(run->print(), RunOutcome::Refused);
    EXPECT_EQ(run->op.messages,
              std::vector<std::string>(
                  2, "No hay Archivos para Impresión o bien no se ha Seleccionado una Impresora"));
    EXPECT_EQ(run->state.summary.size(), 1u);
}

TEST_F(PrintRunTest, ControlFileIsSentUnchangedAndFillsTheHeaderWithWholeLines) {
    // The trailing "@" line must reach the printer too: the control file is sent byte for byte,
    // plus a form feed.
    std::string control = controlFile("ZEBRA", "^PQ") + "@\r\n";
    run->jobs.write("folder.lsf", control);
    run->select({"none"});
    run->channels->controlFile.setPrinterName("");  // no choice yet: the default printer
    ASSERT_EQ(printControlFile(run->state, *run->channels, run->op), RunOutcome::Completed);
    EXPECT_EQ(arrived(1), std::vector<std::string>{control + "\f"});
    EXPECT_EQ(lastJobName(), "Archivo de Control XRD");
    EXPECT_EQ(run->state.control.header.confirmation, "Confirm:   1234567890");
    EXPECT_EQ(run->state.control.printProgress, 100);

    // A three-line control file is too short, and a missing one cannot be read; both throw, and
    // the arrival count shows that neither sent anything.
    run->jobs.write("folder.lsf", "0042\r\n2\r\n3\r\n");
    EXPECT_THROW(printControlFile(run->state, *run->channels, run->op), RunTimeError);
    std::filesystem::remove(run->jobs.path() / "folder.lsf");
    EXPECT_THROW(printControlFile(run->state, *run->channels, run->op), RunTimeError);
    EXPECT_EQ(labels->arrivedJobs().size(), alreadyArrived + 1);
}

TEST(FullQueueTest, EveryFileArrivesOnceAndInOrderWhenTheQueueFillsUp) {
    // Its own server, not the suite's, so that MaxJobs 20 limits only this test.
    PrintBed bed({"MaxJobs 20"});
    PrintQueue& labels = bed.addQueue("labels");
    PrintRunFixture run(bed, "labels");
    run.jobs.write("folder.lsf", controlFile("ZEBRA"));
    std::vector<std::string> expected;
    for (int i = 0; i < 200; ++i) {
        char name[16];
        // The three-digit number keeps names in numeric order, L000 to L199, matching the expected
        // arrival order.
        std::snprintf(name, sizeof name, "L%03d.001", i);
        run.jobs.write(name, "A\r\n1\r\nS\r\n\r\n" + std::string(name) + "\r\n");
        expected.push_back(std::string(name) + "\r\n\f");
    }
    run.select();
    // A stopped queue holds its jobs, so the server is full after 20; once the run says that it
    // waits, the printer comes back and the run must go on by itself.
    bed.disable("labels");
    // The first status the run shows, its wait for room, re-enables the queue; the run must then
    // continue on its own.
    run.op.onStatus = [&bed] { bed.enable("labels"); };
    RunOutcome outcome = run.print();
    ASSERT_EQ(outcome, RunOutcome::Completed) << ::testing::PrintToString(run.op.messages);
    EXPECT_EQ(labels.waitForJobs(200, std::chrono::seconds(90)), expected);
    // A status proves that the run really met the full server at least once.
    EXPECT_FALSE(run.op.statuses.empty()) << "the queue never filled up";
}

TEST(FullQueueTest, TheWaitForRoomCanBeStopped) {
    // With MaxJobs 2 and the queue disabled, a.001 and b.001 are held, and c.001 waits for room.
    PrintBed bed({"MaxJobs 2"});
    PrintQueue& labels = bed.addQueue("labels");
    PrintRunFixture run(bed, "labels");
    run.jobs.write("folder.lsf", controlFile("ZEBRA"));
    for (const char* name : {"a.001", "b.001", "c.001", "d.001"})
        run.jobs.write(name, std::string("A\r\n1\r\nS\r\n\r\n") + name + "\r\n");
    run.select();
    bed.disable("labels");  // holds two jobs, then the server is full
    // Stop becomes requested at the next redraw after the waiting status, so the run stops while
    // waiting and two files stay unsent.
    run.op.onStatus = [&run] { run.op.stopAfterRedraws = run.op.redraws + 1; };
    EXPECT_EQ(run.print(), RunOutcome::Stopped);
    EXPECT_EQ(run.op.messages.back(),
              "Impresión detenida: 2 archivo(s) enviado(s), 2 sin enviar (siguen seleccionados).");
    EXPECT_EQ(run.state.summary.size(), 2u);
    bed.enable("labels");
    EXPECT_EQ(labels.waitForJobs(2), (std::vector<std::string>{"a.001\r\n\f", "b.001\r\n\f"}));
    // Only the two held jobs remain at the server; c.001 was never left there.
    EXPECT_EQ(bed.jobs("labels").size(), 2u);  // nothing of the stopped job stays at the server
}

}  // namespace
}  // namespace zorvik
