// zorvik printers against a private print server.
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/support/print_bed.h"

namespace zorvik {
namespace {

using testing::PrintBed;

struct CommandResult {
    std::string output;
    int exitCode = -1;
};

// Runs the built program through the shell and collects its standard output; exitCode stays -1 if
// the pipe cannot be opened or the program did not exit normally.
CommandResult runZorvik(const std::string& arguments) {
    CommandResult result;
    FILE* pipe = ::popen((std::string(ZORVIK_PROGRAM) + " " + arguments).c_str(), "r");
    if (pipe == nullptr)
        return result;
    char buffer[4096];
    std::size_t count;
    // fread is repeated until it returns 0, so output of any length is gathered in 4096-byte
    // pieces.
    while ((count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        result.output.append(buffer, count);
    int status = ::pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Expected output is one line per queue in name order: name, a tab, the state, and on the default
// queue a third field "default".
TEST(PrintersCommandTest, OneLinePerDestinationWithStateAndDefault) {
    PrintBed bed;
    bed.addQueue("zebra");
    bed.addQueue("datamax");
    bed.addQueue("sato");
    bed.setDefault("sato");
    bed.disable("zebra");
    bed.useAsServer();
    CommandResult result = runZorvik("printers");
    EXPECT_EQ(result.exitCode, 0);
    // A stopped queue shows the server's reason: "Paused" when it was given none.
    EXPECT_EQ(result.output, "datamax\tidle\nsato\tidle\tdefault\nzebra\tstopped: Paused\n");
}

TEST(PrintersCommandTest, NoDestinationPrintsNothing) {
    PrintBed bed;
    bed.useAsServer();
    CommandResult result = runZorvik("printers");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.output, "");
    // An extra argument must end with exit code 2; popen runs the command through the shell, so
    // 2>/dev/null hides its message.
    EXPECT_EQ(runZorvik("printers extra 2>/dev/null").exitCode, 2);
}

}  // namespace
}  // namespace zorvik
