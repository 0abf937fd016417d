// Every barcode that the ZPL renderer draws is read back by a real decoder.
#include <set>

#include <gtest/gtest.h>

#include "tests/preview/picture_checks.h"

namespace zorvik::preview {
namespace {

using testing::decodeWith;
using testing::hasProgram;
using testing::renderLabel;

struct BarcodeCase {
    const char* name;
    const char* zpl;
    const char* decoder;
    const char* expected;
};

const BarcodeCase kBarcodes[] = {
    {"Code128", "^XA^FO50,50^BY2^BCN,100,Y,N^FD750104421^FS^XZ", "zbarimg", "750104421"},
    {"Code128Invocation", "^XA^FO50,50^BCN,100,N^FD>:AB>5123456^FS^XZ", "zbarimg", "AB123456"},
    {"Code128Rotated", "^XA^FO50,50^BY3^BCR,120^FDROTADO 90^FS^XZ", "zbarimg", "ROTADO 90"},
    {"Code39", "^XA^FO50,50^BY2,3^B3N,N,100,Y^FDCODE39^FS^XZ", "zbarimg", "CODE39"},
    {"Code93", "^XA^FO50,50^BY2^BAN,100^FDCODE93^FS^XZ", "zbarimg", "CODE93"},
    {"Ean13", "^XA^FO50,50^BY3^BEN,100^FD750103131130^FS^XZ", "zbarimg", "7501031311309"},
    {"Ean8", "^XA^FO50,50^BY3^B8N,100^FD7501031^FS^XZ", "zbarimg", "75010317"},
    // zbar gives a UPC-A in its EAN-13 form, led by a 0.
    {"UpcA", "^XA^FO50,50^BY3^BUN,100^FD03600029145^FS^XZ", "zbarimg", "0036000291452"},
    {"Interleaved2Of5", "^XA^FO50,50^BY3^B2N,100^FD12345678^FS^XZ", "zbarimg", "12345678"},
    {"Codabar", "^XA^FO50,50^BY3^BKN,N,100,Y,N,A,B^FD40156^FS^XZ", "zbarimg", "A40156B"},
    {"QrCode", "^XA^FO50,50^BQN,2,5^FDQA,https://zorvik.example/750104421^FS^XZ", "zbarimg",
     "https://zorvik.example/750104421"},
    {"QrCodeManualBytes", "^XA^FO50,50^BQN,2,4^FDHM,B0011HOLA MUNDO!^FS^XZ", "zbarimg",
     "HOLA MUNDO!"},
    {"Pdf417", "^XA^FO50,50^BY2^B7N,6,3^FDPEDIDO 4500816 CAJA 12^FS^XZ", "ZXingReader",
     "PEDIDO 4500816 CAJA 12"},
    {"DataMatrix", "^XA^FO50,50^BXN,6,200^FDSKU-750104421^FS^XZ", "dmtxread", "SKU-750104421"},
};

class BarcodeTest : public ::testing::TestWithParam<BarcodeCase> {};

TEST_P(BarcodeTest, DecodesToItsFieldData) {
    const BarcodeCase& barcode = GetParam();
    if (!hasProgram(barcode.decoder))
        GTEST_SKIP() << barcode.decoder << " is not installed";
    EXPECT_EQ(decodeWith(barcode.decoder, renderLabel(barcode.zpl)), barcode.expected)
        << barcode.zpl;
}

INSTANTIATE_TEST_SUITE_P(Zpl, BarcodeTest, ::testing::ValuesIn(kBarcodes),
                         [](const auto& info) { return std::string(info.param.name); });

// The widths of the bars and of the spaces between them along row y, from the first bar to
// the last.
std::set<int> barWidths(const QImage& image, int y) {
    std::set<int> widths;
    int x = 0;
    while (x < image.width() && !testing::isInk(image, x, y))
        ++x;
    while (x < image.width()) {
        bool ink = testing::isInk(image, x, y);
        int start = x;
        while (x < image.width() && testing::isInk(image, x, y) == ink)
            ++x;
        if (ink || x < image.width())
            widths.insert(x - start);
    }
    return widths;
}

struct RatioCase {
    const char* name;
    const char* command;  // the barcode command and its data, after ^BY
    const char* expected;
};

const RatioCase kRatioCases[] = {
    {"Code39", "^B3N,N,100,N^FDCODE39", "CODE39"},
    {"Interleaved2Of5", "^B2N,100,N^FD12345678", "12345678"},
    {"Codabar", "^BKN,N,100,N,N,A,B^FD40156", "A40156B"},
};

class RatioTest : public ::testing::TestWithParam<RatioCase> {};

// Narrow bars and spaces are the module width, wide ones the module width times the ratio.
TEST_P(RatioTest, WideBarsTakeTheRatioOfBy) {
    const RatioCase& barcode = GetParam();
    for (auto [ratio, wide] : {std::pair{"2.0", 6}, {"3.0", 9}, {"2.5", 8}}) {
        QImage image =
            renderLabel(std::string("^XA^FO50,50^BY3,") + ratio + barcode.command + "^FS^XZ");
        EXPECT_EQ(barWidths(image, 100), (std::set<int>{3, wide})) << ratio;
        if (hasProgram("zbarimg")) {
            EXPECT_EQ(decodeWith("zbarimg", image), barcode.expected) << ratio;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Zpl, RatioTest, ::testing::ValuesIn(kRatioCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BarcodeLayout, BarsTakeTheModuleWidthAndHeightOfTheCommand) {
    // Code 128 of "12": start, two symbols (subset B), check, stop: 11 * 4 + 13 = 57 modules.
    QImage label = renderLabel("^XA^FO100,100^BY3^BCN,80,N^FD12^FS^XZ");
    QRect bars = testing::inkBox(label);
    EXPECT_EQ(bars.topLeft(), QPoint(100, 100));
    EXPECT_EQ(bars.height(), 80);
    EXPECT_EQ(bars.width() % 3, 0);
    // ^FT puts the bottom of the bars on the origin.
    QRect typeset = testing::inkBox(renderLabel("^XA^FT100,300^BY2^BCN,50,N^FD12^FS^XZ"));
    EXPECT_EQ(typeset.bottom(), 299);
    EXPECT_EQ(typeset.top(), 250);
}

// ^BS: an EAN-2 extension alone, 20 modules of 2 dots, 60 dots high, its digits above the bars.
TEST(BarcodeLayout, EanExtensionHasItsDigitsAboveItsBars) {
    QImage label = renderLabel("^XA^FO100,100^BY2^BSN,60,Y^FD12^FS^XZ");
    QRect ink = testing::inkBox(label);
    QRect bars = testing::inkBox(label, QRect(0, ink.bottom() - 59, 400, 60));
    EXPECT_EQ(bars.left(), 100);
    EXPECT_GE(bars.width(), 36);
    EXPECT_LE(bars.width(), 40);
    EXPECT_NEAR(ink.top(), 100, 2);  // the digits' cell starts at the origin
    QRect digits = testing::inkBox(label, QRect(0, 0, 400, bars.top()));
    EXPECT_FALSE(digits.isEmpty());
    EXPECT_LT(digits.bottom(), bars.top() - 1);
}

TEST(BarcodeLayout, InterpretationLineStandsBelowOrAbove) {
    QRect below = testing::inkBox(renderLabel("^XA^FO100,100^BCN,80,Y,N^FD12^FS^XZ"));
    QRect above = testing::inkBox(renderLabel("^XA^FO100,100^BCN,80,Y,Y^FD12^FS^XZ"));
    QRect none = testing::inkBox(renderLabel("^XA^FO100,100^BCN,80,N^FD12^FS^XZ"));
    EXPECT_GT(below.bottom(), none.bottom());
    EXPECT_EQ(below.top(), none.top());
    EXPECT_NEAR(above.top(), none.top(), 2);
    EXPECT_GT(above.bottom(), none.bottom());  // the bars move down under the line
}

}  // namespace
}  // namespace zorvik::preview
