#pragma once

// A private print server for tests: its own cupsd on a free loopback port, with raw queues that
// each feed a label-printer emulator of their own, so a test can compare the bytes that arrive
// with the bytes it printed. Needs root (cupsd runs its backends as user lp).
//
//   PrintBed bed({"MaxJobs 20"});          // extra cupsd.conf lines, if any
//   auto& zebra = bed.addQueue("zebra");   // the first queue becomes the default
//   bed.useAsServer();                     // CUPS_SERVER for this process and its children
//   ... print ...
//   std::vector<std::string> arrived = zebra.waitForJobs(1);
//
// Everything the bed starts is stopped by PID when it is destroyed; its folder is removed.
// Failures of the bed itself (cupsd does not start, lpadmin refuses) throw std::runtime_error.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorvik::testing {

using namespace std::chrono_literals;

// A job as the server lists it.
struct ServerJob {
    int id = 0;
    std::string name;     // job-name, UTF-8
    std::string printer;  // the queue
    std::string state;    // pending, held, processing, stopped, canceled, aborted, completed
};

class PrintBed;

// A raw queue and the emulated printer behind it.
class PrintQueue {
  public:
    const std::string& name() const { return name_; }
    int devicePort() const { return port_; }
    // Where the printer stores each job as job-NNNNNN.bin, in arrival order.
    const std::filesystem::path& outputFolder() const { return outputFolder_; }

    // The bytes of every job that has arrived so far, in arrival order.
    std::vector<std::string> arrivedJobs() const;
    // Waits until at least `count` jobs have arrived, at most `timeout`, and returns the bytes of
    // all that arrived (fewer than `count` when the time ran out).
    std::vector<std::string> waitForJobs(std::size_t count,
                                         std::chrono::milliseconds timeout = 30s) const;

  private:
    friend class PrintBed;
    std::string name_;
    int port_ = 0;
    std::filesystem::path outputFolder_;
    pid_t emulatorPid_ = -1;
};

class PrintBed {
  public:
    explicit PrintBed(std::vector<std::string> extraConfigLines = {});
    ~PrintBed();
    PrintBed(const PrintBed&) = delete;
    PrintBed& operator=(const PrintBed&) = delete;

    // "127.0.0.1:PORT", the value for CUPS_SERVER.
    const std::string& server() const { return server_; }
    int port() const { return port_; }
    const std::filesystem::path& folder() const { return folder_; }

    // Points libcups in this process (and the programs it starts) at this server: sets
    // CUPS_SERVER, removes PRINTER and LPDEST so the server's default counts.
    void useAsServer() const;

    // A raw queue, enabled and accepting, with its own emulator. The first queue added becomes
    // the server's default destination.
    PrintQueue& addQueue(const std::string& name);
    PrintQueue& queue(const std::string& name);
    void removeQueue(const std::string& name);
    void reject(const std::string& name, const std::string& reason = "");
    void accept(const std::string& name);
    // Stops the queue; `reason` becomes its printer-state-message.
    void disable(const std::string& name, const std::string& reason = "");
    void enable(const std::string& name);
    void setDefault(const std::string& name);
    // Cancels a job as an administrator would.
    void cancelJob(int id);

    // Every job the server knows (also finished ones), oldest first; `queue` limits the list.
    std::vector<ServerJob> jobs(const std::string& queue = "") const;
    std::optional<ServerJob> job(int id) const;
    // Waits until the job reaches one of the finished states (completed, canceled, aborted).
    std::optional<ServerJob> waitUntilFinished(int id,
                                               std::chrono::milliseconds timeout = 30s) const;

    // The server's error log, for a failing test's message.
    std::string errorLog() const;

  private:
    void writeConfig(const std::vector<std::string>& extraConfigLines) const;
    bool startServer();
    void run(const std::vector<std::string>& command) const;
    void stopAll();

    std::filesystem::path folder_;
    int port_ = 0;
    std::string server_;
    pid_t serverPid_ = -1;
    std::map<std::string, std::unique_ptr<PrintQueue>> queues_;
    bool hasDefault_ = false;
};

}  // namespace zorvik::testing
