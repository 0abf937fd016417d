#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace zorvik::preview {

// A field's turn, clockwise, as a label printer turns it.
enum class Rotation { Normal, Rotated90, Inverted180, Rotated270 };

// Where a drawn thing's own coordinates land on the label: its origin (0,0) goes to (x, y) in
// printer dots, and its x axis turns by `rotation`.
struct Placement {
    int x = 0;
    int y = 0;
    Rotation rotation = Rotation::Normal;
};

// How a thing is inked: black, white, or reversed (black on white, white on black).
enum class Ink { Black, White, Reverse };

// A line of text in the label font. Its character cell starts at (left, top) in the thing's own
// coordinates; `height` and `width` are the printer font's height and width in dots. With
// `cellAdvance` the characters stand in cells of that many dots (a fixed-width printer font).
struct TextThing {
    Placement at;
    int left = 0;
    int top = 0;
    int height = 0;
    int width = 0;
    int cellAdvance = 0;
    std::string text;  // UTF-8
    Ink ink = Ink::Black;
};

enum class Shape { Box, Ellipse, DiagonalRising, DiagonalFalling };

// A box, an ellipse or a diagonal line of `thickness` dots within width x height dots; a box
// with `rounding` (0 to 8) has rounded corners.
struct ShapeThing {
    Placement at;
    Shape shape = Shape::Box;
    int width = 0;
    int height = 0;
    int thickness = 1;
    int rounding = 0;
    Ink ink = Ink::Black;
};

// A grid of dots or modules: a barcode or a graphic. Row r is `rowHeights[r]` dots high, each
// module `moduleWidth` dots wide; set modules are inked.
struct ModuleThing {
    Placement at;
    int left = 0;
    int top = 0;
    int columns = 0;
    int moduleWidth = 1;
    std::vector<int> rowHeights;
    std::vector<std::uint8_t> modules;  // row after row, 1 = inked
    Ink ink = Ink::Black;

    int width() const { return columns * moduleWidth; }
    int height() const;
    bool isSet(int row, int column) const { return modules[row * columns + column] != 0; }
};

using DrawnThing = std::variant<TextThing, ShapeThing, ModuleThing>;

// One label as the printer would draw it, in printer dots.
struct LabelScene {
    int width = 0;
    int height = 0;
    int dotsPerMm = 8;
    bool upsideDown = false;  // the whole label printed turned by 180 degrees
    bool reversed = false;    // the whole label printed white on black
    long quantity = 1;        // how many of it the job prints
    std::vector<DrawnThing> things;
};

// A command that the preview does not draw, with the line of the job text where it stands.
struct NotDrawn {
    std::string command;  // "^XYZ"
    int line = 0;

    std::string message() const;  // "no dibujado: ^XYZ en la línea N"
};

// What a job's text looks like: its labels, and what was not drawn.
struct JobPicture {
    std::vector<LabelScene> labels;
    std::vector<NotDrawn> notDrawn;
};

}  // namespace zorvik::preview
