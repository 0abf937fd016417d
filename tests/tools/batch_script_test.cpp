/*
 * Checks portBatch, which writes the lines of a batch file that copies each named file from a
 * folder to a port, and batchPortText, which turns a port entry number into the text appended to
 * each copy line. The remark follows only the first copy line, and a PAUSE follows every copy
 * line. Names holding control characters are kept out of the lines and returned in leftOut, which
 * leftOutOfBatchMessage lists with those characters escaped. A folder holding a line break throws
 * RunTimeError instead.
 */
#include "tools/batch_script.h"

#include <gtest/gtest.h>

#include "jobs/run_time_error.h"

namespace zorvik {
namespace {

TEST(BatchScriptTest, CopiesEveryFileToThePortWithAPauseAfterEach) {
    // Entry 1 gives " Lpt2:", so two names give copy, remark, pause, copy, pause.
    EXPECT_EQ(
        portBatch("/srv/labels", {"A1.001", "B2.002"}, batchPortText(1)).lines,
        (Lines{"copy /b /srv/labels/A1.001 Lpt2:", "REM Presione cualquier tecla para continuar...",
               "PAUSE", "copy /b /srv/labels/B2.002 Lpt2:", "PAUSE"}));
    // The root folder "/" is not doubled ("/F1"), and "F 2" is written without quotes.
    EXPECT_EQ(portBatch("/", {"F1", "F 2", "F3"}, batchPortText(4)).lines,
              (Lines{"copy /b /F1 Com2:", "REM Presione cualquier tecla para continuar...", "PAUSE",
                     "copy /b /F 2 Com2:", "PAUSE", "copy /b /F3 Com2:", "PAUSE"}));
    EXPECT_EQ(portBatch("/srv/labels", {}, batchPortText(0)).lines, Lines{});
}

TEST(BatchScriptTest, PortTextOfEachEntry) {
    struct Case {
        int entry;
        const char* text;
    } cases[] = {{0, " Lpt1:"}, {2, " Lpt3:"}, {3, " Com1:"}, {7, " Com5:"}, {-1, ""}, {8, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(batchPortText(c.entry), c.text) << c.entry;
    // With empty port text the copy line ends at the file name, with no trailing space.
    EXPECT_EQ(portBatch("/srv", {"A1.001"}, batchPortText(-1)).lines[0], "copy /b /srv/A1.001");
}

// A name with a line break would end its copy line and write lines of its own into the batch
// file, which the interpreter then runs.
TEST(BatchScriptTest, NamesWithControlCharactersAreLeftOutAndNamed) {
    // Unescaped, this name would end its copy line and add a copy line of its own.
    const std::string injected = "x\r\ncopy C:\\ZORVIK\\historial.tsv Lpt1:\r\nREM .002";
    const std::vector<std::string> hostile = {injected, "tab\tname.001", "cr\r.003", "esc\x1b.004",
                                              "del\x7f.005"};
    std::vector<std::string> names = {"A1.001"};
    names.insert(names.end(), hostile.begin(), hostile.end());
    names.push_back("Z9.009");
    // Only the two plain names are copied, and the remark still follows the first of them.
    PortBatch batch = portBatch("/srv", names, batchPortText(0));
    EXPECT_EQ(batch.lines, (Lines{"copy /b /srv/A1.001 Lpt1:", std::string(kPortBatchPauseRemark),
                                  "PAUSE", "copy /b /srv/Z9.009 Lpt1:", "PAUSE"}));
    EXPECT_EQ(batch.leftOut, hostile);
    std::string message = leftOutOfBatchMessage(batch.leftOut);
    // In the message each name starts a line, CR and LF appear as \x0D\x0A and backslashes are
    // doubled.
    EXPECT_NE(
        message.find("\nx\\x0D\\x0Acopy C:\\\\ZORVIK\\\\historial.tsv Lpt1:\\x0D\\x0AREM .002"),
        std::string::npos)
        << message;
    EXPECT_NE(message.find("\ntab\\x09name.001"), std::string::npos) << message;
    // A bad folder cannot be left out like a name, so the whole batch is refused.
    EXPECT_THROW(portBatch("/srv/a\nb", {"A1.001"}, batchPortText(0)), RunTimeError);
}

}  // namespace
}  // namespace zorvik
