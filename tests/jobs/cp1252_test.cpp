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

}  // namespace
}  // namespace zorvik
