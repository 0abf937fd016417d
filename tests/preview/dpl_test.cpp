// The DPL renderer: positions from the lower left corner in both units, fonts, lines and boxes,
// barcodes read back by a decoder, and what it does not draw.
#include <gtest/gtest.h>

#include "preview/dpl_renderer.h"
#include "preview/scene_painter.h"
#include "tests/preview/picture_checks.h"

namespace zorvik::preview {
namespace {

using testing::decodeWith;
using testing::hasProgram;
using testing::inkBox;
using testing::isInk;

std::string label(const std::string& records) {
    return "\x02"
           "L\r\n" +
           records + "E\r\n";
}

QImage drawn(const std::string& job) {
    JobPicture picture = renderDpl(job, 8);
    return picture.labels.empty() ? QImage() : labelImage(picture.labels.front());
}

TEST(DplLayout, MetricBoxAndLineStandOnTheirDotsFromTheLowerLeftCorner) {
    // Tenths of a millimetre at 8 dots/mm: 10 units are 8 dots. The box's lower left corner is
    // 80 dots up and 40 across; the label is as tall as it, rounded to a quarter inch (51 dots).
    JobPicture picture = renderDpl(
        "\x02m\r\n" + label("D11\r\n1X1100001000050B500250010020\r\n1X1100000100600L100300\r\n"),
        8);
    ASSERT_EQ(picture.labels.size(), 1u);
    EXPECT_TRUE(picture.notDrawn.empty());
    const LabelScene& scene = picture.labels.front();
    EXPECT_EQ(scene.width, 812);
    EXPECT_EQ(scene.height, 306);
    QImage image = labelImage(scene);
    EXPECT_EQ(inkBox(image, QRect(0, 0, 460, 306)), QRect(40, 306 - 280, 400, 200));
    EXPECT_TRUE(isInk(image, 40 + 15, 150));  // a side 16 dots thick
    EXPECT_FALSE(isInk(image, 40 + 16, 150));
    EXPECT_TRUE(isInk(image, 200, 306 - 80 - 8));  // top and bottom 8 dots thick
    EXPECT_FALSE(isInk(image, 200, 306 - 80 - 9));
    EXPECT_FALSE(isInk(image, 240, 150));
    // The line: 80 x 240 dots whose lower left corner is 8 dots up and 480 across.
    EXPECT_EQ(inkBox(image, QRect(470, 0, 300, 306)), QRect(480, 306 - 8 - 240, 80, 240));
}

// A circle of radius 5 mm (40 dots) about a centre 10 mm up and across: filled (pattern 1) or
// its outline (pattern 0).
TEST(DplLayout, CirclesStandAboutTheirCentre) {
    for (auto [pattern, filled] : {std::pair{"001", true}, {"000", false}}) {
        JobPicture picture = renderDpl(
            "\x02m\r\n" + label(std::string("1X11") + pattern + "01000100C00100010050\r\n"), 8);
        ASSERT_EQ(picture.labels.size(), 1u);
        EXPECT_TRUE(picture.notDrawn.empty()) << pattern;
        QImage image = labelImage(picture.labels.front());
        int centreY = image.height() - 80;
        EXPECT_EQ(inkBox(image), QRect(40, centreY - 40, 80, 80)) << pattern;
        EXPECT_EQ(isInk(image, 80, centreY), filled) << pattern;
        EXPECT_EQ(isInk(image, 80, centreY - 38), filled) << pattern;
    }
    JobPicture shaded = renderDpl(label("1X1100501000100C00100010050\r\n"), 8);
    ASSERT_EQ(shaded.notDrawn.size(), 1u);
    EXPECT_EQ(shaded.notDrawn[0].message(), "no dibujado: 1X en la línea 2");
}

TEST(DplLayout, TextStandsOnItsRowInInchesAndScalesWithItsMultipliers) {
    // Row 50 and column 100 hundredths of an inch: 102 dots up, 203 across; font 2 is 18 dots
    // high, twice as high with a height multiplier of 2.
    for (auto [record, height] :
         {std::pair{"121100000500100HOLA", 18}, {"121200000500100HOLA", 36}}) {
        JobPicture picture = renderDpl(label(std::string(record) + "\r\n"), 8);
        ASSERT_EQ(picture.labels.size(), 1u) << record;
        QImage image = labelImage(picture.labels.front());
        QRect ink = inkBox(image);
        int cellBottom = image.height() - 102;
        EXPECT_NEAR(ink.left(), 203, 3) << record;
        EXPECT_GE(ink.top(), cellBottom - height - 1) << record;
        EXPECT_LE(ink.bottom(), cellBottom) << record;
        EXPECT_GE(ink.height(), height / 2) << record;
    }
}

TEST(DplLayout, ReverseTurnsTheDotsBeneath) {
    QImage image =
        drawn(label("1X1100000100010b0300010000500050\r\nA5\r\n1X1100000200020l00500030\r\n"));
    // The reversed line stands inside the filled box and leaves white where it lies.
    QRect box = inkBox(image);
    EXPECT_FALSE(isInk(image, box.left() + 50, box.bottom() - 48));
    EXPECT_TRUE(isInk(image, box.left() + 10, box.bottom() - 10));
}

struct BarcodeCase {
    const char* name;
    const char* record;
    const char* decoder;
    const char* expected;
};

const BarcodeCase kBarcodes[] = {
    {"Code128", "1e4205000900050750104433", "zbarimg", "750104433"},
    {"Code128Readable", "1E4205000900050CAJA 12", "zbarimg", "CAJA 12"},
    {"Code128Rotated", "2e3305004000200ROTADO", "zbarimg", "ROTADO"},
    {"Code39", "1A6206000500050CODE39", "zbarimg", "CODE39"},
    {"Ean13", "1F3306000500050750103131130", "zbarimg", "7501031311309"},
    {"UpcA", "1B330600050005003600029145", "zbarimg", "0036000291452"},
    {"Interleaved2Of5", "1d6206000500050123456", "zbarimg", "123456"},
    {"QrCode", "1W1d5500000500050SKU-750104421", "zbarimg", "SKU-750104421"},
    {"DataMatrix", "1W1c6600000500050SKU-750104421", "dmtxread", "SKU-750104421"},
    {"Pdf417", "1z2200000500050F30000PEDIDO 4500816 CAJA 12", "ZXingReader",
     "PEDIDO 4500816 CAJA 12"},
};

class DplBarcodeTest : public ::testing::TestWithParam<BarcodeCase> {};

TEST_P(DplBarcodeTest, DecodesToItsData) {
    const BarcodeCase& barcode = GetParam();
    if (!hasProgram(barcode.decoder))
        GTEST_SKIP() << barcode.decoder << " is not installed";
    EXPECT_EQ(decodeWith(barcode.decoder, drawn(label(std::string(barcode.record) + "\r\n"))),
              barcode.expected)
        << barcode.record;
}

INSTANTIATE_TEST_SUITE_P(Dpl, DplBarcodeTest, ::testing::ValuesIn(kBarcodes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DplJob, LabelsQuantitiesAndWhatIsNotDrawn) {
    JobPicture job = renderDpl(
        "\x02"
        "e\r\n\x02L\r\nD11\r\nH14\r\n121100000500050UNO\r\nQ0012\r\nE\r\n"
        "\x02L\r\n1Y1100000100010LOGO\r\nU\r\n1F3306000500050NO DIGITS\r\n"
        "121100000500050DOS\r\nE\r\n\x02Q\r\n\x02L\r\n",
        8);
    ASSERT_EQ(job.labels.size(), 2u);
    EXPECT_EQ(job.labels[0].quantity, 12);
    EXPECT_EQ(job.labels[1].quantity, 1);
    // A quantity of none still draws the label once.
    EXPECT_EQ(renderDpl(label("Q0000\r\n"), 8).labels.at(0).quantity, 1);
    std::vector<std::string> messages;
    for (const NotDrawn& missing : job.notDrawn)
        messages.push_back(missing.message());
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "no dibujado: 1Y en la línea 9", "no dibujado: U en la línea 10",
                            "no dibujado: 1F en la línea 11", "no dibujado: <STX>Q en la línea 14",
                            "no dibujado: <STX>L en la línea 15"}));
}

}  // namespace
}  // namespace zorvik::preview
