#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik::platform {

// This process's number.
int currentProcessId();

// Whether the process `pid` still runs (one that has ended but was not waited for does not).
bool processIsRunning(int pid);

enum class ProcessOutput {
    Inherited,       // the program writes where this process writes
    Captured,        // its standard output and error go through one pipe into output()
    TerminalWindow,  // it runs in a terminal window of its own when one is available (see
                     // terminalWindowCommand), else as Inherited. The wait and the exit status
                     // are then the terminal program's: one that hands its windows to a server
                     // ends at once.
};

struct ProcessOptions {
    ProcessOutput output = ProcessOutput::Inherited;
    // Standard input from writeInput(); otherwise the caller's, or /dev/null with Captured.
    bool inputPipe = false;
    std::filesystem::path workingFolder;  // empty: the caller's

    // Output captured, the rest as by default.
    static ProcessOptions captured() {
        return ProcessOptions().withOutput(ProcessOutput::Captured);
    }

    ProcessOptions& withOutput(ProcessOutput how) {
        output = how;
        return *this;
    }
    ProcessOptions& withInputPipe() {
        inputPipe = true;
        return *this;
    }
    ProcessOptions& inFolder(std::filesystem::path folder) {
        workingFolder = std::move(folder);
        return *this;
    }
};

// A program started with an argument list, never through a shell: every argument reaches it as
// it is. It gets the caller's environment. Captured output is read while the program runs, so
// no amount of output can hold it up.
class ChildProcess {
  public:
    ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                 const ProcessOptions& options);
    // Lets go of the program without waiting for it or stopping it.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid_ > 0; }
    int processId() const { return pid_; }
    // Waits up to `step` for the program to end, collecting its output meanwhile; true once it
    // has ended (at once when it never started).
    bool waitStep(std::chrono::milliseconds step);
    bool ended() const { return ended_; }
    // The exit code; 128 + the signal's number when a signal ended it; -1 until it has ended.
    int exitStatus() const { return exitStatus_; }
    // What it has written so far (Captured only), complete and in order once it has ended.
    const std::string& output() const { return output_; }

    // Ends the program at once (SIGKILL) and waits for its end.
    void stop();

    // Writes to the program's standard input (inputPipe only); false when it takes no more.
    bool writeInput(std::string_view bytes);
    // Ends its standard input.
    void closeInput();

  private:
    void collectOutput();
    bool reap();

    int pid_ = -1;
    int pidFd_ = -1;
    int outputFd_ = -1;
    int inputFd_ = -1;
    bool ended_ = false;
    int exitStatus_ = -1;
    std::string output_;
};

inline constexpr std::chrono::milliseconds kProcessWaitStep{100};

struct ProcessResult {
    bool started = false;
    bool ended = false;  // false when the caller stopped waiting first
    int exitStatus = -1;
    std::string output;  // Captured only
};

// Called between the steps of a wait, for example to handle the window's events; returning false
// stops the wait (the program goes on running).
using BetweenWaitSteps = std::function<bool()>;

// Starts `program` with `arguments` and waits for its end in steps of `step`, calling
// `betweenSteps` after each step that it is still running.
ProcessResult runProcess(const std::filesystem::path& program,
                         const std::vector<std::string>& arguments,
                         const ProcessOptions& options = {},
                         const BetweenWaitSteps& betweenSteps = {},
                         std::chrono::milliseconds step = kProcessWaitStep);

}  // namespace zorvik::platform
