// The raw channel through a real cupsd to an emulated label printer.
#include "print/raw_channel.h"

#include <gtest/gtest.h>

#include "platform/cups_spooler.h"
#include "tests/support/print_bed.h"

namespace zorvik {
namespace {

using testing::PrintBed;
using testing::PrintQueue;
using testing::ServerJob;

class RawPrinterTest : public ::testing::Test {
  protected:
    // labels refers into bed, which is declared first; the initializer creates the queue before
    // the body calls useAsServer.
    RawPrinterTest() : labels(bed.addQueue("labels")) {
        bed.useAsServer();
        spooler = platform::makeCupsSpooler();
    }

    // The calling order of every print run: title, open, the text ending in a form feed, close.
    bool print(RawChannel& raw, const std::string& title, std::string_view text) {
        raw.setDocumentTitle(title);
        bool opened = raw.open();
        bool written = raw.writeText(std::string(text) + '\f');
        bool closed = raw.close();
        // All three steps run even when one fails, and the result is true only if each succeeded.
        return opened && written && closed;
    }

    // A default ServerJob means no job, so callers can read fields without checking the list size.
    ServerJob lastJob() {
        std::vector<ServerJob> jobs = bed.jobs();
        return jobs.empty() ? ServerJob{} : jobs.back();
    }

