/*
 * Checks readFileStyle. The style is the text after the first colon of the last line opening with
 * code 03, and the FD value is the text after the first FD of the last line opening with 04, each
 * cut to 20 characters. The caption restarts at each style line and adds every later FD value.
 */
#include "distribution/file_style.h"

#include <gtest/gtest.h>

namespace zorvik {
namespace {

const std::string kEsc = "\x1B";

TEST(FileStyleTest, ReadsTheStyleAndFdLines) {
    // In the second case, B: plus 18 digits is 20 characters, and ^FD plus 17 letters is 20.
    const struct {
        const char* title;
        Lines lines;
        std::string style;
        std::string fdValue;
    } cases[] = {
        {"a SATO style line keeps the blank after the colon",
         {"03" + kEsc + "H820" + kEsc + "V135" + kEsc + "L0102" + kEsc + "SESTILO: 091201098187"},
         " 091201098187",
         ""},
        {"the text after the first mark, at most 20 characters",
         {"03A:B:123456789012345678901234", "04^FD^FDabcdefghijklmnopqrstuvwxyz"},
         "B:123456789012345678",
         "^FDabcdefghijklmnopq"},
        {"whatever follows FD on the line belongs to the value",
         {"04^FO1,1^FD45 X^FS"},
         "",
         "45 X^FS"},
        {"the code must open the line and hold its mark",
         {"03ESTILO", " 03ESTILO:A", "04^FS", "05^FDX", "3:A"},
         "",
         ""},
        {"the last line of each kind wins", {"03:A", "04FD1", "03:B", "04FD2"}, "B", "2"},
    };
    for (const auto& c : cases) {
        FileStyle style = readFileStyle(c.lines);
        EXPECT_EQ(style.style, c.style) << c.title;
        EXPECT_EQ(style.fdValue, c.fdValue) << c.title;
    }
}

TEST(FileStyleTest, AStyleLineRestartsTheCaption) {
    // The FD value found before the style line drops out of the caption.
    EXPECT_EQ(readFileStyle({"04FD1", "03:A", "04FD2", "04FD3"}).caption, "ESTILO: A   2   3");
    EXPECT_EQ(readFileStyle({"04FD1", "04FD2"}).caption, "   1   2");
    EXPECT_EQ(readFileStyle({"00^XA"}).caption, "");
}

}  // namespace
}  // namespace zorvik
