// The CUPS back end as the print runs and the window see it, against a real cupsd.
#include "platform/cups_spooler.h"

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <thread>

#include "tests/support/print_bed.h"

namespace zorvik::platform {
namespace {

using testing::PrintBed;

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
    auto spooler = makeCupsSpooler();

    std::vector<PrinterInfo> printers = spooler->printers();
    ASSERT_EQ(printers.size(), 3u);
    const PrinterInfo* ready = named(printers, "ready");
    const PrinterInfo* jammed = named(printers, "jammed");
    const PrinterInfo* closed = named(printers, "closed");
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
    PrintBed bed({"MaxJobs 2"});
    bed.addQueue("labels");
    bed.disable("labels");  // the jobs stay on the server
    bed.useAsServer();
    auto spooler = makeCupsSpooler();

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
    ASSERT_TRUE(printer);
    EXPECT_FALSE(printer->startDocument("one too many"));
    EXPECT_TRUE(printer->lastRefusal().queueFull) << printer->lastRefusal().reason;
    EXPECT_NE(printer->lastRefusal().reason, "");
}

bool printOneJob(Spooler& spooler, const std::string& queue, const std::string& text) {
    SpoolerRefusal refusal;
    auto printer = spooler.openPrinter(queue, refusal);
    return printer && printer->startDocument("job") && printer->startPage() &&
           printer->write(text.data(), text.size()) == text.size() && printer->endPage() &&
           printer->endDocument() && printer->close();
}

TEST(CupsSpoolerTest, NextJobAfterTheServerDroppedIdleConnectionsStillPrints) {
    PrintBed bed({"Timeout 1"});
    auto& labels = bed.addQueue("labels");
    bed.useAsServer();
    auto spooler = makeCupsSpooler();
    ASSERT_TRUE(printOneJob(*spooler, "labels", "FIRST"));
    std::this_thread::sleep_for(
        std::chrono::milliseconds(2500));  // the server closes connections idle for 1 s
    ASSERT_TRUE(printOneJob(*spooler, "labels", "SECOND"));
    EXPECT_EQ(labels.waitForJobs(2), (std::vector<std::string>{"FIRST", "SECOND"}));
}

TEST(CupsSpoolerTest, UnreachableServerIsARefusalNotACrash) {
    int port = 0;
    {
        PrintBed gone;  // a port where a server was and is no more
        port = gone.port();
    }
    std::string server = "127.0.0.1:" + std::to_string(port);
    ::setenv("CUPS_SERVER", server.c_str(), 1);
    cupsSetServer(server.c_str());
    auto spooler = makeCupsSpooler();
    EXPECT_TRUE(spooler->printers().empty());
    EXPECT_EQ(spooler->defaultPrinterName(), "");
    SpoolerRefusal refusal;
    EXPECT_FALSE(spooler->openPrinter("labels", refusal));
    EXPECT_NE(refusal.reason, "");
}

}  // namespace
}  // namespace zorvik::platform
