/*
 * Exercises runProcess and ChildProcess. It checks that captured output comes back whole from
 * empty to 100000 bytes, that arguments reach the program as an argv with no shell, and that no
 * descriptors beyond the standard three are inherited. It also checks exit statuses, with death by
 * a signal reported as 128 plus the signal, and waiting in steps while input is fed through a
 * pipe. A caller callback can stop the wait, and a terminal window is used only when a display is
 * set.
 */
#include "platform/process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "tests/support/scoped_environment.h"
#include "tests/support/temp_folder.h"

namespace zorvik::platform {
namespace {

using namespace std::chrono_literals;

// Letters A to Z whose step shifts every 26 bytes, so a dropped or repeated chunk changes the
// text: i=0 gives 'A', i=1 gives 'H', and i=26 gives (182+1)%26 = 1, 'B'.
std::string pattern(std::size_t size) {
    std::string bytes;
    for (std::size_t i = 0; i < size; ++i)
        bytes += static_cast<char>('A' + (i * 7 + i / 26) % 26);
    return bytes;
}

TEST(ProcessTest, CapturedOutputComesBackWholeWhateverItsSize) {
    testing::TempFolder folder;
    std::string bytes = pattern(100000);
    auto file = folder.write("pattern.txt", bytes);
    // Size 0 checks empty output, and 100000 checks the whole file.
    for (std::size_t size : {std::size_t{0}, std::size_t{2000}, std::size_t{100000}}) {
        ProcessResult result = runProcess("head", {"-c", std::to_string(size), file.string()},
                                          ProcessOptions::captured());
        EXPECT_TRUE(result.ended) << size;
        EXPECT_EQ(result.exitStatus, 0) << size;
        EXPECT_EQ(result.output, bytes.substr(0, size)) << size;
    }
}

TEST(ProcessTest, ArgumentsArriveWholeAndAreNeverRunByAShell) {
    testing::TempFolder folder;
    // Each shell operator here would create "ran" if a shell read the argument.
    const std::string argument = "a b; touch ran & touch ran | $(touch ran) `touch ran` > ran";
    ProcessResult result = runProcess("printf", {"[%s]\\n", argument, "second"},
                                      ProcessOptions::captured().inFolder(folder.path()));
    EXPECT_EQ(result.output, "[" + argument + "]\n[second]\n");
    // No "ran" file means that no shell ran.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "ran"));
}

TEST(ProcessTest, PassesOnNoDescriptorBeyondTheStandardOnes) {
    // Opened without O_CLOEXEC, so only the launch code can keep it from reaching the child.
    int inheritable = ::open("/dev/null", O_RDONLY);
    // Descriptors 0 to 2 are taken by the standard streams, so a new one is 3 or more.
    ASSERT_GE(inheritable, 3);
    std::string check = "test -e /proc/self/fd/" + std::to_string(inheritable);
    // test exits with 1 when the descriptor's entry in /proc/self/fd is missing in the child, that
    // is, when it was not passed on.
    EXPECT_EQ(runProcess("sh", {"-c", check}).exitStatus, 1);
    ::close(inheritable);
}

TEST(ProcessTest, ReportsHowTheProgramEnded) {
    // "kill -9 $$" makes sh kill itself with SIGKILL, which is reported as 128 + 9 = 137; the
    // second case shows stderr captured together with stdout.
    struct Case {
        const char* script;
        int exitStatus;
        const char* output;
    } cases[] = {
        {"exit 3", 3, ""},
        {"echo out; echo err >&2; exit 0", 0, "out\nerr\n"},
        {"kill -9 $$", 128 + 9, ""},
    };
    for (const Case& c : cases) {
        ProcessResult result = runProcess("sh", {"-c", c.script}, ProcessOptions::captured());
        EXPECT_TRUE(result.started && result.ended) << c.script;
        EXPECT_EQ(result.exitStatus, c.exitStatus) << c.script;
        EXPECT_EQ(result.output, c.output) << c.script;
    }
    // A program that cannot be started reports neither started nor ended.
    ProcessResult missing = runProcess("/nonexistent/program", {});
    EXPECT_FALSE(missing.started);
    EXPECT_FALSE(missing.ended);
}

TEST(ProcessTest, WaitsInStepsWhileTheProgramRunsAndTakesInput) {
    ChildProcess child("cat", {}, ProcessOptions::captured().withInputPipe());
    ASSERT_TRUE(child.started());
    EXPECT_FALSE(child.waitStep(1ms));  // cat cannot end before its input does
    ASSERT_TRUE(child.writeInput("ping\n"));
    // Closing the input gives cat end of file, so it can exit.
    child.closeInput();
    // The loop waits at most 600 steps of kProcessWaitStep and stops at the first step that sees
    // the end.
    for (int step = 0; step < 600 && !child.waitStep(kProcessWaitStep); ++step) {
    }
    ASSERT_TRUE(child.ended());
    EXPECT_EQ(child.exitStatus(), 0);
    EXPECT_EQ(child.output(), "ping\n");
}

TEST(ProcessTest, CallerMayStopWaitingBetweenSteps) {
    int calls = 0;
    // The callback returns true on its first call and false on its second, so the wait stops after
    // two calls while cat still waits on its open input.
    ProcessResult result = runProcess("cat", {}, ProcessOptions::captured().withInputPipe(),
                                      [&] { return ++calls < 2; });
    EXPECT_TRUE(result.started);
    EXPECT_FALSE(result.ended);
    EXPECT_EQ(calls, 2);
}

TEST(ProcessTest, TerminalWindowWhenThereIsOneElseDirect) {
    testing::TempFolder folder;
    // The fake terminal writes its arguments to terminal.args beside itself, drops the first one
    // (the "-e"), and runs the rest.
    auto terminal =
        folder.write("terminal", "#!/bin/sh\necho \"$@\" > \"$0.args\"\nshift\nexec \"$@\"\n");
    ::chmod(terminal.c_str(), 0755);
    std::filesystem::path marker = folder.path() / "marker";
    for (bool desktop : {true, false}) {
        testing::ScopedEnvironment environment;
        environment.set("TERMINAL", terminal.string());
        // WAYLAND_DISPLAY is unset so that DISPLAY alone decides.
        environment.unset("WAYLAND_DISPLAY");
        if (desktop)
            environment.set("DISPLAY", ":0");
        else
            environment.unset("DISPLAY");
        std::filesystem::remove(marker);
        std::filesystem::remove(folder.path() / "terminal.args");
        ProcessResult result =
            runProcess("/usr/bin/touch", {marker.string()},
                       ProcessOptions().withOutput(ProcessOutput::TerminalWindow));
        EXPECT_EQ(result.exitStatus, 0);
        EXPECT_TRUE(std::filesystem::exists(marker)) << desktop;
        // With a display the program runs through TERMINAL with "-e"; without one it runs directly
        // and no args file is written, so the read is empty.
        EXPECT_EQ(folder.read("terminal.args"),
                  desktop ? "-e /usr/bin/touch " + marker.string() + "\n" : "");
    }
}

}  // namespace
}  // namespace zorvik::platform
