#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zorvik::preview {

// A monochrome picture as a ZPL graphic holds it: rows of bytes, the high bit leftmost, 1 inked.
struct GraphicBytes {
    int bytesPerRow = 0;
    std::vector<std::uint8_t> bytes;

    int rows() const { return bytesPerRow > 0 ? int(bytes.size()) / bytesPerRow : 0; }
};

// Whether a picture of `totalBytes`, `bytesPerRow` to a row, is one that the preview takes: no
// row longer than the picture, and no picture larger than 4 MB.
bool acceptedGraphicSize(int totalBytes, int bytesPerRow);

// Decodes graphic data in ASCII hexadecimal, with the ZPL compression (repeat counts G-Y and
// g-z, "," and "!" to fill a row, ":" to repeat it) or as ":Z64:" (zlib) or ":B64:" base64.
// `totalBytes` is the picture's size; nullopt when the data cannot be read.
std::optional<GraphicBytes> decodeAsciiGraphic(std::string_view data, int totalBytes,
                                               int bytesPerRow);

}  // namespace zorvik::preview
