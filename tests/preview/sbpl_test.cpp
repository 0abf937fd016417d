// The SBPL renderer: positions in dots from the top left corner, expansion and rotation, lines
// and boxes on their dots, barcodes read back by a decoder, and what it does not draw.
#include <gtest/gtest.h>

#include "preview/sbpl_renderer.h"
#include "preview/scene_painter.h"
#include "tests/preview/picture_checks.h"

namespace zorvik::preview {
namespace {

using testing::decodeWith;
using testing::hasProgram;
using testing::inkBox;
using testing::isInk;

// A label of the commands, each "<ESC>" written as "~".
std::string label(std::string commands) {
    std::replace(commands.begin(), commands.end(), '~', '\x1B');
    return "\x1B"
           "A\r\n" +
           commands + "\r\n\x1BZ\r\n";
}

QImage drawn(const std::string& commands) {
    JobPicture picture = renderSbpl(label(commands), 8);
    return picture.labels.empty() ? QImage() : labelImage(picture.labels.front());
}

TEST(SbplLayout, LinesAndBoxesStandOnTheirDots) {
    JobPicture picture = renderSbpl(
        label("~H0100~V0050~FW0402V0200H0300\r\n~H0500~V0060~FW06H0150\r\n~H0500~V0100~FW03V0080"),
        8);
    ASSERT_EQ(picture.labels.size(), 1u);
    EXPECT_TRUE(picture.notDrawn.empty());
    // 4 inches wide; as long as what it holds (250 dots), rounded up to a quarter inch.
    EXPECT_EQ(picture.labels[0].width, 812);
    EXPECT_EQ(picture.labels[0].height, 255);
    QImage image = labelImage(picture.labels[0]);
    EXPECT_EQ(inkBox(image, QRect(0, 0, 450, 255)), QRect(100, 50, 300, 200));
    EXPECT_TRUE(isInk(image, 200, 53));  // top and bottom 4 dots thick, sides 2
    EXPECT_FALSE(isInk(image, 200, 54));
    EXPECT_TRUE(isInk(image, 101, 150));
    EXPECT_FALSE(isInk(image, 102, 150));
    EXPECT_EQ(inkBox(image, QRect(450, 0, 300, 90)), QRect(500, 60, 150, 6));
    EXPECT_EQ(inkBox(image, QRect(450, 90, 300, 165)), QRect(500, 100, 3, 80));
}

TEST(SbplLayout, TextStandsBelowAndRightOfItsPositionAndGrowsWithTheExpansion) {
    for (auto [expansion, height] : {std::pair{"0101", 24}, {"0203", 72}}) {
        QImage image = drawn(std::string("~H0100~V0040~L") + expansion + "~XMHOLA");
        QRect ink = inkBox(image);
        EXPECT_NEAR(ink.left(), 100, 4) << expansion;
        EXPECT_GE(ink.top(), 39) << expansion;
        EXPECT_LE(ink.bottom(), 40 + height) << expansion;
        EXPECT_GE(ink.height(), height / 2) << expansion;
    }
    // The larger fonts take a smoothing digit before their text: it is not drawn.
    EXPECT_EQ(drawn("~H0100~V0040~WB1HOLA"), drawn("~H0100~V0040~WBHOLA"));
    EXPECT_LE(inkBox(drawn("~H0100~V0040~WL0HOLA")).bottom(), 40 + 52);
    // Turned 90 degrees clockwise (%3) about its position: the text runs down, left of it.
    QImage turned = drawn("~%3~H0300~V0040~XMHOLA");
    QRect ink = inkBox(turned);
    EXPECT_LE(ink.right(), 300);
    EXPECT_GE(ink.top(), 39);
    EXPECT_GT(ink.height(), ink.width());
}

struct BarcodeCase {
    const char* name;
    const char* commands;
    const char* decoder;
    const char* expected;
};

const BarcodeCase kBarcodes[] = {
    {"Code39", "~H0050~V0050~B103080750104445", "zbarimg", "750104445"},
    {"Code39Readable", "~H0050~V0050~D103080CAJA", "zbarimg", "CAJA"},
    {"Code39TwoToFive", "~H0050~V0050~BD103080CODE39", "zbarimg", "CODE39"},
    {"Code128", "~H0050~V0050~BG02100>GPEDIDO 45", "zbarimg", "PEDIDO 45"},
    {"Code128Rotated", "~%1~H0100~V0400~BG03100>G750104445", "zbarimg", "750104445"},
    {"Ean13", "~H0050~V0050~D303100750103131130", "zbarimg", "7501031311309"},
    {"UpcA", "~H0050~V0050~B30310003600029145", "zbarimg", "0036000291452"},
    {"Interleaved2Of5", "~H0050~V0050~B203100123456", "zbarimg", "123456"},
    {"QrCode", "~H0050~V0050~2D30,M,05,1,0~DN0013,SKU-750104421", "zbarimg", "SKU-750104421"},
    {"DataMatrix", "~H0050~V0050~2D50,06,000,000~DN0013,SKU-750104421", "dmtxread",
     "SKU-750104421"},
    {"Pdf417", "~H0050~V0050~BK0310400000021PDF417 PDF417 PDF417", "ZXingReader",
     "PDF417 PDF417 PDF417"},
};

class SbplBarcodeTest : public ::testing::TestWithParam<BarcodeCase> {};

TEST_P(SbplBarcodeTest, DecodesToItsData) {
    const BarcodeCase& barcode = GetParam();
    if (!hasProgram(barcode.decoder))
        GTEST_SKIP() << barcode.decoder << " is not installed";
    EXPECT_EQ(decodeWith(barcode.decoder, drawn(barcode.commands)), barcode.expected)
        << barcode.commands;
}

INSTANTIATE_TEST_SUITE_P(Sbpl, SbplBarcodeTest, ::testing::ValuesIn(kBarcodes),
                         [](const auto& info) { return std::string(info.param.name); });

// The vector font ($ then $=) and the raster fonts (RD) are drawn at their size in dots or
// points, below and right of the position.
TEST(SbplLayout, ScalableFontsTakeTheirSize) {
    for (auto [commands, height] : {std::pair{"~H0100~V0040~$A,080,100,0~$=HOLA", 100},
                                    {"~H0100~V0040~RDB00,P24,P24,HOLA", 68},
                                    {"~H0100~V0040~RDA00,060,060,HOLA", 60}}) {
        QImage image = drawn(commands);
        QRect ink = inkBox(image);
        EXPECT_NEAR(ink.left(), 100, 6) << commands;
        EXPECT_GE(ink.top(), 40) << commands;
        EXPECT_LE(ink.bottom(), 40 + height) << commands;
        EXPECT_GE(ink.height(), height / 2) << commands;
        if (testing::hasProgram("tesseract")) {
            EXPECT_NE(testing::readText(image).find("HOLA"), std::string::npos) << commands;
        }
    }
}

// <ESC>( turns the dots of its area, those of the text drawn before it included.
TEST(SbplLayout, ReverseAreaTurnsWhatLiesBeneath) {
    QImage image = drawn("~H0100~V0100~L0202~XMAB\r\n~H0090~V0090~(0150,0070");
    EXPECT_TRUE(isInk(image, 91, 91));
    EXPECT_TRUE(isInk(image, 238, 158));
    EXPECT_FALSE(isInk(image, 240, 160));
    EXPECT_FALSE(isInk(image, 89, 89));
    // White letters stand in the black area: it is not wholly inked.
    QRect area(90, 90, 150, 70);
    int white = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            white += isInk(image, x, y) ? 0 : 1;
    EXPECT_GT(white, 200);
}

// <ESC>D draws its human-readable line beneath the bars: every row of the bars is the same, and
// the characters' ink lies below them.
TEST(SbplLayout, HumanReadableLineStandsBelowTheBars) {
    for (const char* commands :
         {"~H0050~V0050~D103080750104445", "~H0050~V0050~DG03080>G750104445"}) {
        QImage image = drawn(commands);
        for (int y = 50; y < 130; ++y)
            ASSERT_EQ(inkBox(image, QRect(0, y, image.width(), 1)).left(), 50) << commands << y;
        QImage firstRow = image.copy(0, 50, image.width(), 1);
        for (int y = 51; y < 130; ++y)
            EXPECT_EQ(image.copy(0, y, image.width(), 1), firstRow) << commands << " row " << y;
        QRect line = inkBox(image, QRect(0, 130, image.width(), image.height() - 130));
        EXPECT_GE(line.top(), 131) << commands;
        EXPECT_GE(line.height(), 15) << commands;
    }
}

TEST(SbplJob, LabelsQuantitiesAndWhatIsNotDrawn) {
    std::string job = label("~H0050~V0050~XSUNO\r\n~Q0012\r\n~#E3~CS6") +
                      label("~H0050~V0050~XSDOS\r\n~$=SIN FUENTE\r\n~B1031X0NOT*CODE\r\n~RX9") +
                      "\x1B"
                      "E\r\n\x1B"
                      "A\r\n";
    JobPicture picture = renderSbpl(job, 8);
    ASSERT_EQ(picture.labels.size(), 2u);
    EXPECT_EQ(picture.labels[0].quantity, 12);
    EXPECT_EQ(picture.labels[1].quantity, 1);
    std::vector<std::string> messages;
    for (const NotDrawn& missing : picture.notDrawn)
        messages.push_back(missing.message());
    EXPECT_EQ(messages,
              (std::vector<std::string>{
                  "no dibujado: <ESC>$ en la línea 8", "no dibujado: <ESC>B en la línea 9",
                  "no dibujado: <ESC>R en la línea 10", "no dibujado: <ESC>E en la línea 12",
                  "no dibujado: <ESC>A en la línea 13"}));
}

}  // namespace
}  // namespace zorvik::preview
