#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/cups_spooler.h"
#include "session/browsing.h"
#include "session/print_dispatch.h"
#include "tests/printrun/recording_operator.h"
#include "tests/support/print_bed.h"
#include "tests/support/temp_folder.h"

namespace zorvik::testing {

// A control file for `language` with `prefix` as its quantity-command prefix (line 10).
inline std::string controlFile(const std::string& language, const std::string& prefix = "") {
    return "0042\r\n2\r\n3\r\n4\r\nACME\r\nConfirm:   1234567890\r\nEtiquetas: 10\r\n"
           "Fecha:     12/12/2026\r\n" +
           language + "\r\n" + prefix + "\r\n";
}

// A job folder, a drive-C folder and a window state whose printer list points at `queue` of a
// private print server.
class PrintRunFixture {
  public:
    PrintRunFixture(PrintBed& bed, const std::string& queue) : bed_(bed) {
        bed.useAsServer();
        ::setenv("ZORVIK_DRIVE_C", (driveC.path()).c_str(), 1);
        spooler = platform::makeCupsSpooler();
        channels = std::make_unique<RawChannels>(*spooler);
        refreshPrinters(state.printers, *spooler);
        const auto& printers = state.printers.printers;
        for (std::size_t i = 0; i < printers.size(); ++i) {
            if (printers[i] == queue)
                choosePrinter(state.printers, *channels, i);
        }
    }

    // Opens the job folder and selects `names` (every job file when empty), as clicks would.
    void select(std::initializer_list<std::string> names = {}) {
        ASSERT_TRUE(openFolder(state, jobs.path()));
        JobFileList& files = state.folder.jobFiles;
        for (std::size_t i = 0; i < files.names.size(); ++i) {
            bool wanted = names.size() == 0;
            for (const std::string& name : names)
                wanted = wanted || files.names[i] == name;
            files.selected[i] = wanted;
        }
        refreshSummary(state);
    }

    RunOutcome print() { return printSelectedFiles(state, *channels, op, startBatchFile); }

    std::string workFile(const std::string& name) const { return driveC.read(name); }

    TempFolder jobs;
    TempFolder driveC;
    MainState state;
    RecordingOperator op;
    std::unique_ptr<platform::Spooler> spooler;
    std::unique_ptr<RawChannels> channels;
    BatchFileStarter startBatchFile;

  private:
    PrintBed& bed_;
};

// A suite on one private print server with one queue, "labels"; each test starts from a new job
// folder and window state.
class PrintBedTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        bed = new PrintBed();
        labels = &bed->addQueue("labels");
    }
    static void TearDownTestSuite() {
        delete bed;
        bed = nullptr;
    }
    void SetUp() override { startAfresh(); }
    // A new job folder and window state; later arrivals count from here.
    void startAfresh() {
        alreadyArrived = labels->arrivedJobs().size();
        run = std::make_unique<PrintRunFixture>(*bed, "labels");
    }
    // The jobs that arrived at the printer during this test, waiting for `count` of them.
    std::vector<std::string> arrived(std::size_t count) {
        std::vector<std::string> all = labels->waitForJobs(alreadyArrived + count);
        return {all.begin() + static_cast<long>(std::min(alreadyArrived, all.size())), all.end()};
    }
    std::vector<std::string> selectedNames() const {
        return run->state.folder.jobFiles.selectedNames();
    }
    // The name of the server's latest job. A job that has just ended may be listed for a moment
    // without its attributes, while the server reads them back from its spool: asked again then.
    std::string lastJobName() const {
        for (int attempt = 0; attempt < 50; ++attempt) {
            std::vector<ServerJob> jobs = bed->jobs();
            if (!jobs.empty() && !jobs.back().name.empty())
                return jobs.back().name;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return "";
    }

    inline static PrintBed* bed = nullptr;
    inline static PrintQueue* labels = nullptr;
    std::size_t alreadyArrived = 0;
    std::unique_ptr<PrintRunFixture> run;
};

}  // namespace zorvik::testing
