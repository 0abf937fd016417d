#include "jobs/line_commands.h"

#include <gtest/gtest.h>

#include <algorithm>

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

TEST(CountCommasTest, CountsEveryCommaOfALongLineWhateverTheBytesAroundIt) {
    // Bytes that differ from a comma in one bit only, or in the high bit, next to commas, in
    // lines that end at every place in an eight-byte word and run past 255 words.
    const std::string near = std::string(",\xac\x2d\x2c\x00\xff\x7f\x0c,,", 11);
    for (std::size_t size : {0, 1, 7, 8, 9, 15, 2039, 2040, 2041, 4100, 100003}) {
        std::string line;
        for (std::size_t i = 0; line.size() < size; ++i)
            line += i % 3 == 0 ? near : std::string(i % 7, 'v');
        line.resize(size);
        EXPECT_EQ(countCommas(line),
                  static_cast<std::size_t>(std::count(line.begin(), line.end(), ',')))
            << size;
    }
    EXPECT_EQ(countCommas(std::string(5000, ',')), 5000u);
}

TEST(FindCommasTest, FindsTheCommasFromAnyPlaceAndTheEndPastTheLast) {
    // findCommas gives each comma, skipCommas the last of them, splitAtCommas the items that
    // end at them (empty past the end of the line).
    // Values of 0 to 20 bytes, so that commas stand at every place of the blocks looked at,
    // among bytes that differ from a comma in one bit or in the high bit.
    std::string line;
    for (std::size_t i = 0; line.size() < 300; ++i)
        line += std::string("\xac\x2d\x0c-abcdefghijklmnopq").substr(0, i * 7 % 21) + ",";
    line += "tail";
    std::vector<std::size_t> all;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == ',')
            all.push_back(i);
    }
    std::vector<std::size_t> found;
    std::vector<std::string_view> items;
    for (std::size_t from : {0, 1, 63, 64, 65, 127, 200, 290, 303, 310, 400}) {
        for (std::size_t count : {1, 2, 9, 40, 80}) {
            std::vector<std::size_t> expected;
            for (std::size_t at : all) {
                if (at >= from && expected.size() < count)
                    expected.push_back(at);
            }
            expected.resize(count, line.size());
            findCommas(line, from, count, found);
            EXPECT_EQ(found, expected) << "from " << from << ", " << count << " commas";
            EXPECT_EQ(skipCommas(line, from, count), expected.back()) << "from " << from;
            std::vector<std::string_view> expectedItems;
            std::size_t start = from;
            for (std::size_t comma : expected) {
                start = std::min(start, line.size());
                expectedItems.push_back(std::string_view(line).substr(start, comma - start));
                start = comma + 1;
            }
            EXPECT_EQ(splitAtCommas(line, from, count, items), start) << "from " << from;
            EXPECT_EQ(items, expectedItems) << "from " << from << ", " << count << " items";
        }
    }
}

}  // namespace
}  // namespace zorvik
