#include "jobs/line_commands.h"

#include <gtest/gtest.h>

#include "jobs/run_time_error.h"

namespace zorvik {
namespace {

const std::string kStx = "\x02";

TEST(SensorTest, StandardFormSwapsLinesContainingACommand) {
    EXPECT_EQ(swapSensorInLine(kStx + "e"), kStx + "r");
    EXPECT_EQ(swapSensorInLine(kStx + "eLabel text" + kStx + "r"), kStx + "r");
    EXPECT_EQ(swapSensorInLine("x" + kStx + "r"), kStx + "e");
    EXPECT_EQ(swapSensorInLine(kStx + "L"), kStx + "L");
    EXPECT_EQ(swapSensorInLine("er"), "er");
}

TEST(SensorTest, ExactFormSwapsWholeCommandLinesOnly) {
    Lines lines = {kStx + "e", kStx + "r", kStx + "eMore", "e"};
    swapExactSensorLines(lines);
    EXPECT_EQ(lines, (Lines{kStx + "r", kStx + "e", kStx + "eMore", "e"}));
}

TEST(BlankLineMarkerTest, OnlyALoneAtSignIsAMarker) {
    Lines lines = {"@", " @", "@@", "", "a@"};
    applyBlankLineMarker(lines);
    EXPECT_EQ(lines, (Lines{"", " @", "@@", "", "a@"}));
}

TEST(CountCommasTest, CountsTheCommasOfOneLine) {
    Lines lines = {"", "a", "a,b,c", ",,"};
    EXPECT_EQ(CountCommas(lines, 0), 0);
    EXPECT_EQ(CountCommas(lines, 1), 0);
    EXPECT_EQ(CountCommas(lines, 2), 2);
    EXPECT_EQ(CountCommas(lines, 3), 2);
    EXPECT_THROW(CountCommas(lines, 4), RunTimeError);
}

}  // namespace
}  // namespace zorvik
