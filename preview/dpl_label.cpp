// One DPL label format: its commands (D, Q, m, n, A, C, R...) and its records (text in the
// bitmap fonts and the scalable font, lines and boxes, barcodes).
#include "preview/dpl_label.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "jobs/cp1252.h"
#include "preview/label_font.h"
#include "preview/whole_number.h"

namespace zorvik::preview {

namespace {

// The bitmap fonts 0 to 8 at 203 dots per inch: character height, width and the gap between
// characters, in dots. Fonts 5 and 6 hold capitals only; the preview draws whatever it is given.
struct BitmapFont {
    int height;
    int width;
    int gap;
};
constexpr BitmapFont kBitmapFonts[] = {{7, 5, 1},   {13, 7, 2},  {18, 10, 2},
                                       {27, 14, 2}, {36, 18, 3}, {52, 18, 3},
                                       {64, 32, 4}, {32, 15, 3}, {28, 15, 3}};

// A multiplier: 1-9, then A-Z for 10-35 and a-z for 36-61.
int multiplier(char c) {
    if (c >= '0' && c <= '9')
        return std::max(1, c - '0');
    if (c >= 'A' && c <= 'Z')
        return 10 + (c - 'A');
    if (c >= 'a' && c <= 'z')
        return 36 + (c - 'a');
    return 1;
}

std::optional<Rotation> rotationOf(char c) {
    switch (c) {
        case '1':
            return Rotation::Normal;
        case '2':
            return Rotation::Rotated90;
        case '3':
            return Rotation::Inverted180;
        case '4':
            return Rotation::Rotated270;
        default:
            return std::nullopt;
    }
}

struct BarcodeKind {
    char id;
    Symbology symbology;
    std::size_t digits;  // the data digits before the check digit; 0 takes the data as it is
};
constexpr BarcodeKind kBarcodes[] = {
    {'A', Symbology::Code39, 0},
    {'B', Symbology::UpcA, 11},
    {'C', Symbology::UpcE, 6},
    {'D', Symbology::Interleaved2Of5, 0},
    {'E', Symbology::Code128, 0},
    {'F', Symbology::Ean13, 12},
    {'G', Symbology::Ean8, 7},
    {'I', Symbology::Codabar, 0},
    {'J', Symbology::Interleaved2Of5, 0},
    {'O', Symbology::Code93, 0},
};

}  // namespace

// a b[bb] c d eee ffff gggg data: rotation, font or barcode, width and height multipliers (wide
// and narrow bar), size or bar height, row, column.
struct DplLabel::Record {
    Rotation rotation = Rotation::Normal;
    std::string type;  // "2", "9", "e", "W1c", "X"
    char width = '1';
    char height = '1';
    std::string size;  // eee
    int row = 0;
    int column = 0;
    std::string data;
    int line = 0;

