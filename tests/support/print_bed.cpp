/*
 * Runs a private CUPS server for tests, with every file kept under a temporary folder. The
 * constructor writes the configuration and starts cupsd on a free loopback port, trying again with
 * a new port if the start fails. addQueue starts a label printer emulator for each queue, reads
 * the port it reports, and registers it with lpadmin. The admin helpers run CUPS command-line
 * tools against this server, and jobs() asks it for job states over IPP. Each PrintQueue reads the
 * job files its emulator writes. stopAll, which the destructor calls, stops every process and
 * deletes the folder.
 */
#include "tests/support/print_bed.h"

#include <arpa/inet.h>
#include <cups/cups.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <thread>

// The process environment is copied into children, minus the printer selection variables.
extern char** environ;

namespace zorvik::testing {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// The interval between polls for files, ports and job states; waitForExit polls at half this
// interval.
constexpr auto kPollInterval = 10ms;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The environment of this process for a program that must talk to `server`.
std::vector<std::string> environmentFor(const std::string& server) {
    // Drops CUPS_SERVER, PRINTER and LPDEST, so a child reaches only this bed's server and never
    // picks up an outside default destination.
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        std::string_view variable(*entry);
        if (variable.starts_with("CUPS_SERVER=") || variable.starts_with("PRINTER=") ||
            variable.starts_with("LPDEST=")) {
            continue;
        }
        environment.emplace_back(variable);
    }
    environment.push_back("CUPS_SERVER=" + server);
    return environment;
}

// The pointers point into strings, so the strings must outlive the result. The list ends in
// nullptr, as execve needs.
std::vector<char*> pointersTo(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& text : strings)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Starts a program with its output appended to `log`. The program is stopped with the test
// process even when that is killed (a test that runs out of time), so no server is left behind.
pid_t spawn(std::vector<std::string> command, std::vector<std::string> environment,
            const fs::path& log) {
    // Both arrays are built in the parent, so the child only opens files, duplicates descriptors
    // and calls execve.
    std::vector<char*> arguments = pointersTo(command);
    std::vector<char*> variables = pointersTo(environment);
    // The parent's pid is saved before fork so the child can detect a parent that died before
    // prctl took effect.
    pid_t parent = ::getpid();
    pid_t pid = ::fork();
    if (pid < 0)
        throw std::runtime_error("print bed: cannot start " + command[0]);
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent)
            ::_exit(127);
        int input = ::open("/dev/null", O_RDONLY);
        // Append mode lets several programs share one log. Standard output and error both go
        // there, and input comes from /dev/null.
        int output = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        ::dup2(input, 0);
        ::dup2(output, 1);
        ::dup2(output, 2);
        ::execve(arguments[0], arguments.data(), variables.data());
        ::_exit(127);
    }
    return pid;
}

// The exit status of `pid`, or nullopt when it still runs after `timeout`.
std::optional<int> waitForExit(pid_t pid, std::chrono::milliseconds timeout) {
    // Polls with WNOHANG until the deadline. A timeout of 0ms checks only once.
    auto deadline = Clock::now() + timeout;
    for (;;) {
        int status = 0;
        pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        if (done < 0)
            return 128;
        if (Clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(kPollInterval / 2);
    }
}

// A pid of -1 marks no process. Otherwise the process gets SIGTERM, up to 10 seconds to exit, and
// then SIGKILL with a blocking reap.
void stopProcess(pid_t pid) {
    if (pid <= 0)
        return;
    ::kill(pid, SIGTERM);
    if (waitForExit(pid, 10s))
        return;
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

// A loopback port that nothing listens on at this moment.
int freeLoopbackPort() {
    // Binding to port 0 lets the kernel choose a port, which getsockname reads back. The socket is
    // closed so cupsd can bind that port.
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        port = ntohs(address.sin_port);
    }
    ::close(fd);
    if (port == 0)
        throw std::runtime_error("print bed: no free loopback port");
    return port;
}

bool somethingListensOn(int port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    // The connect succeeds only once cupsd is listening on the port.
    bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return connected;
}

std::string jobStateName(int state) {
    switch (state) {
        case IPP_JSTATE_PENDING:
            return "pending";
        case IPP_JSTATE_HELD:
            return "held";
        case IPP_JSTATE_PROCESSING:
            return "processing";
        case IPP_JSTATE_STOPPED:
            return "stopped";
        case IPP_JSTATE_CANCELED:
            return "canceled";
        case IPP_JSTATE_ABORTED:
            return "aborted";
        case IPP_JSTATE_COMPLETED:
            return "completed";
        default:
            return "unknown";
    }
}

bool isFinished(const std::string& state) {
    return state == "completed" || state == "canceled" || state == "aborted";
}

void readJobAttribute(ipp_attribute_t* attribute, ServerJob& job) {
    std::string_view name = ippGetName(attribute);
    if (name == "job-id") {
        job.id = ippGetInteger(attribute, 0);
    } else if (name == "job-name") {
        job.name = ippGetString(attribute, 0, nullptr);
    } else if (name == "job-state") {
        job.state = jobStateName(ippGetInteger(attribute, 0));
    } else if (name == "job-printer-uri") {
        std::string uri = ippGetString(attribute, 0, nullptr);
        // The queue name is the last path segment of the printer URI.
        job.printer = uri.substr(uri.rfind('/') + 1);
    }
}

}  // namespace

