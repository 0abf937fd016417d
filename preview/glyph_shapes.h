#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <QRect>

#include "preview/dot_canvas.h"

namespace zorvik::preview {

// One character of the label font as dots: its rectangles of ink relative to the pen, which stands
// on the baseline, and how far it moves the pen.
struct GlyphShape {
    std::vector<DotRect> rectangles;
    double advance = 0;
};

// A character of a line and where its pen stands, in dots from the start of the line.
struct PlacedGlyph {
    std::shared_ptr<const GlyphShape> shape;
    int pen = 0;
};

// The characters of `text` (UTF-8) at `height` x `width` dots (see LabelFont), one after the
// other or, with `cellAdvance`, each in a cell that wide. The shapes of characters of ordinary
// sizes are kept for the life of the program and shared by every thread; a larger character is
// drawn each time, only within `window` (the part of the label that the line can reach,
// relative to its start on the baseline).
std::vector<PlacedGlyph> typeset(std::string_view text, int height, int width, int cellAdvance,
                                 QRect window);

// The width in dots of `text` at height x width: its characters' advances added up.
int typesetWidth(std::string_view text, int height, int width);

}  // namespace zorvik::preview
