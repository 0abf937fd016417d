// The graphics of a ZPL label: boxes, circles, ellipses, diagonal lines and pictures.
#include <algorithm>

#include "preview/zpl_format.h"

namespace zorvik::preview {

namespace {

constexpr int kMaxDots = 32000;

int dots(std::optional<int> value, int byDefault) {
    return std::clamp(value.value_or(byDefault), 1, kMaxDots);
}

}  // namespace

void ZplFormat::drawShape(Shape shape, int width, int height, int thickness, int rounding,
                          bool white) {
    Placement at = place(Rotation::Normal, width, height, 0, height);
    Ink ink = field_.reverse ? Ink::Reverse : white ? Ink::White : Ink::Black;
    label_->things.push_back(ShapeThing{at, shape, width, height, thickness, rounding, ink});
}

// ^GBw,h,t,c,r: a side shorter than the border is the border's width.
bool ZplFormat::graphicBox(const ZplParameters& parameters, const ZplCommand&) {
    int thickness = dots(parameters.number(2), 1);
    int width = std::max(thickness, dots(parameters.number(0), thickness));
    int height = std::max(thickness, dots(parameters.number(1), thickness));
    int rounding = std::clamp(parameters.number(4).value_or(0), 0, 8);
    drawShape(Shape::Box, width, height, thickness, rounding, parameters.letter(3) == 'W');
    return true;
}

// ^GCd,t,c
bool ZplFormat::graphicCircle(const ZplParameters& parameters, const ZplCommand&) {
    int diameter = std::max(3, dots(parameters.number(0), 3));
    drawShape(Shape::Ellipse, diameter, diameter, dots(parameters.number(1), 1), 0,
              parameters.letter(2) == 'W');
    return true;
}

// ^GEw,h,t,c
bool ZplFormat::graphicEllipse(const ZplParameters& parameters, const ZplCommand&) {
    int thickness = dots(parameters.number(2), 1);
    drawShape(Shape::Ellipse, std::max(3, dots(parameters.number(0), thickness)),
              std::max(3, dots(parameters.number(1), thickness)), thickness, 0,
              parameters.letter(3) == 'W');
    return true;
}

// ^GDw,h,t,c,o: o is R for a line rising to the right ("/"), L for one falling ("\").
bool ZplFormat::graphicDiagonal(const ZplParameters& parameters, const ZplCommand&) {
    int thickness = dots(parameters.number(2), 1);
    Shape shape = parameters.letter(4) == 'L' ? Shape::DiagonalFalling : Shape::DiagonalRising;
    drawShape(shape, std::max(3, dots(parameters.number(0), thickness)),
              std::max(3, dots(parameters.number(1), thickness)), thickness, 0,
              parameters.letter(3) == 'W');
    return true;
}

void ZplFormat::drawGraphic(const GraphicBytes& graphic, int magnifyX, int magnifyY) {
    int columns = graphic.bytesPerRow * 8;
    int rows = graphic.rows();
    ModuleThing picture;
    picture.at = place(Rotation::Normal, columns * magnifyX, rows * magnifyY, 0, rows * magnifyY);
    picture.columns = columns;
    picture.moduleWidth = magnifyX;
    picture.rowHeights.assign(std::size_t(rows), magnifyY);
    picture.modules.resize(std::size_t(columns) * std::size_t(rows));
    for (std::size_t i = 0; i < picture.modules.size(); ++i)
        picture.modules[i] = (graphic.bytes[i / 8] >> (7 - i % 8)) & 1;
    picture.ink = fieldInk();
    label_->things.push_back(std::move(picture));
}

// ^GFa,b,c,d,data: a is A (ASCII hexadecimal), B (binary) or C (compressed binary), c the
// picture's bytes, d the bytes of a row. Data in base64 (":B64:", ":Z64:" zlib) is read whatever
// a says; compressed binary without it is not drawn.
bool ZplFormat::graphicField(const ZplParameters& parameters, const ZplCommand&) {
    char format = parameters.letter(0).value_or('A');
    int totalBytes = parameters.number(2).value_or(0);
    int bytesPerRow = parameters.number(3).value_or(0);
    std::string data = parameters.text(4).value_or("");
    bool base64 = data.starts_with(":B64:") || data.starts_with(":Z64:");
    std::optional<GraphicBytes> graphic;
    if (format == 'A' || base64) {
        graphic = decodeAsciiGraphic(data, totalBytes, bytesPerRow);
    } else if (format == 'B' && acceptedGraphicSize(totalBytes, bytesPerRow)) {
        graphic = GraphicBytes{bytesPerRow, std::vector<std::uint8_t>(data.begin(), data.end())};
        graphic->bytes.resize(std::size_t(totalBytes) / bytesPerRow * bytesPerRow, 0);
    }
    if (!graphic)
        return false;
    drawGraphic(*graphic, 1, 1);
    return true;
}

// ~DGname,t,w,data: stores a picture of t bytes, w to a row, for ^XG.
bool ZplFormat::downloadGraphic(const ZplParameters& parameters, const ZplCommand&) {
    std::optional<std::string> name = parameters.text(0);
    std::optional<GraphicBytes> graphic =
        decodeAsciiGraphic(parameters.text(3).value_or(""), parameters.number(1).value_or(0),
                           parameters.number(2).value_or(0));
    if (!name || !graphic)
        return false;
    storedGraphics_[storedName(*name)] = std::move(*graphic);
    return true;
}

// ^XGname,mx,my: draws a stored picture, magnified mx across and my down.
bool ZplFormat::recallGraphic(const ZplParameters& parameters, const ZplCommand&) {
    auto found = storedGraphics_.find(storedName(parameters.text(0).value_or("")));
    if (found == storedGraphics_.end())
        return false;
    drawGraphic(found->second, std::clamp(parameters.number(1).value_or(1), 1, 10),
                std::clamp(parameters.number(2).value_or(1), 1, 10));
    return true;
}

}  // namespace zorvik::preview