    static std::optional<Record> read(std::string_view line, int lineNumber) {
        Record record;
        std::optional<Rotation> rotation = rotationOf(line.empty() ? ' ' : line[0]);
        std::size_t typeLength = line.size() > 1 && line[1] == 'W' ? 3 : 1;
        if (!rotation || line.size() < 14 + typeLength)
            return std::nullopt;
        std::size_t at = 1 + typeLength;
        std::optional<int> row = wholeNumber(line.substr(at + 5, 4));
        std::optional<int> column = wholeNumber(line.substr(at + 9, 4));
        if (!row || !column)
            return std::nullopt;
        record.rotation = *rotation;
        record.type = std::string(line.substr(1, typeLength));
        record.width = line[at];
        record.height = line[at + 1];
        record.size = std::string(line.substr(at + 2, 3));
        record.row = *row;
        record.column = *column;
        record.data = std::string(line.substr(at + 13));
        record.line = lineNumber;
        return record;
    }
};

DplLabel::DplLabel(int dotsPerMm, bool metric, JobPicture& picture)
    : dotsPerMm_(dotsPerMm), metric_(metric), picture_(picture) {
    label_.dotsPerMm = dotsPerMm;
    // The printer's width is not in the job: 4 inches, as for ZPL.
    label_.width = static_cast<int>(4 * 25.4 * dotsPerMm);
}

int DplLabel::toDots(int units) const {
    double millimetres = metric_ ? units / 10.0 : units * 0.254;
    return static_cast<int>(std::lround(millimetres * dotsPerMm_));
}

bool DplLabel::follow(std::string_view line, int lineNumber) {
    if (line.empty())
        return true;
    if (rotationOf(line[0])) {
        record(line, lineNumber);
        return true;
    }
    if (line[0] == 'E')
        return false;
    if (!formatCommand(line))
        picture_.notDrawn.push_back({std::string(1, line[0]), lineNumber});
    return true;
}

// The commands of a label format; false for one that the preview does not follow.
bool DplLabel::formatCommand(std::string_view line) {
    std::string_view value = line.substr(1);
    switch (line[0]) {
        case 'D':  // dot width and height: every dot of fonts and bars is that many dots
            if (value.size() >= 2) {
                dotWidth_ = std::clamp(value[0] - '0', 1, 9);
                dotHeight_ = std::clamp(value[1] - '0', 1, 9);
            }
            return true;
        case 'Q':
            label_.quantity = std::max(1, wholeNumber(value).value_or(1));
            return true;
        case 'm':
            metric_ = true;
            return true;
        case 'n':
            metric_ = false;
            return true;
        case 'A':  // format attribute: 5 inverts what is drawn after it, the others draw black
            ink_ = value == "5" ? Ink::Reverse : Ink::Black;
            return true;
        case 'C':
            columnOffset_ = wholeNumber(value).value_or(0);
            return true;
        case 'R':
            rowOffset_ = wholeNumber(value).value_or(0);
            return true;
        case 'H':  // heat, speeds, slashed zero, symbol set: how it prints, not what
        case 'P':
        case 'S':
        case 'p':
        case 'z':
        case 'y':
            return true;
        default:
            return false;
    }
}

void DplLabel::record(std::string_view line, int lineNumber) {
    std::optional<Record> read = Record::read(line, lineNumber);
    bool drawn = false;
    if (read) {
        char type = read->type[0];
        if (type >= '0' && type <= '8')
            drawn = bitmapText(*read);
        else if (type == '9')
            drawn = scalableText(*read);
        else if (type == 'X')
            drawn = graphic(*read);
        else if (type != 'Y')
            drawn = barcode(*read);
    }
    if (!drawn)
        picture_.notDrawn.push_back(
            {std::string(line.substr(0, read ? 1 + read->type.size() : 2)), lineNumber});
}

void DplLabel::place(const Placement& at, SymbolSize size) {
    int top = at.y;
    if (at.rotation == Rotation::Inverted180)
        top = at.y - size.height;
    else if (at.rotation == Rotation::Rotated270)
        top = at.y - size.width;
    highest_ = std::max(highest_, -top);
}

void DplLabel::addText(const Record& record, int height, int width, int cellAdvance) {
    std::string text = cp1252ToUtf8(record.data);
    SymbolSize size{LabelFont::textWidth(text, height, width, cellAdvance), height};
    Placement at =
        turnedAboutLowerLeft(record.rotation, column(record.column), row(record.row), size);
    place(at, size);
    label_.things.emplace_back(TextThing{at, 0, 0, height, width, cellAdvance, text, ink_});
}

bool DplLabel::bitmapText(const Record& record) {
    const BitmapFont& font = kBitmapFonts[record.type[0] - '0'];
    // The font tables are for 8 dots/mm; other heads draw the same size in their own dots.
    auto scaled = [&](int dots, int times, int dot) {
        return std::max(1, dots * dotsPerMm_ / 8) * times * dot;
    };
    int widthTimes = multiplier(record.width);
    int height = scaled(font.height, multiplier(record.height), dotHeight_);
    int width = scaled(font.width, widthTimes, dotWidth_);
    addText(record, height, width, width + scaled(font.gap, widthTimes, dotWidth_));
    return true;
}

// Font 9: eee is the size in points (or A and the points); S, U or u and an id select a
// scalable font whose height and width follow the column, in points (P and three digits) or
// dots (four digits).
bool DplLabel::scalableText(const Record& record) {
    auto pointsToDots = [&](int points) {
        return static_cast<int>(std::lround(points * 25.4 / 72.0 * dotsPerMm_));
    };
    int height = 0;
    int width = 0;
    char kind = record.size[0];
    if (kind == 'S' || kind == 'U' || kind == 'u') {
        if (record.data.size() < 8)
            return false;
        auto size = [&](std::string_view field) -> std::optional<int> {
            if (field[0] == 'P') {
                std::optional<int> points = wholeNumber(field.substr(1));
                return points ? std::optional<int>(pointsToDots(*points)) : std::nullopt;
            }
            return wholeNumber(field);
        };
        std::optional<int> h = size(std::string_view(record.data).substr(0, 4));
        std::optional<int> w = size(std::string_view(record.data).substr(4, 4));
        if (!h || !w || *h == 0 || *w == 0)
            return false;
        Record text = record;
        text.data = record.data.substr(8);
        addText(text, std::min(*h, 4000), std::min(*w, 4000), 0);
        return true;
    }
    std::optional<int> points = wholeNumber(kind == 'A' ? record.size.substr(1) : record.size);
    if (!points || *points == 0)
        return false;
    height = pointsToDots(*points) * multiplier(record.height);
    width = pointsToDots(*points) * multiplier(record.width);
    addText(record, std::min(height, 4000), std::min(width, 4000), 0);
    return true;
}

// X with eee the fill pattern, the row and column of the centre, and C ppp bbbb rrrr: a circle
// of radius rrrr. Pattern 0 draws its outline (one dot, the printer's thinnest line), 1 fills it;
// the shading patterns 2-11 are not drawn.
bool DplLabel::circle(const Record& record) {
    std::optional<int> pattern = wholeNumber(record.size);
    std::string_view data = record.data;
    std::optional<int> radius = data.size() >= 12 ? wholeNumber(data.substr(8, 4)) : std::nullopt;
    if (!pattern || *pattern > 1 || !radius || *radius == 0)
        return false;
    int r = std::min(toDots(*radius), 16000);
    int diameter = std::max(3, 2 * r);
    Placement at{column(record.column) - r, row(record.row) - r, Rotation::Normal};
    place(at, {diameter, diameter});
    label_.things.emplace_back(
        ShapeThing{at, Shape::Ellipse, diameter, diameter, *pattern == 1 ? diameter : 1, 0, ink_});
    return true;
}

void DplLabel::rectangle(int x, int y, int width, int height) {
    if (width <= 0 || height <= 0)
        return;
    Placement at{x, y - height, Rotation::Normal};
    place(at, {width, height});
    label_.things.emplace_back(
        ShapeThing{at, Shape::Box, width, height, std::min(width, height), 0, ink_});
}

// X: L hhh vvv or l hhhh vvvv is a line hhh wide and vvv high; B hhh vvv bbb sss or
// b hhhh vvvv bbbb ssss a box with top and bottom bbb thick, sides sss thick. The corner
// given is the lower left one.
bool DplLabel::graphic(const Record& record) {
    std::string_view data = record.data;
    if (data.empty())
        return false;
    if (data[0] == 'C')
        return circle(record);
    std::size_t digitsEach = data[0] == 'l' || data[0] == 'b' ? 4 : 3;
    std::size_t count = data[0] == 'L' || data[0] == 'l' ? 2 : 4;
    if ((data[0] != 'L' && data[0] != 'l' && data[0] != 'B' && data[0] != 'b') ||
        data.size() < 1 + count * digitsEach)
        return false;
    int values[4] = {0, 0, 0, 0};
    for (std::size_t i = 0; i < count; ++i) {
        std::optional<int> value = wholeNumber(data.substr(1 + i * digitsEach, digitsEach));
        if (!value)
            return false;
        values[i] = toDots(*value);
    }
    int x = column(record.column);
    int y = row(record.row);
    int width = values[0];
    int height = values[1];
    if (count == 2) {
        rectangle(x, y, width, height);
        return true;
    }
    int across = std::min(values[2], height);
    int side = std::min(values[3], width);
    rectangle(x, y, width, across);
    rectangle(x, y - height + across, width, across);
    rectangle(x, y, side, height);
    rectangle(x + width - side, y, side, height);
    return true;
}

bool DplLabel::barcode(const Record& record) {
    BarcodeRequest request;
    request.data = record.data;
    char id = record.type[0];
    bool humanReadable = std::isupper(static_cast<unsigned char>(id)) != 0;
    const std::string& type = record.type;
    SymbolLayout layout;
    layout.module = multiplier(record.height) * dotWidth_;
    if (type == "W1c" || type == "W1C" || type == "W1d" || type == "W1D") {
        // The module of a two-dimensional code is its narrow bar width, in dots.
        request.symbology =
            type[2] == 'c' || type[2] == 'C' ? Symbology::DataMatrix : Symbology::QrCode;
        humanReadable = false;
    } else if (id == 'z') {
        // PDF417's data starts with T or F (truncated), the security level (0-8), and the rows
        // and columns in two digits each (00 lets the printer choose).
        if (record.data.size() < 6)
            return false;
        request.symbology = Symbology::Pdf417;
        request.pdfSecurity = std::clamp(record.data[1] - '0', 0, 8);
        request.pdfRows = wholeNumber(record.data.substr(2, 2)).value_or(0);
        request.pdfColumns = wholeNumber(record.data.substr(4, 2)).value_or(0);
        request.data = record.data.substr(6);
        layout.rowHeight = 3 * layout.module;
    } else {
        auto kind = std::find_if(std::begin(kBarcodes), std::end(kBarcodes), [&](auto& known) {
            return known.id == std::toupper(static_cast<unsigned char>(id));
        });
        if (type.size() != 1 || kind == std::end(kBarcodes))
            return false;
        request.symbology = kind->symbology;
        request.checkDigit = kind->id == 'J';
        if (kind->digits > 0)
            request.data = request.data.substr(0, kind->digits);
        layout.barHeight = std::max(1, toDots(wholeNumber(record.size).value_or(0)));
        // The wide bar c of a code of two widths; one no wider than the narrow bar would make
        // the code unreadable and is left to libzint's ratio.
        int wideBar = multiplier(record.width) * dotWidth_;
        layout.wideBar = wideBar > layout.module ? wideBar : 0;
    }
    layout.humanReadable = humanReadable;
    layout.ink = ink_;
    EncodedSymbol symbol = encodeSymbol(request);
    if (!symbol.error.empty())
        return false;
    SymbolSize size = symbolSize(symbol, layout);
    Placement at =
        turnedAboutLowerLeft(record.rotation, column(record.column), row(record.row), size);
    place(at, size);
    addSymbol(label_, at, symbol, layout);
    return true;
}

// The job does not say how long the label is: the preview makes it as tall as what it holds,
// rounded up to a whole quarter of an inch, and moves everything up onto it.
LabelScene DplLabel::finish() {
    int quarterInch = static_cast<int>(std::lround(25.4 / 4 * dotsPerMm_));
    label_.height = std::max(1, (highest_ + quarterInch - 1) / quarterInch) * quarterInch;
    for (DrawnThing& thing : label_.things)
        std::visit([&](auto& drawn) { drawn.at.y += label_.height; }, thing);
    return std::move(label_);
}

}  // namespace zorvik::preview