    PrintBed bed;
    PrintQueue& labels;
    std::unique_ptr<platform::Spooler> spooler;
};

// All 256 byte values followed by printer control sequences, to show that the channel passes bytes
// unchanged.
std::string everyByteAndControls() {
    std::string text;
    for (int byte = 0; byte <= 0xFF; ++byte)
        text += static_cast<char>(byte);
    return text + "\r\n\x1B" + "A\x02L\r\n^XA^FDZ\xF1\r\n^XZ\r\n\x0C";
}

TEST_F(RawPrinterTest, BytesArriveUnchangedAndInOrder) {
    RawChannel raw(*spooler);
    raw.setPrinterName("labels");
    std::string controls = everyByteAndControls();
    ASSERT_TRUE(print(raw, "bytes", controls)) << raw.lastRefusal().reason;

    // A large job written in uneven pieces, as a run of many lines would.
    std::string large;
    // Pseudo-random bytes from i*7919 mod 251, values 0 to 250; for i=1, 7919 = 31*251 + 138 gives
    // 138, and 300000*7919 still fits in unsigned.
    for (unsigned i = 0; i < 300000; ++i)
        large += static_cast<char>(i * 7919u % 251u);
    raw.setDocumentTitle("large");
    ASSERT_TRUE(raw.open());
    // 300000 = 73*4093 + 1211, so there are 74 writes and the last one is 1211 bytes.
    for (std::size_t at = 0; at < large.size(); at += 4093) {
        std::size_t size = std::min<std::size_t>(4093, large.size() - at);
        // writeBuffer returns the count it took, and every piece must be taken whole.
        ASSERT_EQ(raw.writeBuffer(large.data() + at, size), size);
    }
    ASSERT_TRUE(raw.close());

    std::vector<std::string> arrived = labels.waitForJobs(2);
    ASSERT_EQ(arrived.size(), 2u) << bed.errorLog();
    // print appends a form feed, so the first job ends with one more 0x0C after the controls' own.
    EXPECT_EQ(arrived[0], controls + "\x0C");
    EXPECT_EQ(arrived[1], large);
}

TEST_F(RawPrinterTest, JobIsListedUnderItsTitleInUtf8) {
    struct Case {
        std::string title;     // Windows-1252 bytes, as job files hold them
        std::string expected;  // the job-name that the server lists
    };
    const Case cases[] = {
        {"Archivo Seleccionado A   ,  one.001  ,  12  ,  SKU-1",
         "Archivo Seleccionado A   ,  one.001  ,  12  ,  SKU-1"},
        {"Etiqueta ni\xF1o Espa\xF1"
         "a \x80 10",
         "Etiqueta niño España € 10"},
        // Control characters would make the server refuse the job: they become blanks.
        {"Tab\there\x01", "Tab here "},
        // The server takes names of at most 255 bytes: a longer title is cut, not refused.
        {std::string(300, '\xE9'),
         [] {
             // 127 two-byte é make 254 bytes; a 128th would pass 255, so the cut falls at 254 and
             // no character is split.
             std::string name;
             for (int i = 0; i < 127; ++i)
                 name += "é";
             return name;
         }()},
    };
    RawChannel raw(*spooler);
    raw.setPrinterName("labels");
    for (const Case& c : cases) {
        // The title is set again on the same channel for each case, and each print is its own job.
        ASSERT_TRUE(print(raw, c.title, "^XA^XZ")) << raw.lastRefusal().reason;
        EXPECT_EQ(lastJob().name, c.expected);
    }
    // Every case must also reach the printer, not only appear in the server's list.
    EXPECT_EQ(labels.waitForJobs(std::size(cases)).size(), std::size(cases));
}

TEST_F(RawPrinterTest, EmptyPrinterNameGoesToTheDefaultDestination) {
    PrintQueue& other = bed.addQueue("other");
    bed.setDefault("other");
    RawChannel raw(*spooler);
    ASSERT_TRUE(print(raw, "to the default", "DEFAULT"));
    // With no name set, printerName reports the default destination once the job is sent.
    EXPECT_EQ(raw.printerName(), "other");
    EXPECT_EQ(other.waitForJobs(1), std::vector<std::string>{"DEFAULT\x0C"});
    EXPECT_TRUE(labels.arrivedJobs().empty());
    EXPECT_EQ(lastJob().printer, "other");
}

TEST_F(RawPrinterTest, StateMachineSteps) {
    RawChannel raw(*spooler);
    raw.setPrinterName("labels");
    // On a closed channel, close succeeds, writeBuffer reports 0 bytes and writeText fails.
    EXPECT_TRUE(raw.close()) << "Close when closed";
    EXPECT_EQ(raw.writeBuffer("x", 1), 0u) << "write when not open";
    EXPECT_FALSE(raw.writeText("x"));

    raw.setDocumentTitle("twice");
    ASSERT_TRUE(raw.open());
    // 3 is the fully open state; the tests also show 0 for closed and 1 for a printer opened whose
    // document was refused.
    EXPECT_EQ(raw.state(), 3);
    EXPECT_TRUE(raw.open()) << "Open twice changes nothing";
    // A zero-length write returns 0 while writeText("") succeeds, so 0 from writeBuffer means
    // failure only when bytes were given.
    EXPECT_EQ(raw.writeBuffer("", 0), 0u);
    EXPECT_TRUE(raw.writeText(""));
    EXPECT_TRUE(raw.writeText("ONE"));
    EXPECT_TRUE(raw.close());
    EXPECT_EQ(raw.state(), 0);
    EXPECT_TRUE(raw.close());

    // Only "ONE" arrives, with no form feed, because writeText was called directly rather than
    // through print.
    EXPECT_EQ(labels.waitForJobs(1), std::vector<std::string>{"ONE"});
    ASSERT_EQ(bed.jobs().size(), 1u) << "the second Open started no second job";
}

TEST_F(RawPrinterTest, MissingQueueIsRefusedAtOpen) {
    RawChannel raw(*spooler);
    raw.setPrinterName("no_such_queue");
    EXPECT_FALSE(raw.open());
    // A refused open leaves the channel closed: writes still give 0 and close succeeds.
    EXPECT_EQ(raw.state(), 0);
    EXPECT_NE(raw.lastRefusal().reason, "");
    EXPECT_EQ(raw.writeBuffer("x", 1), 0u);
    EXPECT_TRUE(raw.close());
    EXPECT_TRUE(bed.jobs().empty());
}

TEST_F(RawPrinterTest, QueueRemovedAfterAJobIsReportedAsMissing) {
    RawChannel raw(*spooler);
    raw.setPrinterName("labels");
    ASSERT_TRUE(print(raw, "first", "ONE"));
    bed.removeQueue("labels");
    raw.setDocumentTitle("second");
    EXPECT_FALSE(raw.open());
    EXPECT_NE(raw.lastRefusal().reason.find("does not exist"), std::string::npos)
        << raw.lastRefusal().reason;
    // abort after a failed open still returns true and leaves the channel closed.
    EXPECT_TRUE(raw.abort());
    EXPECT_EQ(raw.state(), 0);
}

TEST_F(RawPrinterTest, NoNameAndNoDefaultIsRefused) {
    bed.removeQueue("labels");
    RawChannel raw(*spooler);
    // With no queue left there is no default to take, so useDefaultPrinter fails and open is
    // refused.
    EXPECT_FALSE(raw.useDefaultPrinter());
    EXPECT_FALSE(raw.open());
    EXPECT_EQ(raw.state(), 0);
    EXPECT_NE(raw.lastRefusal().reason, "");
}

TEST_F(RawPrinterTest, RejectingQueueStopsAtTheDocumentAndOpenContinuesLater) {
    bed.reject("labels", "out of labels");
    RawChannel raw(*spooler);
    raw.setPrinterName("labels");
    raw.setDocumentTitle("after the refusal");
    EXPECT_FALSE(raw.open());
    // State 1 keeps the printer open without a document, so the later open resumes from here;
    // queueFull stays false for a rejecting queue.
    EXPECT_EQ(raw.state(), 1);
    EXPECT_NE(raw.lastRefusal().reason, "");
    EXPECT_FALSE(raw.lastRefusal().queueFull);
    EXPECT_EQ(raw.writeBuffer("x", 1), 0u);

    bed.accept("labels");
    ASSERT_TRUE(raw.open()) << "continues from the printer already open";
    // A successful open clears the earlier refusal reason.
    EXPECT_EQ(raw.lastRefusal().reason, "");
    EXPECT_TRUE(raw.writeText("LATER"));
    EXPECT_TRUE(raw.close());
    EXPECT_EQ(labels.waitForJobs(1), std::vector<std::string>{"LATER"});
}

TEST_F(RawPrinterTest, StoppedQueueHoldsTheJobUntilEnabled) {
    // A stopped queue still accepts jobs; they wait on the server and print once it runs.
    bed.disable("labels", "paper jam");
    RawChannel raw(*spooler);
    raw.setPrinterName("labels");
    ASSERT_TRUE(print(raw, "held", "HELD"));
    // The job waits on the server as pending, and nothing reaches the printer until the queue is
    // enabled.
    EXPECT_EQ(lastJob().state, "pending");
    EXPECT_TRUE(labels.arrivedJobs().empty());
    bed.enable("labels");
    EXPECT_EQ(labels.waitForJobs(1), std::vector<std::string>{"HELD\x0C"});
}

TEST_F(RawPrinterTest, JobCancelledOnTheServerMeanwhileDoesNotPrintAndTheChannelGoesOn) {
    RawChannel raw(*spooler);
    raw.setPrinterName("labels");
    raw.setDocumentTitle("cancelled meanwhile");
    ASSERT_TRUE(raw.open());
    EXPECT_TRUE(raw.writeText("PART"));
    // The id is read while the channel is still open, so the server-side cancel hits this very
    // job.
    int cancelledId = lastJob().id;
    bed.cancelJob(cancelledId);
    // The server usually takes the rest of a cancelled job's document and drops it; should it
    // refuse the document instead, abort unwinds the channel.
    if (!raw.close()) {
        EXPECT_TRUE(raw.abort());
    }
    EXPECT_EQ(raw.state(), 0);
    EXPECT_EQ(bed.waitUntilFinished(cancelledId)->state, "canceled");

    // The same channel must accept and print a new job after the cancelled one.
    ASSERT_TRUE(print(raw, "next", "NEXT")) << raw.lastRefusal().reason;
    EXPECT_EQ(labels.waitForJobs(1), std::vector<std::string>{"NEXT\x0C"});
}

TEST_F(RawPrinterTest, AbortAndDestructionCancelTheJob) {
    int abortedId = 0;
    {
        RawChannel raw(*spooler);
        raw.setPrinterName("labels");
        raw.setDocumentTitle("aborted");
        ASSERT_TRUE(raw.open());
        EXPECT_TRUE(raw.writeText("MUST NOT PRINT"));
        abortedId = lastJob().id;
        EXPECT_TRUE(raw.abort());
        EXPECT_EQ(raw.state(), 0);
    }
    int destroyedId = 0;
    {
        RawChannel raw(*spooler);
        raw.setPrinterName("labels");
        raw.setDocumentTitle("destroyed while open");
        ASSERT_TRUE(raw.open());
        EXPECT_TRUE(raw.writeText("MUST NOT PRINT EITHER"));
        destroyedId = lastJob().id;
    }
    // Leaving the block above destroyed the still-open channel, and both jobs must end canceled,
    // the second one without an explicit abort.
    EXPECT_EQ(bed.waitUntilFinished(abortedId)->state, "canceled");
    EXPECT_EQ(bed.waitUntilFinished(destroyedId)->state, "canceled");

    // The queue prints in order: had a cancelled job printed, it would arrive first.
    RawChannel raw(*spooler);
    raw.setPrinterName("labels");
    ASSERT_TRUE(print(raw, "after", "AFTER"));
    // Only AFTER arrives, which shows that neither cancelled text was printed.
    EXPECT_EQ(labels.waitForJobs(1), std::vector<std::string>{"AFTER\x0C"});
}

}  // namespace
}  // namespace zorvik
