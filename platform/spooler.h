#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorvik::platform {

enum class PrinterState { Idle, Printing, Stopped };

// One destination of the print server, as it stands when asked.
struct PrinterInfo {
    std::string name;
    PrinterState state = PrinterState::Idle;
    bool acceptingJobs = true;
    bool isDefault = false;
    std::string stateMessage;  // the server's own words, e.g. why the device is unreachable
};

// Where a job submitted to the spooler stands.
enum class JobState { Pending, Held, Processing, Stopped, Canceled, Aborted, Completed };

struct JobStatus {
    int id = 0;
    JobState state = JobState::Pending;
    std::string name;         // the job's name as the server keeps it (UTF-8)
    long long createdAt = 0;  // seconds since the epoch
};

// Where one job stands, and whether the server holds all of it.
struct JobFacts {
    JobState state = JobState::Pending;
    int documents = 0;  // documents received whole; a raw job of ours has one once it is complete

    // The job will print, or has: the server holds its whole document and has not stopped it.
    bool complete() const {
        return state == JobState::Completed ||
               (documents > 0 && state != JobState::Canceled && state != JobState::Aborted &&
                state != JobState::Held);
    }
    bool ended() const {
        return state == JobState::Completed || state == JobState::Canceled ||
               state == JobState::Aborted;
    }
};

// Why the spooler refused a step, in its own words.
struct SpoolerRefusal {
    std::string reason;
    bool queueFull = false;  // the queue holds all the jobs it may: the same step may work later
    bool serverUnreachable = false;  // no print server answered: nothing was asked of a queue
    // The connection was lost after the whole job had gone out, before the server's answer: the
    // server may have taken the job and print it.
    bool mayPrint = false;

    void clear() { *this = SpoolerRefusal{}; }
};

// An open printer. Each step mirrors one step of a raw spooler job: start a document under a
// title, start its page, write bytes, end the page, end the document. Every step returns
// whether the spooler took it; a refused step leaves its reason in lastRefusal().
class PrinterConnection {
  public:
    virtual ~PrinterConnection() = default;

    virtual bool startDocument(const std::string& titleUtf8) = 0;
    virtual bool startPage() = 0;
    // The number of bytes taken: all of them, or 0 when the spooler refused them.
    virtual std::size_t write(const char* data, std::size_t size) = 0;
    virtual bool endPage() = 0;
    virtual bool endDocument() = 0;
    // Cancels the started document, so that nothing of it prints.
    virtual bool abortDocument() = 0;
    virtual bool close() = 0;

    virtual const SpoolerRefusal& lastRefusal() const = 0;
    // The spooler's number for the job of this connection, once it has one; 0 before.
    virtual int jobId() const { return 0; }
};

// The print spooler of the workstation.
class Spooler {
  public:
    virtual ~Spooler() = default;

    // The destinations, read afresh on every call; none when the server does not answer (see
    // serverProblem).
    virtual std::vector<PrinterInfo> printers() = 0;
    // Why the last call could not reach the print server; nullptr when it did.
    virtual const SpoolerRefusal* serverProblem() const { return nullptr; }
    // The server, as HOST:PORT or a socket's path; "" when it cannot tell.
    virtual std::string serverAddress() const { return ""; }
    // The default destination's name; "" when there is none.
    virtual std::string defaultPrinterName() = 0;
    // Whether the server has a destination of exactly this name; false also when the server does
    // not answer (see serverProblem). Cheaper than reading all of them where the name is known.
    virtual bool hasPrinterNamed(const std::string& name) {
        for (const PrinterInfo& printer : printers()) {
            if (printer.name == name)
                return true;
        }
        return false;
    }
    // The jobs that the spooler knows on `printer`, finished ones included; none when the server
    // does not answer (see serverProblem).
    virtual std::vector<JobStatus> jobs(const std::string& printer) {
        (void)printer;
        return {};
    }
    // Where one job stands, asked of it alone (a long list of jobs may be cut short by the
    // server); nullopt when the server no longer knows it or does not answer (see
    // serverProblem).
    virtual std::optional<JobState> jobState(const std::string& printer, int id) {
        (void)printer;
        (void)id;
        return std::nullopt;
    }
    // Where one job stands and how much of it the server holds; nullopt when the server no longer
    // knows it or does not answer (see serverProblem).
    virtual std::optional<JobFacts> jobFacts(const std::string& printer, int id) {
        std::optional<JobState> state = jobState(printer, id);
        if (!state)
            return std::nullopt;
        return JobFacts{*state, *state == JobState::Completed ? 1 : 0};
    }
    // The name that the server gives a job titled `titleUtf8`.
    virtual std::string jobNameFor(const std::string& titleUtf8) const { return titleUtf8; }
    // Cancels a job that has not finished; false when the spooler would not.
    virtual bool cancelJob(const std::string& printer, int id) {
        (void)printer;
        (void)id;
        return false;
    }

    // Opens a printer by name; nullptr when the spooler refuses, with the reason in `refusal`.
    virtual std::unique_ptr<PrinterConnection> openPrinter(const std::string& name,
                                                           SpoolerRefusal& refusal) = 0;
};

// Makes a spooler for the calling thread (libcups keeps its state per thread).
using SpoolerFactory = std::function<std::unique_ptr<Spooler>()>;

}  // namespace zorvik::platform
