// One SBPL label: position, expansion, pitch and rotation; text in the printer's fonts, lines
// and boxes, linear barcodes and the two-dimensional codes (QR, Data Matrix).
#include "preview/sbpl_label.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "jobs/cp1252.h"
#include "jobs/line_commands.h"
#include "preview/barcode_symbol.h"
#include "preview/label_font.h"
#include "preview/whole_number.h"

namespace zorvik::preview {

namespace {

// The printer's fonts at 8 dots/mm: character width and height in dots. The larger ones take a
// digit before their text that turns their smoothing on or off.
struct SbplFont {
    const char* name;
    int width;
    int height;
    bool smoothingDigit = false;
};
constexpr SbplFont kFonts[] = {{"U", 5, 9},          {"S", 8, 15},         {"M", 13, 20},
                               {"XU", 5, 9},         {"XS", 17, 17},       {"XM", 24, 24},
                               {"XL", 48, 48},       {"XB", 48, 48, true}, {"WB", 18, 30, true},
                               {"WL", 28, 52, true}, {"XW", 48, 48, true}, {"OA", 15, 22},
                               {"OB", 20, 24}};

// Commands that set up the printer or the print (speed, darkness, sensor, code page, print
// length, base reference point) and the label's own start and end: followed without drawing.
constexpr const char* kSettings[] = {"#E", "CS", "EX", "A3", "PS", "PR", "IG", "ID",
                                     "CT", "A",  "Z",  "E",  "WD", "NC", "TK"};

struct BarcodeKind {
    char id;
    Symbology symbology;
};
constexpr BarcodeKind kBarcodes[] = {
    {'0', Symbology::Codabar}, {'1', Symbology::Code39},  {'2', Symbology::Interleaved2Of5},
    {'3', Symbology::Ean13},   {'4', Symbology::Ean8},    {'C', Symbology::Code93},
    {'E', Symbology::UpcE},    {'G', Symbology::Code128}, {'I', Symbology::Gs1_128}};

// Code 128 data with its start and subset codes (">F", ">G", ">H" and the like) taken out:
// they choose how the data is encoded, not what it says.
std::string code128Data(std::string_view data) {
    std::string bytes;
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (data[i] == '>' && i + 1 < data.size() && data[i + 1] >= 'A' && data[i + 1] <= 'H') {
            ++i;
            continue;
        }
        bytes += data[i];
    }
    return bytes;
}

}  // namespace

SbplLabel::SbplLabel(int dotsPerMm, JobPicture& picture)
    : dotsPerMm_(dotsPerMm), picture_(picture) {
    label_.dotsPerMm = dotsPerMm;
}

void SbplLabel::follow(const SbplCommand& command) {
    const std::string& name = command.name;
    std::string_view parameters = command.parameters;
    bool followed = true;
    if (name == "H" || name == "V") {
        (name == "H" ? x_ : y_) = std::min(wholeNumber(parameters).value_or(0), 9999);
    } else if (name == "L" && parameters.size() >= 4) {
        widthTimes_ = std::clamp(wholeNumber(parameters.substr(0, 2)).value_or(1), 1, 36);
        heightTimes_ = std::clamp(wholeNumber(parameters.substr(2, 2)).value_or(1), 1, 36);
    } else if (name == "P") {
        pitch_ = std::min(wholeNumber(parameters).value_or(2), 99);
    } else if (name == "%") {
        constexpr Rotation kTurns[] = {Rotation::Normal, Rotation::Rotated270,
                                       Rotation::Inverted180, Rotation::Rotated90};
        rotation_ = kTurns[std::clamp(wholeNumber(parameters).value_or(0), 0, 3)];
    } else if (name == "Q") {
        label_.quantity = std::max(1, wholeNumber(parameters).value_or(1));
    } else if (name == "A1" && parameters.size() >= 8) {
        // The label's size: its height (V) and width (H) in dots.
        label_.height = wholeNumber(parameters.substr(0, 4)).value_or(0);
        label_.width = wholeNumber(parameters.substr(4, 4)).value_or(0);
    } else if (name == "FW") {
        followed = line(parameters);
    } else if (name == "$") {
        followed = vectorFont(parameters);
    } else if (name == "RD") {
        followed = rasterFont(parameters);
    } else if (name == "(") {
        followed = reverseArea(parameters);
    } else if (name == "BK") {
        followed = pdf417(parameters);
    } else if (name == "B" || name == "BD" || name == "D" || name == "2D" || name == "DN" ||
               name == "DS") {
        followed = barcode(command);
    } else if (std::find(std::begin(kSettings), std::end(kSettings), name) == std::end(kSettings)) {
        followed = text(command);
    }
    if (!followed)
        picture_.notDrawn.push_back({"<ESC>" + name, command.line});
}

