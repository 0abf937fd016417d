// The Monarch renderer: a format packet filled with its batch's data, positions up from the
// lower left corner, lines and boxes on their dots, barcodes decoded, what it does not draw.
#include <gtest/gtest.h>

#include "preview/monarch_renderer.h"
#include "preview/scene_painter.h"
#include "tests/preview/picture_checks.h"

namespace zorvik::preview {
namespace {

using testing::decodeWith;
using testing::hasProgram;
using testing::inkBox;
using testing::isInk;

// A format of dots (G), 400 wide and 300 long, with the fields given, and a batch of 3.
std::string job(const std::string& fields, const std::string& data) {
    return "{F,1,A,R,G,300,400,\"PRUEBA\" |\r\n" + fields + "}\r\n{B,1,N,3 |\r\n" + data + "}\r\n";
}

TEST(Monarch, TheBatchFillsItsFormatAtTheLabelSizeOfTheHeader) {
    JobPicture picture =
        renderMonarch(job("Q,20,30,220,330,4,\"\" |\r\nL,S,250,30,250,330,6,\"\" |\r\n"
                          "T,1,20,V,100,60,0,1,2,2,B,L,0,0 |\r\n",
                          "1,\"HOLA\" |\r\n"),
                      8);
    ASSERT_EQ(picture.labels.size(), 1u);
    EXPECT_TRUE(picture.notDrawn.empty());
    const LabelScene& label = picture.labels[0];
    EXPECT_EQ(label.width, 400);
    EXPECT_EQ(label.height, 300);
    EXPECT_EQ(label.quantity, 3);
    QImage image = labelImage(label);
    // The box from row 20 to 220 (up from the bottom), column 30 to 330, 4 dots thick.
    EXPECT_EQ(inkBox(image, QRect(0, 60, 400, 240)), QRect(30, 80, 300, 200));
    EXPECT_TRUE(isInk(image, 33, 150));
    EXPECT_FALSE(isInk(image, 34, 150));
    // The line across at row 250, 6 dots thick.
    EXPECT_EQ(inkBox(image, QRect(0, 0, 400, 60)), QRect(30, 300 - 250 - 6, 300, 6));
    // The text stands on row 100 from column 60: 32 dots high at twice the standard font.
    QRect text = inkBox(image, QRect(40, 100, 280, 170));
    EXPECT_NEAR(text.left(), 60, 3);
    EXPECT_LE(text.bottom(), 200);
    EXPECT_GE(text.top(), 200 - 33);
}

// "HOLA" in a text field of 10 characters of 16-dot cells (font 1 at width 2) from column 100:
// left, centred and right in those 160 dots, balanced about the column, ending at it.
TEST(Monarch, TextIsAlignedInItsFieldOrOnItsColumn) {
    auto inkOf = [](char alignment) {
        JobPicture picture =
            renderMonarch(job(std::string("T,1,10,V,100,100,0,1,2,2,B,") + alignment + ",0,0 |\r\n",
                              "1,\"HOLA\" |\r\n"),
                          8);
        return picture.labels.empty() ? QRect() : inkBox(labelImage(picture.labels[0]));
    };
    QRect left = inkOf('L');
    EXPECT_NEAR(left.left(), 100, 3);
    for (auto [alignment, shift] : {std::pair{'C', 48}, {'R', 96}, {'B', -32}, {'E', -64}})
        EXPECT_EQ(inkOf(alignment), left.translated(shift, 0)) << alignment;
}

TEST(Monarch, BarcodesDecodeToTheBatchData) {
    struct Case {
        const char* field;
        const char* data;
        const char* expected;
    };
    for (const Case& barcode :
         {Case{"B,1,20,V,50,40,8,2,100,8,L,0 |\r\n", "1,\"PEDIDO 45\" |\r\n", "PEDIDO 45"},
          Case{"B,1,12,V,50,40,1,3,100,7,L,0 |\r\n", "1,\"03600029145\" |\r\n", "0036000291452"},
          Case{"B,1,12,V,50,40,4,2,100,8,L,0 |\r\n", "1,\"CODE39\" |\r\n", "CODE39"},
          Case{"B,1,12,V,250,60,8,2,150,8,L,3 |\r\n", "1,\"GIRADO\" |\r\n", "GIRADO"},
          Case{"B,1,200,V,50,50,36,0,200,2,L,0 |\r\n", "1,\"HM,N0123456789012345\" |\r\n",
               "0123456789012345"}}) {
        if (!hasProgram("zbarimg"))
            GTEST_SKIP() << "zbarimg is not installed";
        JobPicture picture = renderMonarch(job(barcode.field, barcode.data), 8);
        ASSERT_EQ(picture.labels.size(), 1u);
        EXPECT_EQ(decodeWith("zbarimg", labelImage(picture.labels[0])), barcode.expected)
            << barcode.field;
    }
}

TEST(Monarch, WhatIsNotDrawnIsListedWithItsLine) {
    JobPicture picture =
        renderMonarch(job("R,1,\"X\" |\r\nB,1,20,V,50,40,99,2,100,8,L,0 |\r\n", "1,\"X\" |\r\n") +
                          "{B,7,N,1 |\r\n}\r\n",
                      8);
    std::vector<std::string> messages;
    for (const NotDrawn& missing : picture.notDrawn)
        messages.push_back(missing.message());
    EXPECT_EQ(messages, (std::vector<std::string>{"no dibujado: R en la línea 2",
                                                  "no dibujado: B en la línea 3",
                                                  "no dibujado: {B en la línea 8"}));
}

}  // namespace
}  // namespace zorvik::preview
