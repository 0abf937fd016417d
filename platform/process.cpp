/*
 * Starts programs with posix_spawnp and waits for them in bounded steps. ChildProcess's
 * constructor builds a SpawnSetup (empty signal mask, every signal reset to default, descriptors
 * from 3 up closed, an optional pipe and socket pair wired to the child's standard streams),
 * spawns, then keeps only its own ends. waitStep polls the output pipe and a pidfd, reaping with
 * waitpid and draining output until the child has ended; stop and runProcess loop on it.
 * processIsRunning and currentProcessId answer about processes in general.
 */
#include "platform/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <optional>

#include "platform/terminal_window.h"

extern char** environ;

namespace zorvik::platform {

int currentProcessId() {
    return static_cast<int>(::getpid());
}

bool processIsRunning(int pid) {
    // Signal 0 only probes; EPERM means the process exists under another owner, so it still counts
    // as present.
    if (pid <= 0 || (::kill(pid, 0) != 0 && errno != EPERM))
        return false;
    // A process that has ended but was not yet waited for is no longer running.
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return true;
    // The state letter follows the last ')' and a space, because the command name in parentheses
    // may itself hold ')' or spaces; Z and X are the dead states.
    std::size_t nameEnd = line.rfind(')');
    return nameEnd == std::string::npos || nameEnd + 2 >= line.size() ||
           (line[nameEnd + 2] != 'Z' && line[nameEnd + 2] != 'X');
}

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::size_t kReadChunk = 64 * 1024;

void closeDescriptor(int& fd) {
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// A descriptor that becomes readable when the process ends; -1 where the kernel offers none, and
// the wait then notices the end at the close of its output or of its step.
int processEndDescriptor(int pid) {
#ifdef SYS_pidfd_open
    // The call can still return -1 at run time; waitStep then watches only the output pipe.
    return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
#else
    (void)pid;
    return -1;
#endif
}

// The file actions and attributes of one start, released with it.
class SpawnSetup {
  public:
    SpawnSetup() {
        ::posix_spawn_file_actions_init(&actions_);
        ::posix_spawnattr_init(&attributes_);
        // An empty mask and default handlers for every signal, so the child does not inherit this
        // process's blocked or ignored signals.
        sigset_t signals;
        ::sigemptyset(&signals);
        ::posix_spawnattr_setsigmask(&attributes_, &signals);
        ::sigfillset(&signals);
        ::posix_spawnattr_setsigdefault(&attributes_, &signals);
        ::posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }
    ~SpawnSetup() {
        ::posix_spawn_file_actions_destroy(&actions_);
        ::posix_spawnattr_destroy(&attributes_);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    void redirect(int fd, int target) { ::posix_spawn_file_actions_adddup2(&actions_, fd, target); }
    void inputFromNullDevice() {
        ::posix_spawn_file_actions_addopen(&actions_, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    }
    // Nothing beyond standard input, output and error is passed on.
    void closeOtherDescriptors() { ::posix_spawn_file_actions_addclosefrom_np(&actions_, 3); }
    void changeFolder(const std::filesystem::path& folder) {
        ::posix_spawn_file_actions_addchdir_np(&actions_, folder.c_str());
    }
    int spawn(const std::vector<std::string>& command) {
        std::vector<char*> argv;
        for (const std::string& word : command)
            argv.push_back(const_cast<char*>(word.c_str()));
        argv.push_back(nullptr);
        pid_t pid = -1;
        if (::posix_spawnp(&pid, argv[0], &actions_, &attributes_, argv.data(), environ) != 0)
            return -1;
        return pid;
    }

  private:
    posix_spawn_file_actions_t actions_;
    posix_spawnattr_t attributes_;
};

std::vector<std::string> commandLine(const std::filesystem::path& program,
                                     const std::vector<std::string>& arguments,
                                     ProcessOutput output) {
    if (output == ProcessOutput::TerminalWindow) {
        if (std::optional<std::vector<std::string>> command =
                terminalWindowCommand(program, arguments)) {
            return *command;
        }
    }
    std::vector<std::string> command = {program.string()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}

}  // namespace

ChildProcess::ChildProcess(const std::filesystem::path& program,
                           const std::vector<std::string>& arguments,
                           const ProcessOptions& options) {
    SpawnSetup setup;
    int outputPipe[2] = {-1, -1};
    int inputPair[2] = {-1, -1};
    if (options.output == ProcessOutput::Captured) {
        if (::pipe2(outputPipe, O_CLOEXEC) != 0)
            return;
        setup.redirect(outputPipe[1], STDOUT_FILENO);
        // Output and error share the one write end, so their bytes interleave in the order
        // written.
        setup.redirect(outputPipe[1], STDERR_FILENO);
        if (!options.inputPipe)
            setup.inputFromNullDevice();
    }
    if (options.inputPipe) {
        // A socket pair rather than a pipe, so writeInput can send with MSG_NOSIGNAL and get an
        // error instead of SIGPIPE when the child stops reading.
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, inputPair) != 0) {
            closeDescriptor(outputPipe[0]);
            closeDescriptor(outputPipe[1]);
            return;
        }
        setup.redirect(inputPair[1], STDIN_FILENO);
    }
    setup.closeOtherDescriptors();
    if (!options.workingFolder.empty())
        setup.changeFolder(options.workingFolder);
    pid_ = setup.spawn(commandLine(program, arguments, options.output));
    // The parent's copies of the child's ends are closed so that end of file on the output pipe
    // comes once the child side has closed it.
    closeDescriptor(outputPipe[1]);
    closeDescriptor(inputPair[1]);
    outputFd_ = outputPipe[0];
    inputFd_ = inputPair[0];
    if (outputFd_ >= 0)
        ::fcntl(outputFd_, F_SETFL, ::fcntl(outputFd_, F_GETFL) | O_NONBLOCK);
    // A failed spawn counts as ended at once, leaving exitStatus at -1.
    if (pid_ > 0)
        pidFd_ = processEndDescriptor(pid_);
    else
        ended_ = true;
}

ChildProcess::~ChildProcess() {
    closeDescriptor(pidFd_);
    closeDescriptor(outputFd_);
    closeDescriptor(inputFd_);
}

bool ChildProcess::waitStep(std::chrono::milliseconds step) {
    if (!started())
        return true;
    Clock::time_point deadline = Clock::now() + step;
    while (!ended_) {
        if (reap())
            break;
        // Rounded up so that a fraction of a millisecond left still polls rather than ending the
        // step early.
        auto remaining =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (remaining <= 0)
            return false;
        pollfd watched[2];
        nfds_t count = 0;
        if (outputFd_ >= 0)
            watched[count++] = {outputFd_, POLLIN, 0};
        if (pidFd_ >= 0)
            watched[count++] = {pidFd_, POLLIN, 0};
        // With neither descriptor open, count is 0 and poll simply sleeps out the rest of the step
        // before waitpid is tried again.
        if (::poll(watched, count, static_cast<int>(remaining)) > 0)
            collectOutput();
    }
    // Everything the program wrote before it ended is in the pipe now.
    collectOutput();
    closeDescriptor(outputFd_);
    closeDescriptor(pidFd_);
    return true;
}

void ChildProcess::collectOutput() {
    char buffer[kReadChunk];
    while (outputFd_ >= 0) {
        ssize_t count = ::read(outputFd_, buffer, sizeof buffer);
        if (count > 0) {
            output_.append(buffer, static_cast<std::size_t>(count));
        } else if (count == 0) {
            closeDescriptor(outputFd_);
        } else if (errno != EINTR) {
            // EAGAIN means the pipe is empty for now and stays open; any other error gives up on
            // the output.
            if (errno != EAGAIN)
                closeDescriptor(outputFd_);
            return;
        }
    }
}

void ChildProcess::stop() {
    if (!started() || ended_)
        return;
    ::kill(pid_, SIGKILL);
    // Loops in steps until waitpid reports the killed process.
    while (!waitStep(kProcessWaitStep)) {
    }
}

bool ChildProcess::reap() {
    int status = 0;
    pid_t result;
    do {
        result = ::waitpid(pid_, &status, WNOHANG);
    } while (result < 0 && errno == EINTR);
    if (result != pid_)
        return false;
    ended_ = true;
    // Example: exit(3) gives 3; death by SIGKILL, signal 9, gives 137.
    exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return true;
}

bool ChildProcess::writeInput(std::string_view bytes) {
    // send may take only part of the bytes; the loop sends the rest.
    while (inputFd_ >= 0 && !bytes.empty()) {
        ssize_t sent = ::send(inputFd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return inputFd_ >= 0;
}

void ChildProcess::closeInput() {
    closeDescriptor(inputFd_);
}

ProcessResult runProcess(const std::filesystem::path& program,
                         const std::vector<std::string>& arguments, const ProcessOptions& options,
                         const BetweenWaitSteps& betweenSteps, std::chrono::milliseconds step) {
    ChildProcess child(program, arguments, options);
    ProcessResult result;
    result.started = child.started();
    // betweenSteps runs only after a step that ended with the child still running; returning false
    // leaves it running and result.ended false.
    while (result.started && !child.waitStep(step)) {
        if (betweenSteps && !betweenSteps())
            break;
    }
    result.ended = result.started && child.ended();
    result.exitStatus = child.exitStatus();
    result.output = child.output();
    return result;
}

}  // namespace zorvik::platform
