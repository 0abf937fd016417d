// zorvik-bat: the batch interpreter; see batch_command_line.h for its command line. Exit status
// 0 when every line ran, 1 when a line failed or the batch file could not be read, 2 on a usage
// error.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "jobs/text_lines.h"
#include "platform/files.h"
#include "platform/key_wait.h"
#include "tools/batch/batch_command_line.h"
#include "tools/batch/batch_interpreter.h"
#include "tools/batch/batch_messages.h"
#include "tools/batch/batch_paths.h"

namespace {

using namespace zorvik::batch;

std::optional<std::string> readScript(const std::string& name) {
    std::optional<std::filesystem::path> path = batchFilePath(name);
    // A name that cannot be resolved and a file that cannot be read both give nullopt, and the
    // caller reports them alike.
    return path ? zorvik::platform::readWholeFile(*path) : std::nullopt;
}

int runScript(const BatchInvocation& invocation, std::ostream& output) {
    std::optional<std::string> script = readScript(invocation.script);
    if (!script) {
        output << cannotReadFile(invocation.script) << std::endl;
        return 1;
    }
    BatchInterpreter interpreter(output, zorvik::platform::waitForKeyOrLine);
    return interpreter.run(zorvik::splitLines(*script)) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    // "--help" works only as the sole argument; in any other position it is a script name or a
    // usage error.
    if (arguments.size() == 1 && arguments[0] == "--help") {
        std::cout << kBatchUsage;
        return 0;
    }
    std::optional<BatchInvocation> invocation = parseBatchArguments(arguments);
    if (!invocation) {
        // Usage errors go to standard error with exit status 2, even when output was to be
        // appended to a file.
        std::cerr << kBatchUsage;
        return 2;
    }
    if (!invocation->appendOutputTo)
        return runScript(*invocation, std::cout);
    std::optional<std::filesystem::path> outputPath = batchFilePath(*invocation->appendOutputTo);
    std::ofstream output;
    // A name that cannot be resolved leaves the stream closed, so the check below reports it like
    // a file that could not be opened.
    if (outputPath)
        output.open(*outputPath, std::ios::binary | std::ios::app);
    if (!output) {
        // The output file is unusable, so the error goes to standard error.
        std::cerr << cannotOpenOutput(*invocation->appendOutputTo) << std::endl;
        return 1;
    }
    return runScript(*invocation, output);
}