// ---- PrintQueue ----

std::vector<std::string> PrintQueue::arrivedJobs() const {
    // Only job-*.bin files count. Sorting by path makes the order follow the file names.
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(outputFolder_)) {
        std::string name = entry.path().filename().string();
        if (name.starts_with("job-") && name.ends_with(".bin"))
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    std::vector<std::string> jobs;
    for (const fs::path& file : files)
        jobs.push_back(readFile(file));
    return jobs;
}

std::vector<std::string> PrintQueue::waitForJobs(std::size_t count,
                                                 std::chrono::milliseconds timeout) const {
    auto deadline = Clock::now() + timeout;
    for (;;) {
        std::vector<std::string> jobs = arrivedJobs();
        // At the deadline it returns whatever has arrived, which may be fewer than count.
        if (jobs.size() >= count || Clock::now() >= deadline)
            return jobs;
        std::this_thread::sleep_for(kPollInterval);
    }
}

// ---- PrintBed ----

PrintBed::PrintBed(std::vector<std::string> extraConfigLines) {
    // mkdtemp replaces the XXXXXX in place, so the pattern string becomes the folder path.
    std::string pattern = (fs::temp_directory_path() / "zorvik-printbed-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("print bed: cannot create a temporary folder");
    }
    folder_ = pattern;
    // The backends run as user lp and must reach the spool files.
    fs::permissions(folder_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
    // These subfolders match the paths that writeConfig gives to cupsd.
    for (const char* sub : {"etc/ppd", "spool/tmp", "cache", "state", "log", "out"}) {
        fs::create_directories(folder_ / sub);
    }
    constexpr int kAttempts = 5;  // another program may take the chosen port meanwhile
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // Each attempt picks a new port and rewrites the configuration to match it.
        port_ = freeLoopbackPort();
        server_ = "127.0.0.1:" + std::to_string(port_);
        writeConfig(extraConfigLines);
        if (startServer())
            return;
    }
    // The log is read before stopAll deletes the folder. Because a throwing constructor never runs
    // the destructor, stopAll is called here directly.
    std::string log = errorLog();
    stopAll();
    throw std::runtime_error("print bed: cupsd did not start:\n" + log);
}

PrintBed::~PrintBed() {
    stopAll();
}

void PrintBed::writeConfig(const std::vector<std::string>& extraConfigLines) const {
    const std::string dir = folder_.string();
    // Points every cupsd path at the temporary folder and runs backends as lp.
    std::ofstream(folder_ / "etc/cups-files.conf")
        << "ServerRoot " << dir << "/etc\n"
        << "RequestRoot " << dir << "/spool\n"
        << "TempDir " << dir << "/spool/tmp\n"
        << "CacheDir " << dir << "/cache\n"
        << "StateDir " << dir << "/state\n"
        << "AccessLog " << dir << "/log/access_log\n"
        << "ErrorLog " << dir << "/log/error_log\n"
        << "PageLog " << dir << "/log/page_log\n"
        << "Printcap " << dir << "/printcap\n"
        << "User lp\nGroup lp\nSystemGroup root\nFileDevice No\n";
    // Listens only on the chosen loopback address. PreserveJobHistory keeps finished jobs, so
    // jobs() can still report them. Extra lines go in before the Location and Policy blocks.
    std::ofstream config(folder_ / "etc/cupsd.conf");
    config << "Listen " << server_ << "\n"
           << "LogLevel info\nBrowsing No\nDefaultAuthType None\nWebInterface No\n"
           << "PreserveJobHistory Yes\n";
    for (const std::string& line : extraConfigLines)
        config << line << "\n";
    config << "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
           << "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n";
}

