// Text, boxes and lines land on the dots that their commands name.
#include <gtest/gtest.h>

#include "preview/label_font.h"
#include "tests/preview/picture_checks.h"

namespace zorvik::preview {
namespace {

using testing::inkBox;
using testing::isInk;
using testing::renderLabel;

TEST(BoxLayout, BordersStandOnTheExactDots) {
    QImage label = renderLabel("^XA^FO10,20^GB100,50,3^FS^XZ");
    EXPECT_EQ(inkBox(label), QRect(10, 20, 100, 50));
    EXPECT_TRUE(isInk(label, 12, 22));   // inside the border
    EXPECT_FALSE(isInk(label, 13, 23));  // the box's inside
    EXPECT_TRUE(isInk(label, 107, 67));  // the far corner's border
    EXPECT_FALSE(isInk(label, 106, 66));
    // A border as thick as half the box fills it; a width under the border is the border.
    QImage filled = renderLabel("^XA^FO10,20^GB40,40,20^FS^FO100,20^GB0,60,4^FS^XZ");
    EXPECT_TRUE(isInk(filled, 30, 40));
    EXPECT_EQ(inkBox(filled, QRect(90, 0, 100, 100)), QRect(100, 20, 4, 60));
}

TEST(BoxLayout, WhiteLinesAndReverseFieldsTurnTheDotsBeneath) {
    QImage label = renderLabel(
        "^XA^FO0,0^GB200,200,200^FS"
        "^FO10,10^GB50,50,50,W^FS"        // white on black
        "^FO100,100^FR^GB50,50,50^FS"     // reversed on black: white
        "^FO300,300^FR^GB50,50,50^FS^XZ"  // reversed on white: black
    );
    EXPECT_FALSE(isInk(label, 30, 30));
    EXPECT_FALSE(isInk(label, 120, 120));
    EXPECT_TRUE(isInk(label, 80, 80));
    EXPECT_TRUE(isInk(label, 320, 320));
    // Reversed text inside a black box shows white letters.
    QImage text = renderLabel("^XA^FO0,0^GB300,100,100^FS^FO20,20^FR^A0N,60,60^FDHOLA^FS^XZ");
    EXPECT_TRUE(inkBox(text, QRect(0, 0, 300, 100)) == QRect(0, 0, 300, 100));
    int white = 0;
    for (int x = 20; x < 200; ++x)
        white += isInk(text, x, 50) ? 0 : 1;
    EXPECT_GT(white, 20);
}

TEST(BoxLayout, CirclesEllipsesAndDiagonalsFillTheirBoxes) {
    QImage label = renderLabel(
        "^XA^FO10,10^GC100,4^FS^FO200,10^GE200,100,4^FS^FO10,200^GD100,100,4,,R^FS"
        "^FO200,200^GD100,100,4,,L^FS^XZ");
    EXPECT_EQ(inkBox(label, QRect(0, 0, 150, 150)), QRect(10, 10, 100, 100));
    EXPECT_FALSE(isInk(label, 60, 60));  // a ring, not a disc
    EXPECT_EQ(inkBox(label, QRect(150, 0, 300, 150)), QRect(200, 10, 200, 100));
    EXPECT_TRUE(isInk(label, 11, 298));  // "/" starts at the bottom left
    EXPECT_FALSE(isInk(label, 11, 201));
    EXPECT_TRUE(isInk(label, 201, 201));  // "\" at the top left
    EXPECT_FALSE(isInk(label, 201, 298));
}

// Ink of text at ^FO stays inside the box of its cell (height, measured width); at ^FT it
// stands on the baseline; each turn puts the box where the printer puts it.
struct TextCase {
    const char* name;
    const char* zpl;
    QRect expected;  // where the ink must be
};

TEST(TextLayout, InkStaysInsideTheFieldBoxInEveryTurn) {
    int width = LabelFont::textWidth("HOLA", 60, 40);
    ASSERT_GT(width, 40);
    const TextCase cases[] = {
        {"normal", "^XA^FO100,200^A0N,60,40^FDHOLA^FS^XZ", QRect(100, 200, width, 60)},
        {"rotated 90", "^XA^FO100,200^A0R,60,40^FDHOLA^FS^XZ", QRect(100, 200, 60, width)},
        {"inverted", "^XA^FO100,200^A0I,60,40^FDHOLA^FS^XZ", QRect(100, 200, width, 60)},
        {"rotated 270", "^XA^FO100,200^A0B,60,40^FDHOLA^FS^XZ", QRect(100, 200, 60, width)},
        {"field default turn", "^XA^FWR^FO100,200^A0,60,40^FDHOLA^FS^XZ",
         QRect(100, 200, 60, width)},
        {"label home", "^XA^LH30,40^FO70,160^A0N,60,40^FDHOLA^FS^XZ", QRect(100, 200, width, 60)},
    };
    for (const TextCase& text : cases) {
        QImage label = renderLabel(text.zpl);
        QRect ink = inkBox(label);
        EXPECT_TRUE(text.expected.contains(ink))
            << text.name << ": ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x"
            << ink.height();
        // The letters fill most of the box: nothing was drawn small or elsewhere.
        EXPECT_GT(ink.width() * ink.height(), text.expected.width() * text.expected.height() / 2)
            << text.name;
    }
}

TEST(TextLayout, TypesetTextStandsOnItsBaseline) {
    QRect ink = inkBox(renderLabel("^XA^FT100,300^A0N,60,60^FDHOLA^FS^XZ"));
    EXPECT_NEAR(ink.bottom(), 299, 1);
    EXPECT_GT(ink.height(), 35);  // capitals of a 60-dot font
    EXPECT_NEAR(ink.left(), 100, 6);
}

TEST(TextLayout, WidthFollowsTheFontWidthSoLongTextRunsOff) {
    QRect narrow = inkBox(renderLabel("^XA^FO0,0^A0N,50,25^FDPRECIO ESPECIAL^FS^XZ"));
    QRect wide = inkBox(renderLabel("^XA^FO0,0^A0N,50,50^FDPRECIO ESPECIAL^FS^XZ"));
    EXPECT_NEAR(double(wide.width()) / narrow.width(), 2.0, 0.1);
    EXPECT_EQ(wide.height(), narrow.height());
    // On a label 200 dots wide the text runs past the edge: ink up to the last dot.
    QImage cut = renderLabel("^XA^PW200^FO0,0^A0N,50,50^FDPRECIO ESPECIAL^FS^XZ");
    EXPECT_EQ(cut.width(), 200);
    EXPECT_EQ(inkBox(cut).right(), 199);
}

TEST(TextLayout, FieldBlockWrapsAndCentresLines) {
    QImage label =
        renderLabel("^XA^FO100,100^FB300,3,10,C^A0N,40,40^FDCAMISA POLO AZUL MARINO^FS^XZ");
    QRect ink = inkBox(label);
    EXPECT_TRUE(QRect(100, 100, 300, 3 * 40 + 2 * 10).contains(ink));
    EXPECT_GT(ink.height(), 60);  // more than one line
    // Each line centred: as much room on the left as on the right of the block.
    QRect first = inkBox(label, QRect(100, 100, 300, 40));
    EXPECT_NEAR(first.left() - 100, 399 - first.right(), 8);
}

// ^TB wraps like ^FB but leaves out the lines that its height cannot hold.
TEST(TextLayout, TextBlockCutsOffWhatItsHeightCannotHold) {
    QRect two =
        inkBox(renderLabel("^XA^FO100,100^A0N,40,40^TBN,200,85^FDCAMISA POLO AZUL MARINO^FS^XZ"));
    EXPECT_GE(two.left(), 100);
    EXPECT_LE(two.right(), 300);
    EXPECT_GT(two.bottom(), 140);
    EXPECT_LE(two.bottom(), 185);
    QRect all =
        inkBox(renderLabel("^XA^FO100,100^A0N,40,40^TBN,200,400^FDCAMISA POLO AZUL MARINO^FS^XZ"));
    EXPECT_GT(all.bottom(), 185);
}

TEST(TextLayout, TesseractReadsTheText) {
    if (!testing::hasProgram("tesseract"))
        GTEST_SKIP() << "tesseract is not installed";
    QImage label = renderLabel(
        "^XA^PW600^LL300^FO30,30^A0N,50,40^FDCAMISA POLO AZUL^FS"
        "^FO30,120^ADN,36,20^FDTALLA 32^FS^FO30,200^A0N,60,60^FD$199.00^FS^XZ");
    std::string text = testing::readText(label);
    EXPECT_NE(text.find("CAMISA POLO AZUL"), std::string::npos) << text;
    EXPECT_NE(text.find("TALLA 32"), std::string::npos) << text;
    EXPECT_NE(text.find("$199.00"), std::string::npos) << text;
}

}  // namespace
}  // namespace zorvik::preview
