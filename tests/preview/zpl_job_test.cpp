// A ZPL job as a whole: its labels, their size and quantity, the prefixes, stored graphics and
// the list of what was not drawn.
#include <gtest/gtest.h>

#include "preview/scene_painter.h"
#include "tests/preview/picture_checks.h"

namespace zorvik::preview {
namespace {

using testing::inkBox;
using testing::isInk;
using testing::renderJob;
using testing::renderLabel;

TEST(ZplJob, EachLabelHasItsSizeAndQuantity) {
    JobPicture job = renderJob(
        "^XA^PW400^LL200^FO10,10^GB20,20,20^FS^PQ12^XZ\r\n"
        "^XA^FO10,10^GB20,20,20^FS^XZ\r\n");
    ASSERT_EQ(job.labels.size(), 2u);
    EXPECT_EQ(job.labels[0].width, 400);
    EXPECT_EQ(job.labels[0].height, 200);
    EXPECT_EQ(job.labels[0].quantity, 12);
    EXPECT_EQ(job.labels[1].width, 400);  // the printer keeps the width it was given
    EXPECT_EQ(job.labels[1].quantity, 1);
    EXPECT_TRUE(job.notDrawn.empty());
    // Without ^PW and ^LL: 4 x 6 inches at 8 dots/mm.
    JobPicture plain = renderJob("^XA^FO0,0^GB5,5,5^FS^XZ");
    EXPECT_EQ(plain.labels[0].width, 812);
    EXPECT_EQ(plain.labels[0].height, 1219);
}

TEST(ZplJob, CommandsNotDrawnAreListedWithTheirLine) {
    JobPicture job = renderJob(
        "^XA\r\n^FO10,10^GB20,20,20^FS\r\n^FO50,50^BZN,10^FD123^FS\r\n^MCY^FX a comment\r\n"
        "^FO60,60^BEN,50^FDnot digits^FS\r\n^XZ\r\n");
    std::vector<std::string> messages;
    for (const NotDrawn& missing : job.notDrawn)
        messages.push_back(missing.message());
    EXPECT_EQ(messages, (std::vector<std::string>{"no dibujado: ^BZ en la línea 3",
                                                  "no dibujado: ^MC en la línea 4",
                                                  "no dibujado: ^BE en la línea 5"}));
    EXPECT_TRUE(isInk(testing::renderLabel("^XA^FO10,10^GB20,20,20^FS^BZ^XZ"), 15, 15));
    // Outside a label, and a format command given as a control command, draw nothing.
    JobPicture outside = renderJob("^GB10,10,10^FS~GD10,10\r\n^XA~GB20,20,20^XZ");
    ASSERT_EQ(outside.labels.size(), 1u);
    EXPECT_TRUE(outside.labels[0].things.empty());
    EXPECT_EQ(outside.notDrawn.size(), 4u);
}

TEST(ZplJob, CaretAndTildeChangesAreFollowed) {
    QImage label = renderLabel("^XA^CC+\r\n+FO10,10+GB20,20,20+FS+XZ");
    EXPECT_EQ(inkBox(label), QRect(10, 10, 20, 20));
    JobPicture tilde = renderJob("~CT#^XA#DGR:BOX.GRF,2,1,FFFF^FO5,5^XGR:BOX.GRF,1,1^FS^XZ");
    EXPECT_TRUE(tilde.notDrawn.empty());
    EXPECT_EQ(inkBox(labelImage(tilde.labels.at(0))), QRect(5, 5, 8, 2));
}

TEST(ZplJob, GraphicFieldsAndStoredGraphicsAreDrawnDotForDot) {
    // An 16 x 3 picture: a full row, a row of the left half, then the first row repeated.
    QImage label = renderLabel("^XA^FO100,50^GFA,6,6,2,FFFFFF00:^FS^XZ");
    EXPECT_EQ(inkBox(label), QRect(100, 50, 16, 3));
    EXPECT_TRUE(isInk(label, 107, 51));
    EXPECT_FALSE(isInk(label, 108, 51));
    // Compressed binary in base64 is read as in ^GFA; without base64 it is listed.
    JobPicture compressed = renderJob(
        "^XA^FO100,50^GFC,6,6,2,:B64:/wDwD/8A:1234^FS^XZ\r\n"
        "^XA^FO100,50^GFC,6,6,2,\x01\x02\x03^FS^XZ");
    ASSERT_EQ(compressed.labels.size(), 2u);
    EXPECT_EQ(inkBox(labelImage(compressed.labels[0])), QRect(100, 50, 16, 3));
    ASSERT_EQ(compressed.notDrawn.size(), 1u);
    EXPECT_EQ(compressed.notDrawn[0].message(), "no dibujado: ^GF en la línea 2");
    // Stored, then recalled twice as large.
    QImage recalled = renderLabel("~DGR:LOGO.GRF,2,1,F0F0\r\n^XA^FO10,10^XGR:LOGO.GRF,2,3^FS^XZ");
    EXPECT_EQ(inkBox(recalled), QRect(10, 10, 8, 6));
}

// A stored format prints nothing; the label that recalls it draws its fields, the numbered ones
// with the data given to their numbers (or their own when none is given).
TEST(ZplJob, StoredFormatIsFilledByTheLabelThatRecallsIt) {
    JobPicture job = renderJob(
        "^XA^DFR:PRECIO.ZPL^FS\r\n"
        "^FO10,10^GB20,20,20^FS\r\n"
        "^FO100,100^BCN,60,N^FN2^FDSIN DATO^FS\r\n"
        "^FO400,100^BCN,60,N^FN3^FDPROPIO^FS^XZ\r\n"
        "^XA^XFR:PRECIO.ZPL^FS^FN2^FD750104421^FS^FN9^FDNADA^FS^XZ\r\n");
    ASSERT_EQ(job.labels.size(), 1u);
    std::vector<std::string> messages;
    for (const NotDrawn& missing : job.notDrawn)
        messages.push_back(missing.message());
    EXPECT_TRUE(messages.empty()) << messages.front();
    QImage label = labelImage(job.labels[0]);
    EXPECT_EQ(inkBox(label, QRect(0, 0, 50, 50)), QRect(10, 10, 20, 20));
    EXPECT_FALSE(inkBox(label, QRect(0, 90, 390, 80)).isEmpty());
    EXPECT_FALSE(inkBox(label, QRect(390, 90, 400, 80)).isEmpty());
    if (testing::hasProgram("zbarimg")) {
        EXPECT_EQ(testing::decodeWith("zbarimg", label.copy(0, 0, 390, 200)), "750104421");
    }
    // Data that the field's barcode refuses is listed at the line of the recalling label.
    JobPicture refused = renderJob(
        "^XA^DFR:EXTRA.ZPL^FS^FO10,10^BSN,60,Y^FN2^FS^XZ\r\n^XA^XFR:EXTRA.ZPL^FS\r\n"
        "^FN2^FDX9^FS^XZ");
    ASSERT_EQ(refused.notDrawn.size(), 1u);
    EXPECT_EQ(refused.notDrawn[0].message(), "no dibujado: ^BS en la línea 3");
    // Recalling a format never stored is listed.
    JobPicture unknown = renderJob("^XA^XFR:NINGUNO.ZPL^FS^XZ");
    ASSERT_EQ(unknown.notDrawn.size(), 1u);
    EXPECT_EQ(unknown.notDrawn[0].message(), "no dibujado: ^XF en la línea 1");
}

// ^SN counts up from its start value label after label: the first label prints that value.
TEST(ZplJob, SerialFieldPrintsItsStartValue) {
    JobPicture serial = renderJob("^XA^FO10,10^A0N,40,40^SN0041,1,Y^FS^PQ3^XZ");
    EXPECT_TRUE(serial.notDrawn.empty());
    EXPECT_EQ(labelImage(serial.labels.at(0)),
              renderLabel("^XA^FO10,10^A0N,40,40^FD0041^FS^PQ3^XZ"));
}

TEST(ZplJob, WholeLabelReversedOrUpsideDown) {
    // Every field reversed: where two boxes overlap the dots are turned twice.
    QImage reversed =
        renderLabel("^XA^PW100^LL100^LRY^FO10,10^GB20,20,20^FS^FO20,20^GB20,20,20^FS^XZ");
    EXPECT_TRUE(isInk(reversed, 15, 15));
    EXPECT_FALSE(isInk(reversed, 25, 25));
    EXPECT_TRUE(isInk(reversed, 35, 35));
    QImage upsideDown = renderLabel("^XA^PW100^LL100^POI^FO10,10^GB20,20,20^FS^XZ");
    EXPECT_EQ(inkBox(upsideDown), QRect(70, 70, 20, 20));
}

TEST(ZplJob, HexEscapesAndUtf8TextReachTheField) {
    if (!testing::hasProgram("zbarimg"))
        GTEST_SKIP() << "zbarimg is not installed";
    QImage label = renderLabel("^XA^FO50,50^FH^BCN,80,N^FDA_5FB_21C^FS^XZ");
    EXPECT_EQ(testing::decodeWith("zbarimg", label), "A_B!C");
}

}  // namespace
}  // namespace zorvik::preview