bool PrintBed::startServer() {
    // -f keeps cupsd in the foreground, so serverPid_ is the server itself and stopProcess can
    // stop it.
    serverPid_ = spawn({"/usr/sbin/cupsd", "-f", "-c", (folder_ / "etc/cupsd.conf").string(), "-s",
                        (folder_ / "etc/cups-files.conf").string()},
                       environmentFor(server_), folder_ / "log/cupsd.out");
    auto deadline = Clock::now() + 10s;
    while (Clock::now() < deadline) {
        // An exit means this attempt failed, and the constructor moves on to another port.
        if (waitForExit(serverPid_, 0ms)) {
            serverPid_ = -1;
            return false;
        }
        if (somethingListensOn(port_))
            return true;
        std::this_thread::sleep_for(kPollInterval);
    }
    // A server that never starts listening within 10 seconds is stopped, and the attempt counts as
    // failed.
    stopProcess(serverPid_);
    serverPid_ = -1;
    return false;
}

// Points this test process's own CUPS calls and tools at the bed, with no outside default printer.
void PrintBed::useAsServer() const {
    ::setenv("CUPS_SERVER", server_.c_str(), 1);
    ::unsetenv("PRINTER");
    ::unsetenv("LPDEST");
    cupsSetServer(server_.c_str());
}

void PrintBed::run(const std::vector<std::string>& command) const {
    fs::path log = folder_ / "log/commands.out";
    pid_t pid = spawn(command, environmentFor(server_), log);
    // A command gets 30 seconds; one still running after that is stopped.
    std::optional<int> status = waitForExit(pid, 30s);
    if (!status)
        stopProcess(pid);
    // An empty optional compares unequal to 0, so a timed-out command throws too. The message
    // includes the whole shared command log.
    if (status != 0) {
        std::string text;
        for (const std::string& part : command)
            text += part + " ";
        throw std::runtime_error("print bed: failed: " + text + "\n" + readFile(log));
    }
}

