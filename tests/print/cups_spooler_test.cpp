// The CUPS back end as the print runs and the window see it, against a real cupsd.
#include "platform/cups_spooler.h"

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include <thread>

#include "tests/support/print_bed.h"

namespace zorvik::platform {
namespace {

using testing::PrintBed;

// Returns a pointer into `printers`, so it is usable only while that vector lives; the first queue
// with the name wins, and nullptr comes back when none has it.
const PrinterInfo* named(const std::vector<PrinterInfo>& printers, const std::string& name) {
    for (const PrinterInfo& printer : printers) {
        if (printer.name == name)
            return &printer;
    }
    return nullptr;
}

TEST(CupsSpoolerTest, PrintersShowStateAcceptanceMessageAndDefault) {
    PrintBed bed;
    bed.addQueue("ready");
    bed.addQueue("jammed");
    bed.addQueue("closed");
    bed.setDefault("closed");
    bed.disable("jammed", "paper jam");
    bed.reject("closed");
    bed.useAsServer();
    // The spooler is made only after the queues are set up and the bed is made the server, so its
    // first listing already sees every state.
    auto spooler = makeCupsSpooler();

    std::vector<PrinterInfo> printers = spooler->printers();
    ASSERT_EQ(printers.size(), 3u);
    const PrinterInfo* ready = named(printers, "ready");
    const PrinterInfo* jammed = named(printers, "jammed");
    const PrinterInfo* closed = named(printers, "closed");
    // Checked before any dereference below: a queue missing from the listing would otherwise be a
    // null pointer.
    ASSERT_TRUE(ready && jammed && closed);
    EXPECT_EQ(ready->state, PrinterState::Idle);
    EXPECT_TRUE(ready->acceptingJobs);
    EXPECT_FALSE(ready->isDefault);
    EXPECT_EQ(jammed->state, PrinterState::Stopped);
    EXPECT_EQ(jammed->stateMessage, "paper jam");
    EXPECT_FALSE(closed->acceptingJobs);
    EXPECT_TRUE(closed->isDefault);
    EXPECT_EQ(spooler->defaultPrinterName(), "closed");
}

TEST(CupsSpoolerTest, FullQueueIsReportedAsSuch) {
    // MaxJobs 2 lets the server hold two jobs; with the queue disabled neither prints, so a third
    // one finds the queue full.
    PrintBed bed({"MaxJobs 2"});
    bed.addQueue("labels");
    bed.disable("labels");  // the jobs stay on the server
    bed.useAsServer();
    auto spooler = makeCupsSpooler();

    // Each job walks the whole call order the back end expects: startDocument, startPage, write,
    // endPage, endDocument, then close.
    for (int job = 0; job < 2; ++job) {
        SpoolerRefusal refusal;
        auto printer = spooler->openPrinter("labels", refusal);
        ASSERT_TRUE(printer) << refusal.reason;
        ASSERT_TRUE(printer->startDocument("job"));
        ASSERT_TRUE(printer->startPage());
        ASSERT_EQ(printer->write("x", 1), 1u);
        ASSERT_TRUE(printer->endPage());
        ASSERT_TRUE(printer->endDocument());
        ASSERT_TRUE(printer->close());
    }
    SpoolerRefusal refusal;
    auto printer = spooler->openPrinter("labels", refusal);
    // Opening the printer still succeeds on a full queue; the refusal shows only when a document
    // is started.
    ASSERT_TRUE(printer);
    EXPECT_FALSE(printer->startDocument("one too many"));
    EXPECT_TRUE(printer->lastRefusal().queueFull) << printer->lastRefusal().reason;
    EXPECT_NE(printer->lastRefusal().reason, "");
}

// The chain stops at the first step that fails, so a refused startDocument returns false without
// writing anything.
bool printOneJob(Spooler& spooler, const std::string& queue, const std::string& text) {
    SpoolerRefusal refusal;
    auto printer = spooler.openPrinter(queue, refusal);
    return printer && printer->startDocument("job") && printer->startPage() &&
           printer->write(text.data(), text.size()) == text.size() && printer->endPage() &&
           printer->endDocument() && printer->close();
}

// Whether any TCP connection on this machine to `port` is still established (read from the
// kernel's connection tables, in which ports are hexadecimal).
bool connectionOpenTo(int port) {
    // Four uppercase hex digits, as the tables write ports: port 631 gives "0277".
    char wanted[8];
    std::snprintf(wanted, sizeof wanted, "%04X", port);
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        std::ifstream in(table);
        std::string line;
        std::getline(in, line);  // the heading
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            std::string slot, local, remote, state;
            fields >> slot >> local >> remote >> state;
            // The remote field is "address:port", so its last four characters are the peer's port;
            // the size check keeps substr in range on a short field.
            bool toPort = remote.size() > 4 && remote.substr(remote.size() - 4) == wanted;
            if (toPort && state == "01")  // established
                return true;
        }
    }
    return false;
}