void SbplLabel::add(DrawnThing thing, SymbolSize size) {
    Placement at = std::visit([](auto& drawn) { return drawn.at; }, thing);
    int across = size.width;
    int down = size.height;
    if (at.rotation == Rotation::Rotated90 || at.rotation == Rotation::Rotated270)
        std::swap(across, down);
    bool backwards = at.rotation == Rotation::Inverted180 || at.rotation == Rotation::Rotated90;
    bool upwards = at.rotation == Rotation::Inverted180 || at.rotation == Rotation::Rotated270;
    right_ = std::max(right_, backwards ? at.x : at.x + across);
    bottom_ = std::max(bottom_, upwards ? at.y : at.y + down);
    label_.things.push_back(std::move(thing));
}

bool SbplLabel::text(const SbplCommand& command) {
    auto font = std::find_if(std::begin(kFonts), std::end(kFonts),
                             [&](const SbplFont& known) { return command.name == known.name; });
    if (font == std::end(kFonts))
        return false;
    auto scaled = [&](int dots, int times) { return std::max(1, dots * dotsPerMm_ / 8) * times; };
    int width = scaled(font->width, widthTimes_);
    int height = scaled(font->height, heightTimes_);
    std::string_view text = command.parameters;
    if (font->smoothingDigit && !text.empty() && (text[0] == '0' || text[0] == '1'))
        text.remove_prefix(1);
    addText(text, height, width, width + pitch_ * widthTimes_);
    return true;
}

void SbplLabel::addText(std::string_view bytes, int height, int width, int cellAdvance) {
    std::string text = cp1252ToUtf8(bytes);
    SymbolSize size{LabelFont::textWidth(text, height, width, cellAdvance), height};
    add(TextThing{{x_, y_, rotation_}, 0, 0, height, width, cellAdvance, text, Ink::Black}, size);
}

// $a,bbb,ccc,d chooses the vector font: a A proportional or B fixed, bbb the width and ccc the
// height of a character in dots, d a variation (outlined, shaded, italic...), drawn as the
// standard one. $=data then draws data in it.
bool SbplLabel::vectorFont(std::string_view parameters) {
    if (!parameters.empty() && parameters[0] == '=') {
        if (!vectorFont_)
            return false;
        const ScalableSize& font = *vectorFont_;
        addText(parameters.substr(1), font.height, font.width, font.fixed ? font.width : 0);
        return true;
    }
    std::vector<std::string_view> fields;
    splitAtCommas(parameters, 0, 4, fields);
    if (fields[0] != "A" && fields[0] != "B")
        return false;
    std::optional<int> width = wholeNumber(fields[1]);
    std::optional<int> height = wholeNumber(fields[2]);
    if (!width || !height || *width == 0 || *height == 0)
        return false;
    vectorFont_ = ScalableSize{std::min(*height, 4000), std::min(*width, 4000), fields[0] == "B"};
    return true;
}

// RDabb,ccc,ddd,data: the raster font a (A a serif, B a sans serif face; both drawn in the label
// font), ccc wide and ddd high in dots, or in points as P and two digits.
bool SbplLabel::rasterFont(std::string_view parameters) {
    std::vector<std::string_view> fields;
    std::size_t textAt = splitAtCommas(parameters, 0, 3, fields);
    if (textAt > parameters.size() || fields[0].empty() ||
        (fields[0][0] != 'A' && fields[0][0] != 'B'))
        return false;
    auto dots = [&](std::string_view size) -> std::optional<int> {
        bool points = !size.empty() && size[0] == 'P';
        std::optional<int> value = wholeNumber(points ? size.substr(1) : size);
        if (!value || *value == 0)
            return std::nullopt;
        int inDots =
            points ? static_cast<int>(std::lround(*value * 25.4 / 72 * dotsPerMm_)) : *value;
        return std::clamp(inDots, 1, 4000);
    };
    std::optional<int> width = dots(fields[1]);
    std::optional<int> height = dots(fields[2]);
    if (!width || !height)
        return false;
    addText(parameters.substr(textAt), *height, *width, 0);
    return true;
}

