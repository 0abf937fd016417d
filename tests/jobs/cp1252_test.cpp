/*
 * Checks the Windows-1252 and UTF-8 conversions: all 256 bytes must survive a round trip, and
 * characters outside Windows-1252 become "?". Also checks that textForDisplay keeps valid UTF-8
 * and reads any other byte as Windows-1252.
 */
#include "jobs/cp1252.h"

#include <gtest/gtest.h>

namespace zorvik {
namespace {

TEST(Cp1252Test, ConvertsEveryByteAndBack) {
    EXPECT_EQ(cp1252ToUtf8("Impresi\xf3n \x80 \x99"), "Impresión € ™");
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);
    EXPECT_EQ(utf8ToCp1252("ñ 日"), "\xf1 ?");
}

TEST(Cp1252Test, DisplayTextKeepsUtf8AndReadsOtherBytesAsWindows1252) {
    EXPECT_EQ(textForDisplay("ni\xc3\xb1o.001"), "niño.001");  // a UTF-8 file name
    EXPECT_EQ(textForDisplay("ni\xf1o.001"), "niño.001");      // a Windows-1252 one
    EXPECT_EQ(textForDisplay("A ni\xc3\xb1o.001 SKU \xf1"), "A niño.001 SKU ñ");  // both at once
    // An overlong form, a surrogate and a cut-short sequence are not taken as UTF-8, so each of
    // their bytes is read alone.
    EXPECT_EQ(textForDisplay("\xc0\xaf \xed\xa0\x80 \xe2\x82"), "À¯ í\xc2\xa0€ â‚");  // not UTF-8
}

}  // namespace
}  // namespace zorvik