bool waitUntilNoConnectionIsOpenTo(int port, std::chrono::seconds bound) {
    auto giveUpAt = std::chrono::steady_clock::now() + bound;
    // Polls every 20 ms and gives false only when the bound has passed with a connection still
    // open.
    while (connectionOpenTo(port)) {
        if (std::chrono::steady_clock::now() > giveUpAt)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// How many requests of `operation` the server has logged so far.
std::size_t loggedRequests(const PrintBed& bed, const std::string& operation) {
    std::ifstream log(bed.folder() / "log" / "access_log");
    std::size_t count = 0;
    for (std::string line; std::getline(log, line);)
        count += line.find(" " + operation + " ") != std::string::npos;
    return count;
}

TEST(CupsSpoolerTest, AfterARefusedJobTheQueueIsLookedUpAgainOnceNotForEveryJob) {
    // At this log level every request is written to the access log, lookups included.
    PrintBed bed({"AccessLogLevel all"});
    bed.addQueue("labels");
    bed.useAsServer();
    auto spooler = makeCupsSpooler();
    auto lookupsForThreeJobs = [&] {
        std::size_t before = loggedRequests(bed, "Get-Printer-Attributes");
        for (const char* text : {"ONE", "TWO", "THREE"})
            EXPECT_TRUE(printOneJob(*spooler, "labels", text));
        return loggedRequests(bed, "Get-Printer-Attributes") - before;
    };
    // One job first, so the lookup made for the first job is not counted in the steady figure.
    ASSERT_TRUE(printOneJob(*spooler, "labels", "FIRST"));
    std::size_t steady = lookupsForThreeJobs();
    bed.reject("labels");
    EXPECT_FALSE(printOneJob(*spooler, "labels", "REFUSED"));
    bed.accept("labels");
    // A refused job makes the next job look the queue up once; the two jobs after it use that
    // lookup.
    EXPECT_EQ(lookupsForThreeJobs(), steady + 1);  // one lookup after the refusal, then none
}

TEST(CupsSpoolerTest, NextJobAfterTheServerDroppedIdleConnectionsStillPrints) {
    // The server drops connections idle for one second, so the second job must reconnect rather
    // than reuse the first job's connection.
    PrintBed bed({"Timeout 1"});
    auto& labels = bed.addQueue("labels");
    bed.useAsServer();
    auto spooler = makeCupsSpooler();
    ASSERT_TRUE(printOneJob(*spooler, "labels", "FIRST"));
    // The server closes connections idle for 1 s: wait until it has closed ours.
    ASSERT_TRUE(waitUntilNoConnectionIsOpenTo(bed.port(), std::chrono::seconds(30)));
    ASSERT_TRUE(printOneJob(*spooler, "labels", "SECOND"));
    EXPECT_EQ(labels.waitForJobs(2), (std::vector<std::string>{"FIRST", "SECOND"}));
}

TEST(CupsSpoolerTest, UnreachableServerIsARefusalNotACrash) {
    int port = 0;
    {
        // When this scope ends the bed is gone, leaving a port where nothing answers.
        PrintBed gone;  // a port where a server was and is no more
        port = gone.port();
    }
    std::string server = "127.0.0.1:" + std::to_string(port);
    ::setenv("CUPS_SERVER", server.c_str(), 1);
    cupsSetServer(server.c_str());
    auto spooler = makeCupsSpooler();
    // An unreachable server yields an empty listing and an empty default name instead of an error.
    EXPECT_TRUE(spooler->printers().empty());
    EXPECT_EQ(spooler->defaultPrinterName(), "");
    SpoolerRefusal refusal;
    EXPECT_FALSE(spooler->openPrinter("labels", refusal));
    EXPECT_NE(refusal.reason, "");
}

}  // namespace
}  // namespace zorvik::platform