PrintQueue& PrintBed::addQueue(const std::string& name) {
    auto queue = std::make_unique<PrintQueue>();
    queue->name_ = name;
    queue->outputFolder_ = folder_ / "out" / name;
    fs::create_directories(queue->outputFolder_);
    fs::path portFile = folder_ / "out" / (name + ".port");
    queue->emulatorPid_ = spawn({ZORVIK_LABEL_PRINTER_EMULATOR, "--out",
                                 queue->outputFolder_.string(), "--port-file", portFile.string()},
                                environmentFor(server_), folder_ / "log/emulators.out");
    // The reference is taken before the move. The heap object stays put, so the reference stays
    // valid.
    PrintQueue& added = *queue;
    // The queue is stored before the wait, so stopAll stops the emulator even if this method
    // throws below.
    queues_[name] = std::move(queue);
    auto deadline = Clock::now() + 10s;
    while (!fs::exists(portFile) && Clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    // atoi gives 0 for a missing or empty port file, which is treated as a failed start.
    added.port_ = std::atoi(readFile(portFile).c_str());
    if (added.port_ == 0)
        throw std::runtime_error("print bed: the emulator did not start");
    run({"/usr/sbin/lpadmin", "-p", name, "-E", "-v",
         "socket://127.0.0.1:" + std::to_string(added.port_)});
    // The first queue added becomes the default.
    if (!hasDefault_)
        setDefault(name);
    return added;
}

PrintQueue& PrintBed::queue(const std::string& name) {
    auto found = queues_.find(name);
    if (found == queues_.end())
        throw std::runtime_error("print bed: no queue " + name);
    return *found->second;
}

void PrintBed::removeQueue(const std::string& name) {
    // The queue is removed from the server first. A name this bed never added then returns without
    // stopping anything.
    run({"/usr/sbin/lpadmin", "-x", name});
    auto found = queues_.find(name);
    if (found == queues_.end())
        return;
    stopProcess(found->second->emulatorPid_);
    queues_.erase(found);
}

void PrintBed::reject(const std::string& name, const std::string& reason) {
    // An empty reason leaves out the -r option.
    if (reason.empty()) {
        run({"/usr/sbin/cupsreject", name});
    } else {
        run({"/usr/sbin/cupsreject", "-r", reason, name});
    }
}

void PrintBed::accept(const std::string& name) {
    run({"/usr/sbin/cupsaccept", name});
}

void PrintBed::disable(const std::string& name, const std::string& reason) {
    if (reason.empty()) {
        run({"/usr/sbin/cupsdisable", name});
    } else {
        run({"/usr/sbin/cupsdisable", "-r", reason, name});
    }
}

void PrintBed::enable(const std::string& name) {
    run({"/usr/sbin/cupsenable", name});
}

void PrintBed::setDefault(const std::string& name) {
    run({"/usr/sbin/lpadmin", "-d", name});
    hasDefault_ = true;
}

void PrintBed::cancelJob(int id) {
    run({"/usr/bin/cancel", std::to_string(id)});
}

std::vector<ServerJob> PrintBed::jobs(const std::string& queue) const {
    http_t* http = httpConnect2("127.0.0.1", port_, nullptr, AF_INET, HTTP_ENCRYPTION_IF_REQUESTED,
                                1, 10000, nullptr);
    if (http == nullptr)
        throw std::runtime_error("print bed: cannot reach " + server_);
    // An empty queue name asks the server root for every queue's jobs.
    std::string uri = "ipp://" + server_ + (queue.empty() ? "/" : "/printers/" + queue);
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOBS);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.c_str());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "all");
    static const char* const kAttributes[] = {"job-id", "job-name", "job-state", "job-printer-uri"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 4, nullptr,
                  kAttributes);
    ipp_t* response = cupsDoRequest(http, request, "/");
    std::vector<ServerJob> result;
    ServerJob current;
    for (ipp_attribute_t* attribute = ippFirstAttribute(response); attribute != nullptr;
         attribute = ippNextAttribute(response)) {
        // Attributes come grouped by job. A non-job group or a nameless separator closes the
        // current job, which is kept only if it has an id.
        if (ippGetGroupTag(attribute) != IPP_TAG_JOB || ippGetName(attribute) == nullptr) {
            if (current.id != 0)
                result.push_back(current);
            current = ServerJob{};
            continue;
        }
        readJobAttribute(attribute, current);
    }
    // The last job has no separator after it, so it is added here.
    if (current.id != 0)
        result.push_back(current);
    ippDelete(response);
    httpClose(http);
    // Jobs are sorted by id, because the server's reply order is not relied on.
    std::sort(result.begin(), result.end(),
              [](const ServerJob& a, const ServerJob& b) { return a.id < b.id; });
    return result;
}

std::optional<ServerJob> PrintBed::job(int id) const {
    // Each lookup fetches the full job list from the server.
    for (const ServerJob& known : jobs()) {
        if (known.id == id)
            return known;
    }
    return std::nullopt;
}

std::optional<ServerJob> PrintBed::waitUntilFinished(int id,
                                                     std::chrono::milliseconds timeout) const {
    auto deadline = Clock::now() + timeout;
    for (;;) {
        std::optional<ServerJob> found = job(id);
        // Returns the last state seen, which at the deadline may be unfinished or nullopt.
        if ((found && isFinished(found->state)) || Clock::now() >= deadline)
            return found;
        std::this_thread::sleep_for(kPollInterval);
    }
}

std::string PrintBed::errorLog() const {
    return readFile(folder_ / "log/error_log");
}

void PrintBed::stopAll() {
    stopProcess(serverPid_);
    // Resetting the pids to -1 makes a second stopAll skip processes that were already stopped.
    serverPid_ = -1;
    for (auto& [name, queue] : queues_) {
        stopProcess(queue->emulatorPid_);
        queue->emulatorPid_ = -1;
    }
    std::error_code ignored;
    // Setting ZORVIK_KEEP_PRINTBED keeps the folder for inspection. Removal errors are ignored.
    if (std::getenv("ZORVIK_KEEP_PRINTBED") == nullptr)
        fs::remove_all(folder_, ignored);
}

}  // namespace zorvik::testing