void SbplLabel::rectangle(int x, int y, int width, int height) {
    if (width <= 0 || height <= 0)
        return;
    add(ShapeThing{{x, y, Rotation::Normal},
                   Shape::Box,
                   width,
                   height,
                   std::min(width, height),
                   0,
                   Ink::Black},
        {width, height});
}

// FW aa H cccc: a line aa dots thick and cccc long, across (H) or down (V); FW aa bb V cccc
// H dddd (or H dddd V cccc): a box whose top and bottom are aa thick and sides bb thick.
bool SbplLabel::line(std::string_view parameters) {
    if (parameters.size() == 7 && (parameters[2] == 'H' || parameters[2] == 'V')) {
        std::optional<int> thickness = wholeNumber(parameters.substr(0, 2));
        std::optional<int> length = wholeNumber(parameters.substr(3, 4));
        if (!thickness || !length)
            return false;
        if (parameters[2] == 'H')
            rectangle(x_, y_, *length, *thickness);
        else
            rectangle(x_, y_, *thickness, *length);
        return true;
    }
    if (parameters.size() != 14)
        return false;
    std::optional<int> across = wholeNumber(parameters.substr(0, 2));
    std::optional<int> side = wholeNumber(parameters.substr(2, 2));
    std::optional<int> first = wholeNumber(parameters.substr(5, 4));
    std::optional<int> second = wholeNumber(parameters.substr(10, 4));
    char firstAxis = parameters[4];
    if (!across || !side || !first || !second || (firstAxis != 'H' && firstAxis != 'V') ||
        parameters[9] != (firstAxis == 'H' ? 'V' : 'H'))
        return false;
    int width = firstAxis == 'H' ? *first : *second;
    int height = firstAxis == 'H' ? *second : *first;
    int top = std::min(*across, height);
    int sides = std::min(*side, width);
    rectangle(x_, y_, width, top);
    rectangle(x_, y_ + height - top, width, top);
    rectangle(x_, y_, sides, height);
    rectangle(x_ + width - sides, y_, sides, height);
    return true;
}

// ( aaaa,bbbb: the area aaaa dots wide and bbbb high from the position is printed reversed, with
// whatever was drawn in it before.
bool SbplLabel::reverseArea(std::string_view parameters) {
    std::size_t comma = parameters.find(',');
    if (comma == std::string_view::npos)
        return false;
    std::optional<int> width = wholeNumber(parameters.substr(0, comma));
    std::optional<int> height = wholeNumber(parameters.substr(comma + 1));
    if (!width || !height || *width <= 0 || *height <= 0)
        return false;
    int w = std::min(*width, 9999);
    int h = std::min(*height, 9999);
    add(ShapeThing{{x_, y_, Rotation::Normal}, Shape::Box, w, h, std::min(w, h), 0, Ink::Reverse},
        {w, h});
    return true;
}

// BK aa bb c dd ee ffff data: PDF417 of aa-dot modules in rows bb dots high, security level c,
// dd code words to a row and ee rows (00 lets the printer choose), ffff characters of data.
bool SbplLabel::pdf417(std::string_view parameters) {
    if (parameters.size() < 13)
        return false;
    std::optional<int> module = wholeNumber(parameters.substr(0, 2));
    std::optional<int> rowHeight = wholeNumber(parameters.substr(2, 2));
    std::optional<int> security = wholeNumber(parameters.substr(4, 1));
    std::optional<int> columns = wholeNumber(parameters.substr(5, 2));
    std::optional<int> rows = wholeNumber(parameters.substr(7, 2));
    std::optional<int> count = wholeNumber(parameters.substr(9, 4));
    if (!module || !rowHeight || !security || !columns || !rows || !count || *module == 0)
        return false;
    BarcodeRequest request;
    request.symbology = Symbology::Pdf417;
    request.data = std::string(parameters.substr(13, static_cast<std::size_t>(*count)));
    request.pdfSecurity = std::min(*security, 8);
    request.pdfColumns = std::min(*columns, 30);
    request.pdfRows = *rows >= 3 ? std::min(*rows, 90) : 0;
    SymbolLayout layout;
    layout.module = std::min(*module, 40);
    layout.rowHeight = std::clamp(*rowHeight, 1, 99);
    return addBarcode(request, layout);
}

