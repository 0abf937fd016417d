// Data files and purchase-order groups end to end: "Imprimir" through a real cupsd to an emulated
// label printer.
#include <gtest/gtest.h>

#include "jobs/run_time_error.h"
#include "session/purchase_orders.h"
#include "tests/printrun/print_run_fixture.h"

namespace zorvik {
namespace {

using testing::controlFile;
using testing::PrintBed;
using testing::PrintQueue;
using testing::PrintRunFixture;

const std::string kStx = "\x02";

// The text the operator is shown when the run needs another label stock; the tests compare the
// recorded labelChanges with it, so it must match the run's wording character for character.
std::string labelChangeTo(const std::string& type) {
    return "SE REQUIERE CAMBIO DE ETIQUETA A TIPO << " + type +
           " >>  CAMBIE LA ETIQUETA Y DE CICK EN EL BOTON PARA CONTINUAR.";
}

// A data file: header lines, field codes, values, body lines, each line ending in CR LF.
std::string dataFile(const std::string& header, const std::string& codes, const std::string& values,
                     const std::vector<std::string>& body) {
    std::string file = header + codes + "\r\n" + values + "\r\n";
    for (const std::string& line : body)
        file += line + "\r\n";
    return file;
}

// Three header lines: the label type A, a quantity (default "0001") and an SKU line. The Imprime
// solo case passes "0002" so that the body's "Q0002" line is exactly the file's quantity command.
std::string typeA(const std::string& quantity = "0001") {
    return "A\r\n" + quantity + "\r\nSKU 1\r\n";
}

class DataFilePrintTest : public testing::PrintBedTest {
  protected:
    // Ticks "Mostrar por Orden de Compra" and clicks the order in `row`.
    void choosePurchaseOrder(std::size_t row) {
        // The box is ticked before the row is clicked, as the operator does it; row 0 is the first
        // order in the list.
        purchaseOrderBoxClicked(run->state, true, run->op);
        purchaseOrderClicked(run->state, row);
    }
};

PrintOptions changingSensor() {
    PrintOptions options;
    options.changeSensor = true;
    return options;
}

// Turns printAll off and printOnly on with the given quantity; the DATAMAX case expects "Q0002" to
// become "Q5" with it.
PrintOptions printingOnly(const std::string& quantity) {
    PrintOptions options;
    options.printAll = false;
    options.printOnly = true;
    options.quantityText = quantity;
    return options;
}

// One row of the table test: a title for SCOPED_TRACE, the printer language written into
// folder.lsf, the content of data.001, the expected jobs and the options the run is given.
struct DataFileCase {
    const char* title;
    std::string language;
    std::string job;
    std::vector<std::string> sent;  // the bytes of every job, in order
    PrintOptions options;
};

// The values are grouped by the number of field codes, one record each. In the first case, codes
// F1,F2 and values a,b,c,d give records (a,b) and (c,d). Each record renders the body: a 00 line
// is sent without its code, an F1 or F2 line is sent with its value appended, the first body line
// is not sent, and each job ends in a form feed.
TEST_F(DataFilePrintTest, EachRecordIsOneLabelOfTheBodyFilledWithItsValues) {
    const DataFileCase cases[] = {
        {"two field codes and four values: two labels of two values each",
         "ZEBRA",
         dataFile(typeA(), "F1,F2", "a,b,c,d", {"00TITLE", "00^XA", "F1^FD", "F2^FD", "00^XZ"}),
         {"^XA\r\n^FDa\r\n^FDb\r\n^XZ\r\n\f", "^XA\r\n^FDc\r\n^FDd\r\n^XZ\r\n\f"},
         {}},
        {"the value goes before a closing quotation mark",
         "ZEBRA",
         dataFile(typeA(), "F1", "x", {"00T", "F11,\"\"", "F1X=", "F1\""}),
         {"1,\"x\"\r\nX=x\r\nx\"\r\n\f"},
         {}},
        {"00, a field code 05 before the fixed code 05, fixed codes, unknown codes",
         "ZEBRA",
         dataFile(typeA(), "05,F2", "v,w",
                  {"00T", "0005", "05^FD", "07^FS", "99end", "ZZkeep", "^XA"}),
         {"05\r\n^FDv\r\n^FS\r\nend\r\nZZkeep\r\n^XA\r\n\f"},
         {}},
        {"a lone @ is dropped, 00@ is sent as an empty line",
         "ZEBRA",
         dataFile(typeA(), "F1", "v", {"00T", "@", "00@", "00x"}),
         {"\r\nx\r\n\f"},
         {}},
        {"an empty body line is left out in the selected-files pass",
         "ZEBRA",
         dataFile(typeA(), "F1", "v", {"00T", "00a", "", "00b"}),
         {"a\r\nb\r\n\f"},
         {}},
        {"a label of one line sends only the form feed",
         "ZEBRA",
         dataFile(typeA(), "F1", "v", {"F1T"}),
         {"\f"},
         {}},
        {"Cambia Sensor swaps lines that are exactly a sensor command",
         "DATAMAX",
         dataFile(typeA(), "F1", "v",
                  {"00T", "00" + kStx + "e", "00" + kStx + "r", "00" + kStx + "eX"}),
         {kStx + "r\r\n" + kStx + "e\r\n" + kStx + "eX\r\n\f"},
         changingSensor()},
        {"Imprime solo rewrites the line that is exactly the file's quantity command",
         "DATAMAX",
         dataFile(typeA("0002"), "F1", "v", {"00T", "00Q0002", "00Q00020", "00xQ0002"}),
         {"Q5\r\nQ00020\r\nxQ0002\r\n\f"},
         printingOnly("5")},
    };
    for (const DataFileCase& c : cases) {
        SCOPED_TRACE(c.title);
        // Each case starts from a new bed and folder, so its jobs and work files are not mixed
        // with those of the case before it.
        startAfresh();
        run->jobs.write("folder.lsf", controlFile(c.language));
        run->jobs.write("data.001", c.job);
        run->select();
        run->state.options = c.options;
        EXPECT_EQ(run->print(), RunOutcome::Completed)
            << ::testing::PrintToString(run->op.messages);
        // The jobs that arrived for this case are compared, in order, with the expected list.
        EXPECT_EQ(arrived(c.sent.size()), c.sent);
        // The work file of the last record holds its first line too.
        std::string last = c.sent.back().substr(0, c.sent.back().size() - 1);
        std::string kept = run->workFile("LISTBOX12_" + std::to_string(c.sent.size()) + ".txt");
        EXPECT_EQ(kept.substr(kept.find("\r\n") + 2), last);
        // A completed run leaves no file selected, an empty summary and no message to the
        // operator.
        EXPECT_TRUE(selectedNames().empty());
        EXPECT_TRUE(run->state.summary.empty());
        EXPECT_TRUE(run->op.messages.empty());
    }
}

TEST_F(DataFilePrintTest, ValuesThatDoNotFillWholeRecordsStopTheRunBeforeTheFile) {
    run->jobs.write("folder.lsf", controlFile("ZEBRA"));
    run->jobs.write("a.001", "A\r\n1\r\nS\r\n\r\nA\r\n");
    run->jobs.write("b.001", dataFile(typeA(), "F1,F2", "a,b,c", {"00T", "F1x"}));
    run->jobs.write("c.001", dataFile(typeA(), "F1", "a", {"00T", "F1x"}));
    run->select();
    try {
        run->print();
        FAIL() << "the run went on";
    } catch (const RunTimeError& error) {
        EXPECT_EQ(error.fullText(), "'1.5' is not a valid integer value\nArchivo: b.001");
    }
    EXPECT_EQ(arrived(1), std::vector<std::string>{"A\r\n\f"});
    EXPECT_EQ(selectedNames(), (std::vector<std::string>{"b.001", "c.001"}));
    EXPECT_EQ(run->state.summary.size(), 2u);
}

TEST_F(DataFilePrintTest, FilesWithoutDataAfterTheFirstDataFilePrintByTheirForm) {
    run->jobs.write("folder.lsf", controlFile("ZEBRA"));
    run->jobs.write("a.001", dataFile(typeA(), "F1", "v", {"00T", "F1^FD"}));
    // Lines 4 and 5 empty: a body of line codes from line 6, its first line kept back.
    run->jobs.write("b.001", "A\r\n1\r\nS\r\n\r\n\r\n00TITLE\r\n00^XA\r\n01^FDb\r\n\r\n00^XZ\r\n");
    // The usual form, printer data from line 5: sent as the standard run sends it.
    run->jobs.write("d.001", "A\r\n1\r\nS\r\n\r\n^XA\r\n00^FDd\r\n^XZ\r\n");
    run->select();
    EXPECT_EQ(run->print(), RunOutcome::Completed) << ::testing::PrintToString(run->op.messages);
    EXPECT_EQ(arrived(3), (std::vector<std::string>{"^FDv\r\n\f", "^XA\r\n^FDb\r\n^XZ\r\n\f",
                                                    "^XA\r\n00^FDd\r\n^XZ\r\n\f"}));
    // The work file keeps the title line but, unlike the job, has no form feed.
    EXPECT_EQ(run->workFile("LISTBOX12_1.txt"), "TITLE\r\n^XA\r\n^FDb\r\n^XZ\r\n");
    EXPECT_TRUE(selectedNames().empty());
}

TEST_F(DataFilePrintTest, FieldCodesOnTheLastLineStopTheRunNamingTheFileAndLineFive) {
    const std::string cutShort = "A\r\n1\r\nS\r\nF1,F2\r\n";
    const std::string data = dataFile(typeA(), "F1", "v", {"00T", "F1^FD"});
    // Met by the standard run, then by the data-file pass after a data file.
    for (bool afterData : {false, true}) {
        SCOPED_TRACE(afterData ? "in the data-file pass" : "in the standard run");
        startAfresh();
        run->jobs.write("folder.lsf", controlFile("ZEBRA"));
        if (afterData)
            run->jobs.write("a.001", data);
        run->jobs.write("c.001", cutShort);
        run->select();
        try {
            run->print();
            FAIL() << "the run went on";
        } catch (const RunTimeError& error) {
            EXPECT_EQ(error.fullText(),
                      "List index out of bounds (4)\nArchivo: c.001 (no tiene línea 5)");
        }
        EXPECT_EQ(arrived(afterData ? 1 : 0).size(), afterData ? 1u : 0u);
        EXPECT_EQ(selectedNames().back(), "c.001");
    }
}

TEST_F(DataFilePrintTest, AStopAfterADataFilesLastLabelCountsThatFileSent) {
    run->jobs.write("folder.lsf", controlFile("ZEBRA"));
    run->jobs.write("a.001", dataFile(typeA(), "F1", "a1,a2", {"00T", "F1^FD"}));
    run->jobs.write("b.001", "A\r\n1\r\nS\r\n\r\nB\r\n");
    run->select();
    // Stops once both of a.001's labels have arrived, or once the summary holds fewer than two
    // files, that is once a.001 has been counted as sent; either way b.001 stays to print.
    run->op.onRedraw = [&] {
        if (labels->arrivedJobs().size() - alreadyArrived >= 2 || run->state.summary.size() < 2)
            run->op.stopAfterRedraws = 1;
    };
    EXPECT_EQ(run->print(), RunOutcome::Stopped);
    EXPECT_EQ(arrived(2), (std::vector<std::string>{"^FDa1\r\n\f", "^FDa2\r\n\f"}));
    EXPECT_EQ(selectedNames(), std::vector<std::string>{"b.001"});
    EXPECT_EQ(run->op.messages,
              std::vector<std::string>{"Impresión detenida: 1 archivo(s) enviado(s), "
                                       "1 sin enviar (siguen seleccionados)."});
}

// x1 to x4 form the group of the first order, whose line "OC 4500816" is in x4; y.001 is selected
// on its own. The group goes first, in file order, with x2's two records between x1 and x3. x4 is
// type B, so the run asks for B before it and asks for A again before y.001.
TEST_F(DataFilePrintTest, APurchaseOrderGroupPrintsItsFilesThenTheSelectedOnes) {
    run->jobs.write("folder.lsf", controlFile("ZEBRA"));
    // The group of the first order: x1 to x4, the order's line in the last of them.
    run->jobs.write("x1.001", "A\r\n1\r\nSKU\r\n\r\n^XA\r\n\r\n^XZ\r\n");
    run->jobs.write("x2.001", dataFile(typeA(), "F1", "a1,a2", {"00T", "F1^FD", "", "00^XZ"}));
    run->jobs.write("x3.001", "A\r\n1\r\nSKU\r\n\r\n^XA\r\n^XZ\r\n");
    run->jobs.write("x4.001", dataFile("B\r\n1\r\nOC 4500816\r\n", "F1", "b1", {"00T", "F1^FD"}));
    run->jobs.write("y.001", "A\r\n1\r\nSKU\r\n\r\nY\r\n");  // after the last order
    run->select({"y.001"});
    choosePurchaseOrder(0);
    ASSERT_EQ(run->state.summary.size(), 4u);
    // The change to B is asked for before x4's first label is sent; the work files still hold
    // what was sent last, and x4's first label once it has been taken.
    std::size_t arrivedAtTheChange = 0;
    // Only the first change is checked. At that point x4's label has not been sent, so OC_1.txt
    // still holds x2's last record and LIST3.txt holds x3's body.
    run->op.onLabelChange = [&] {
        if (run->op.labelChanges.size() > 1)
            return;
        arrivedAtTheChange = labels->arrivedJobs().size() - alreadyArrived;
        EXPECT_EQ(run->workFile("OC_1.txt"), "T\r\n^FDa1\r\n\r\n^XZ\r\n");
        EXPECT_EQ(run->workFile("LIST3.txt"), "\r\n^XA\r\n^XZ\r\n");
    };

    EXPECT_EQ(run->print(), RunOutcome::Completed) << ::testing::PrintToString(run->op.messages);
    EXPECT_EQ(arrived(6), (std::vector<std::string>{
                              "\r\n^XA\r\n\r\n^XZ\r\n\f",  // x1: every line from line 4 on
                              "^FDa1\r\n\r\n^XZ\r\n\f",    // x2, record 1: empty lines stay
                              "^FDa2\r\n\r\n^XZ\r\n\f",    // x2, record 2
                              "\r\n^XA\r\n^XZ\r\n\f",      // x3: an ordinary file of the group
                              "^FDb1\r\n\f",               // x4, after the change of stock
                              "Y\r\n\f",                   // y: still selected underneath
                          }));
    EXPECT_EQ(run->op.labelChanges,
              (std::vector<std::string>{labelChangeTo("B"), labelChangeTo("A")}));
    // At most the four labels before x4 have arrived when the change to B is asked for.
    EXPECT_LE(arrivedAtTheChange, 4u);
    EXPECT_EQ(run->workFile("OC_1.txt"), "T\r\n^FDb1\r\n");
    EXPECT_TRUE(run->state.summary.empty());
    EXPECT_TRUE(selectedNames().empty());
}

// The two type A files print first and B1 last, so the run asks for stock B only once and does not
// ask for A again afterwards.
TEST_F(DataFilePrintTest, OrdinaryFilesOfTwoTypesInOneGroupAskForTheOtherStock) {
    run->jobs.write("folder.lsf", controlFile("ZEBRA"));
    run->jobs.write("a.001", "B\r\n1\r\nSKU\r\n\r\nB1\r\n");
    run->jobs.write("b.001", "A\r\n1\r\nSKU\r\n\r\nA1\r\n");
    run->jobs.write("c.001", "A\r\n1\r\nOC 1\r\n\r\nA2\r\n");
    run->select({"none"});
    choosePurchaseOrder(0);
    EXPECT_EQ(run->print(), RunOutcome::Completed);
    // Line 4 is sent too, empty or not.
    EXPECT_EQ(arrived(3),
              (std::vector<std::string>{"\r\nA1\r\n\f", "\r\nA2\r\n\f", "\r\nB1\r\n\f"}));
    EXPECT_EQ(run->op.labelChanges, std::vector<std::string>{labelChangeTo("B")});
    EXPECT_EQ(run->state.printProgress, 100);
}

// With MONARCH, record 1 goes out through a batch file that copies its work file to com1, and only
// records 2 and 3 reach the queue. Here "00@" is kept as "@", not sent as an empty line as in the
// ZEBRA case.
TEST_F(DataFilePrintTest, MonarchSendsRecordOneThroughTheSerialPortBatchFile) {
    run->jobs.write("folder.lsf", controlFile("MONARCH"));
    run->jobs.write("m.001", dataFile(typeA(), "F1", "r1,r2,r3", {"00T", "F1{B,1,N,", "00@"}));
    run->select();
    std::vector<std::string> started;
    run->startBatchFile = [&](const std::filesystem::path& batchFile) {
        started.push_back(batchFile.string());
        EXPECT_EQ(run->workFile("LISTBOX12_1.txt"), "T\r\n{B,1,N,r1\r\n@\r\n");
        EXPECT_EQ(run->workFile("ZvkBat.bat"), "copy C:\\LISTBOX12_1.TXT /b com1:\r\n");
    };
    EXPECT_EQ(run->print(), RunOutcome::Completed);
    EXPECT_EQ(arrived(2),
              (std::vector<std::string>{"{B,1,N,r2\r\n@\r\n\f", "{B,1,N,r3\r\n@\r\n\f"}));
    EXPECT_EQ(started, std::vector<std::string>{(run->driveC.path() / "ZvkBat.bat").string()});
    EXPECT_TRUE(selectedNames().empty());
}

TEST_F(DataFilePrintTest, ARefusedLabelNamesItsFileAndRecordAndTheFileStaysToPrint) {
    run->jobs.write("folder.lsf", controlFile("ZEBRA"));
    run->jobs.write("d.001", dataFile(typeA(), "F1", "r1,r2,r3", {"00T", "F1"}));
    run->jobs.write("e.001", dataFile(typeA(), "F1", "e1", {"00T", "F1"}));
    run->select();
    bool rejected = false;
    // std::exchange returns the old value, so the queue rejects only on the first redraw, after
    // the first label has gone.
    run->op.onRedraw = [&] {  // once the first label has gone
        if (!std::exchange(rejected, true))
            bed->reject("labels", "sin papel");
    };
    EXPECT_EQ(run->print(), RunOutcome::PrinterRefused);
    bed->accept("labels");
    ASSERT_EQ(run->op.messages.size(), 1u);
    EXPECT_NE(run->op.messages[0].find("d.001 (registro 2)"), std::string::npos)
        << run->op.messages[0];
    EXPECT_EQ(selectedNames(), (std::vector<std::string>{"d.001", "e.001"}));
    EXPECT_EQ(run->state.summary.size(), 2u);

    // Printing again sends the file that was cut short whole, and the one after it.
    run->op.onRedraw = nullptr;
    // The second run sends d.001 again from record 1, so r1 arrives twice in all, then r2, r3 and
    // e1.
    EXPECT_EQ(run->print(), RunOutcome::Completed);
    EXPECT_EQ(arrived(5), (std::vector<std::string>{"r1\r\n\f", "r1\r\n\f", "r2\r\n\f", "r3\r\n\f",
                                                    "e1\r\n\f"}));
    EXPECT_TRUE(selectedNames().empty());
}

TEST(DataFileFullQueueTest, EveryLabelArrivesOnceAndInOrderWhenTheQueueFillsUp) {
    // The server holds at most five jobs, and the file has 300 records, one label each.
    PrintBed bed({"MaxJobs 5"});
    PrintQueue& labels = bed.addQueue("labels");
    PrintRunFixture run(bed, "labels");
    run.jobs.write("folder.lsf", controlFile("ZEBRA"));
    std::string values;
    std::vector<std::string> expected;
    for (int i = 1; i <= 300; ++i) {
        values += (i > 1 ? "," : "") + std::to_string(i);
        expected.push_back("^FD" + std::to_string(i) + "\r\n\f");
    }
    run.jobs.write("big.001", dataFile(typeA(), "F1", values, {"00T", "F1^FD"}));
    run.select();
    // A stopped queue holds its jobs, so the server is full after 5; once the run says that it
    // waits, the printer comes back and the run must go on by itself.
    bed.disable("labels");
    run.op.onStatus = [&bed] { bed.enable("labels"); };
    ASSERT_EQ(run.print(), RunOutcome::Completed) << ::testing::PrintToString(run.op.messages);
    // Waits up to 120 seconds for all 300 labels and expects each to appear exactly once, in
    // record order.
    EXPECT_EQ(labels.waitForJobs(300, std::chrono::seconds(120)), expected);
    EXPECT_FALSE(run.op.statuses.empty()) << "the queue never filled up";
}

}  // namespace
}  // namespace zorvik
