/*
 * Checks decodeAsciiGraphic, which turns the text data of a graphic field into a byte buffer of a
 * given total size and row width. The cases cover plain hex, counted repeats and row fills, base64
 * and zlib. The function must also refuse data it cannot read and sizes it must not allocate.
 */
#include "preview/graphic_field.h"

#include <gtest/gtest.h>

#include <QByteArray>

namespace zorvik::preview {
namespace {

struct GraphicCase {
    const char* name;
    std::string data;
    int totalBytes;
    int bytesPerRow;
    std::vector<std::uint8_t> expected;
};

// Builds the zlib form. qCompress puts a four-byte length before the zlib stream, and mid(4) drops
// it. The stream is then base64-encoded between the :Z64: prefix and a trailing :0000.
std::string z64(const std::vector<std::uint8_t>& bytes) {
    QByteArray raw(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    QByteArray packed = qCompress(raw).mid(4);  // zlib stream without Qt's size
    return ":Z64:" + packed.toBase64().toStdString() + ":0000";
}

TEST(GraphicField, DecodesEveryAsciiForm) {
    const std::vector<std::uint8_t> picture = {0xFF, 0x00, 0xF0, 0x0F, 0xFF, 0x00};
    // Each expected buffer is exactly totalBytes long. The short-data case shows that bytes the
    // data does not supply come out as zero.
    const GraphicCase cases[] = {
        {"plain hex", "FF00F00FFF00", 6, 2, picture},
        {"repeat counts", "HF00F00FHF00", 6, 2, picture},
        {"row fill and repeat", "FF,\nF00F\n:", 6, 2, {0xFF, 0x00, 0xF0, 0x0F, 0xF0, 0x0F}},
        {"one fill", "0!F00F,", 6, 2, {0x0F, 0xFF, 0xF0, 0x0F, 0x00, 0x00}},
        {"large count", "gF", 10, 10, std::vector<std::uint8_t>(10, 0xFF)},
        {"short data", "FF", 4, 2, {0xFF, 0x00, 0x00, 0x00}},
        {"base64", ":B64:/wDwD/8A:1234", 6, 2, picture},
        {"zlib", z64(picture), 6, 2, picture},
    };
    for (const GraphicCase& graphic : cases) {
        std::optional<GraphicBytes> decoded =
            decodeAsciiGraphic(graphic.data, graphic.totalBytes, graphic.bytesPerRow);
        ASSERT_TRUE(decoded) << graphic.name;
        EXPECT_EQ(decoded->bytes, graphic.expected) << graphic.name;
    }
}

TEST(GraphicField, RefusesWhatCannotBeRead) {
    // Each call returns nothing: an unknown character, a row width of zero, a :Z64: payload it
    // refuses, a total of two billion bytes, and a row wider than the whole picture.
    EXPECT_FALSE(decodeAsciiGraphic("FF?F", 2, 1));
    EXPECT_FALSE(decodeAsciiGraphic("FF", 2, 0));
    EXPECT_FALSE(decodeAsciiGraphic(":Z64:bm90IHpsaWI=:0000", 8, 2));
    EXPECT_FALSE(decodeAsciiGraphic("FF", 2000000000, 1));  // no room asked for a bomb
    EXPECT_FALSE(decodeAsciiGraphic("FF", 2, 2111111111));  // a row longer than the picture
}

}  // namespace
}  // namespace zorvik::preview