// B a bb ccc data (ratio 1:3), BD (2:5) and D (1:2, with the human-readable line beneath):
// symbology a, narrow bar bb dots, bars ccc dots high. 2D30,e,mm,... then DN nnnn,data or
// DS n,data: a QR code of mm-dot modules; 2D50,mm,... a Data Matrix.
bool SbplLabel::barcode(const SbplCommand& command) {
    std::string_view parameters = command.parameters;
    const std::string& name = command.name;
    if (name == "2D") {
        pendingTwoD_ = parameters.substr(0, 2) == "30"   ? Symbology::QrCode
                       : parameters.substr(0, 2) == "50" ? Symbology::DataMatrix
                                                         : std::optional<Symbology>();
        std::size_t comma = parameters.find(',', parameters.find(',') + 1);
        std::size_t sizeAt = pendingTwoD_ == Symbology::QrCode ? comma : parameters.find(',');
        twoDModule_ =
            sizeAt == std::string_view::npos
                ? 3
                : std::clamp(wholeNumber(parameters.substr(sizeAt + 1, 2)).value_or(3), 1, 40);
        return pendingTwoD_.has_value();
    }
    BarcodeRequest request;
    SymbolLayout layout;
    if (name == "DN" || name == "DS") {
        std::size_t comma = parameters.find(',');
        if (!pendingTwoD_ || comma == std::string_view::npos)
            return false;
        request.symbology = *pendingTwoD_;
        request.data = std::string(parameters.substr(comma + 1));
        layout.module = twoDModule_;
        pendingTwoD_.reset();
    } else {
        if (parameters.size() < 6)
            return false;
        auto kind =
            std::find_if(std::begin(kBarcodes), std::end(kBarcodes),
                         [&](const BarcodeKind& known) { return known.id == parameters[0]; });
        std::optional<int> narrow = wholeNumber(parameters.substr(1, 2));
        std::optional<int> height = wholeNumber(parameters.substr(3, 3));
        if (kind == std::end(kBarcodes) || !narrow || !height)
            return false;
        request.symbology = kind->symbology;
        request.data = std::string(parameters.substr(6));
        if (request.symbology == Symbology::Code128 || request.symbology == Symbology::Gs1_128)
            request.data = code128Data(request.data);
        if (request.symbology == Symbology::Ean13 && request.data.size() == 11)
            request.symbology = Symbology::UpcA;
        else if (request.symbology == Symbology::Ean13)
            request.data = request.data.substr(0, 12);
        layout.module = std::clamp(*narrow, 1, 40);
        // The command sets the ratio of narrow to wide bars: 1:3, 2:5 or 1:2.
        layout.wideBar = name == "B"    ? 3 * layout.module
                         : name == "BD" ? (5 * layout.module + 1) / 2
                                        : 2 * layout.module;
        layout.barHeight = std::max(1, *height);
        layout.humanReadable = name == "D";
    }
    return addBarcode(request, layout);
}

bool SbplLabel::addBarcode(const BarcodeRequest& request, const SymbolLayout& layout) {
    EncodedSymbol symbol = encodeSymbol(request);
    if (!symbol.error.empty())
        return false;
    Placement at{x_, y_, rotation_};
    LabelScene drawn;
    addSymbol(drawn, at, symbol, layout);
    SymbolSize size = symbolSize(symbol, layout);
    for (DrawnThing& thing : drawn.things)
        add(std::move(thing), size);
    return true;
}

// Without <ESC>A1 the job does not say how large the label is: 4 inches wide, and as long as
// what it holds, rounded up to a whole quarter of an inch.
LabelScene SbplLabel::finish() {
    int quarterInch = static_cast<int>(std::lround(25.4 / 4 * dotsPerMm_));
    if (label_.width <= 0)
        label_.width = std::max(static_cast<int>(4 * 25.4 * dotsPerMm_), right_);
    if (label_.height <= 0)
        label_.height = std::max(1, (bottom_ + quarterInch - 1) / quarterInch) * quarterInch;
    return std::move(label_);
}

}  // namespace zorvik::preview
