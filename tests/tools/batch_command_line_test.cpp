/*
 * Tests parseBatchArguments, which takes a script name with an optional leading "/C" and an
 * optional append target given as ">> FILE" or ">>FILE". Malformed argument lists yield no
 * invocation. Also checks that interpreterArguments splits both system start strings into lists
 * that parseBatchArguments accepts.
 */
#include "tools/batch/batch_command_line.h"

#include <gtest/gtest.h>

#include "orders/work_file_names.h"
#include "tools/batch_script.h"

namespace zorvik::batch {
namespace {

TEST(BatchCommandLineTest, ReadsScriptAndOutputFile) {
    struct Case {
        std::vector<std::string> arguments;
        const char* script;
        const char* output;  // nullptr: standard output
    } cases[] = {
        {{"C:\\Zorvik\\TotFiles.bat"}, "C:\\Zorvik\\TotFiles.bat", nullptr},
        {{"/C", "run.bat"}, "run.bat", nullptr},
        {{"run.bat", ">>", "log.txt"}, "run.bat", "log.txt"},
        {{"run.bat", ">>log.txt"}, "run.bat", "log.txt"},
    };
    for (const Case& c : cases) {
        std::optional<BatchInvocation> invocation = parseBatchArguments(c.arguments);
        ASSERT_TRUE(invocation) << c.script;
        EXPECT_EQ(invocation->script, c.script);
        EXPECT_EQ(invocation->appendOutputTo,
                  c.output ? std::optional<std::string>(c.output) : std::nullopt);
    }
    // Refused: no arguments, "/c" with no script, an empty name, ">>" with no file, a second
    // script, ">>" before any script, and a word after the target.
    for (std::vector<std::string> wrong :
         std::vector<std::vector<std::string>>{{},
                                               {"/c"},
                                               {""},
                                               {"run.bat", ">>"},
                                               {"run.bat", "other.bat"},
                                               {">>", "log.txt"},
                                               {"run.bat", ">>", "log.txt", "more"}}) {
        EXPECT_FALSE(parseBatchArguments(wrong)) << ::testing::PrintToString(wrong);
    }
}

TEST(BatchCommandLineTest, TakesTheSystemsStartStrings) {
    // The serial start string splits into four arguments, including the append target
    // resbatzvk.txt.
    EXPECT_EQ(interpreterArguments(kSerialPortParameters),
              (std::vector<std::string>{"/c", "C:\\ZvkBat.bat", ">>", "resbatzvk.txt"}));
    for (std::string_view start : {kSerialPortParameters, kPortBatchStart})
        EXPECT_TRUE(parseBatchArguments(interpreterArguments(start))) << start;
}

}  // namespace
}  // namespace zorvik::batch
