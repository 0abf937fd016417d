// The fields of a ZPL label: origin, data, fonts and text.
#include <algorithm>
#include <cctype>

#include "jobs/cp1252.h"
#include "preview/label_font.h"
#include "preview/zpl_format.h"

namespace zorvik::preview {

namespace {

// A fixed-width printer font: its character cell and the gap after each character, in dots.
struct FixedFont {
    char name;
    int height;
    int width;
    int gap;
};

constexpr FixedFont kFixedFonts[] = {{'A', 9, 5, 1},   {'B', 11, 7, 2},  {'C', 18, 10, 2},
                                     {'D', 18, 10, 2}, {'E', 28, 15, 5}, {'F', 26, 13, 3},
                                     {'G', 60, 40, 8}, {'H', 21, 13, 6}};

const FixedFont* fixedFont(char name) {
    for (const FixedFont& font : kFixedFonts) {
        if (font.name == name)
            return &font;
    }
    return nullptr;
}

// How a field's font is drawn: its height and stretch, and for a fixed-width font its cell.
struct TextSize {
    int height;
    int width;
    int cellAdvance;
};

// A fixed-width font is magnified by whole multiples of its cell; the condensed stand-in is
// stretched to fill about as much of the cell as the printer's characters do.
TextSize textSize(const FieldFont& font) {
    const FixedFont* fixed = fixedFont(font.name);
    if (fixed == nullptr)
        return {font.height, font.width, 0};
    int high = std::max(1, font.height / fixed->height);
    int wide = std::max(1, font.width / fixed->width);
    int height = high * fixed->height;
    return {height, wide * fixed->width * 2, wide * (fixed->width + fixed->gap)};
}

}  // namespace

bool ZplFormat::fieldOrigin(const ZplParameters& parameters, const ZplCommand&) {
    field_.x = parameters.number(0).value_or(0);
    field_.y = parameters.number(1).value_or(0);
    field_.typeset = false;
    return true;
}

bool ZplFormat::fieldTypeset(const ZplParameters& parameters, const ZplCommand&) {
    field_.x = parameters.number(0).value_or(field_.x);
    field_.y = parameters.number(1).value_or(field_.y);
    field_.typeset = true;
    return true;
}

bool ZplFormat::fieldData(const ZplParameters&, const ZplCommand& command) {
    field_.data = command.parameters;
    field_.dataLine = command.line;
    return true;
}

// ^SNv,n,z: a number that counts up from v label after label; the first label prints v.
bool ZplFormat::serialData(const ZplParameters& parameters, const ZplCommand& command) {
    std::optional<std::string> start = parameters.text(0);
    if (!start)
        return false;
    field_.data = *start;
    field_.dataLine = command.line;
    return true;
}

bool ZplFormat::fieldSeparator(const ZplParameters&, const ZplCommand&) {
    endField();
    return true;
}

// The field ends: its data is drawn, or kept for the numbered field of the recalled format.
void ZplFormat::endField() {
    if (field_.number && recalled_ && !fillingFormat_) {
        if (field_.data)
            numberedData_[*field_.number] = {*field_.data, field_.dataLine};
    } else {
        auto given = field_.number && fillingFormat_ ? numberedData_.find(*field_.number)
                                                     : numberedData_.end();
        if (given != numberedData_.end()) {
            field_.data = given->second.first;
            field_.dataLine = given->second.second;
        }
        if (field_.data)
            drawField();
    }
    field_ = {};
}

bool ZplFormat::fieldHex(const ZplParameters& parameters, const ZplCommand& command) {
    field_.hexIndicator = command.parameters.empty() ? '_' : command.parameters.front();
    (void)parameters;
    return true;
}

bool ZplFormat::fieldBlock(const ZplParameters& parameters, const ZplCommand&) {
    TextBlock block;
    block.width = std::max(0, parameters.number(0).value_or(0));
    block.maxLines = std::clamp(parameters.number(1).value_or(1), 1, 9999);
    block.lineSpacing = parameters.number(2).value_or(0);
    block.justification = parameters.letter(3).value_or('L');
    block.hangingIndent = std::max(0, parameters.number(4).value_or(0));
    field_.block = block;
    return true;
}

// ^TBo,w,h: a block w dots wide and h high, turned by o; the lines that do not fit are cut off.
bool ZplFormat::textBlock(const ZplParameters& parameters, const ZplCommand&) {
    TextBlock block;
    block.width = std::max(0, parameters.number(1).value_or(0));
    block.height = std::max(0, parameters.number(2).value_or(0));
    block.cutOff = true;
    field_.block = block;
    if (std::optional<Rotation> rotation = rotationFromLetter(parameters.letter(0)))
        field_.rotation = rotation;
    return true;
}

bool ZplFormat::fieldReverse(const ZplParameters&, const ZplCommand&) {
    field_.reverse = true;
    return true;
}

bool ZplFormat::fieldOrientation(const ZplParameters& parameters, const ZplCommand&) {
    defaultRotation_ = rotationFromLetter(parameters.letter(0)).value_or(defaultRotation_);
    return true;
}

// ^Afo,h,w: f the font name (also "@" with a font file, drawn as the scalable font).
bool ZplFormat::font(const ZplParameters& parameters, const ZplCommand& command) {
    if (command.parameters.empty())
        return false;
    char name = static_cast<char>(std::toupper(static_cast<unsigned char>(command.parameters[0])));
    ZplParameters rest(std::string_view(command.parameters).substr(1));
    FieldFont chosen{name == '@' ? '0' : name, 0, 0};
    std::optional<int> height = rest.number(1);
    std::optional<int> width = rest.number(2);
    chosen.height = std::clamp(height.value_or(width.value_or(defaultFont_.height)), 1, 32000);
    chosen.width = std::clamp(width.value_or(height.value_or(defaultFont_.width)), 1, 32000);
    field_.font = chosen;
    field_.rotation = rotationFromLetter(rest.letter(0));
    (void)parameters;
    return true;
}

// ^CFf,h,w: the font of fields that name none.
bool ZplFormat::defaultFont(const ZplParameters& parameters, const ZplCommand&) {
    if (std::optional<char> name = parameters.letter(0))
        defaultFont_.name = *name;
    std::optional<int> height = parameters.number(1);
    std::optional<int> width = parameters.number(2);
    const FixedFont* fixed = fixedFont(defaultFont_.name);
    if (height || width) {
        defaultFont_.height = std::clamp(height.value_or(width.value_or(1)), 1, 32000);
        defaultFont_.width = std::clamp(width.value_or(defaultFont_.height), 1, 32000);
    } else if (fixed != nullptr) {
        defaultFont_.height = fixed->height;
        defaultFont_.width = fixed->width;
    }
    return true;
}

FieldFont ZplFormat::currentFont() const {
    return field_.font.value_or(defaultFont_);
}

// The field's data as text: hexadecimal escapes of ^FH resolved, bytes read in the job's
// character set.
std::string ZplFormat::fieldText(const std::string& data) const {
    std::string bytes;
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (field_.hexIndicator && data[i] == *field_.hexIndicator && i + 2 < data.size() &&
            std::isxdigit(static_cast<unsigned char>(data[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(data[i + 2]))) {
            bytes += static_cast<char>(std::stoi(data.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            bytes += data[i];
        }
    }
    return bytes;
}

Placement ZplFormat::place(Rotation rotation, int width, int height, int anchorX,
                           int anchorY) const {
    int x = field_.x + homeX_ - shift_;
    int y = field_.y + homeY_ + top_;
    if (!field_.typeset) {
        switch (rotation) {
            case Rotation::Normal:
                return {x, y, rotation};
            case Rotation::Rotated90:
                return {x + height, y, rotation};
            case Rotation::Inverted180:
                return {x + width, y + height, rotation};
            case Rotation::Rotated270:
                return {x, y + width, rotation};
        }
    }
    switch (rotation) {
        case Rotation::Normal:
            return {x - anchorX, y - anchorY, rotation};
        case Rotation::Rotated90:
            return {x + anchorY, y - anchorX, rotation};
        case Rotation::Inverted180:
            return {x + anchorX, y + anchorY, rotation};
        case Rotation::Rotated270:
            return {x - anchorY, y + anchorX, rotation};
    }
    return {x, y, rotation};
}

void ZplFormat::drawField() {
    std::string data = fieldText(*field_.data);
    if (field_.barcode)
        drawBarcode(*field_.barcode, data);
    else
        drawText(utf8_ ? data : cp1252ToUtf8(data));
}

void ZplFormat::drawText(const std::string& text) {
    FieldFont font = currentFont();
    Rotation rotation = field_.rotation.value_or(defaultRotation_);
    if (field_.block) {
        drawTextBlock(text, *field_.block, font, rotation);
        return;
    }
    TextSize size = textSize(font);
    int width = LabelFont::textWidth(text, size.height, size.width, size.cellAdvance);
    int baseline = LabelFont::baseline(size.height);
    TextThing thing{place(rotation, width, size.height, 0, baseline),
                    0,
                    0,
                    size.height,
                    size.width,
                    size.cellAdvance,
                    text,
                    fieldInk()};
    label_->things.push_back(std::move(thing));
}

namespace {

// Splits `text` into the lines of a block `width` dots wide at the given size: at "\&", and
// between words where a line would run wider (a word wider than the block stands alone).
std::vector<std::string> blockLines(const std::string& text, int width, const TextSize& size) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find("\\&", start);
        std::string paragraph = text.substr(start, end == std::string::npos ? end : end - start);
        std::string line;
        std::size_t word = 0;
        while (word <= paragraph.size()) {
            std::size_t space = paragraph.find(' ', word);
            std::string next =
                paragraph.substr(word, space == std::string::npos ? space : space - word);
            std::string joined = line.empty() ? next : line + " " + next;
            if (!line.empty() &&
                LabelFont::textWidth(joined, size.height, size.width, size.cellAdvance) > width) {
                lines.push_back(line);
                line = next;
            } else {
                line = joined;
            }
            if (space == std::string::npos)
                break;
            word = space + 1;
        }
        lines.push_back(line);
        if (end == std::string::npos)
            break;
        start = end + 2;
    }
    return lines;
}

}  // namespace

void ZplFormat::drawTextBlock(const std::string& text, const TextBlock& block,
                              const FieldFont& font, Rotation rotation) {
    TextSize size = textSize(font);
    std::vector<std::string> lines = blockLines(text, block.width, size);
    int lineHeight = size.height + block.lineSpacing;
    int maxLines =
        block.cutOff ? std::max(1, block.height / std::max(1, lineHeight)) : block.maxLines;
    int shown = std::min<int>(maxLines, static_cast<int>(lines.size()));
    int height = std::max(1, shown) * lineHeight - block.lineSpacing;
    int lastBaseline = (shown - 1) * lineHeight + LabelFont::baseline(size.height);
    Placement at = place(rotation, block.width, height, 0, lastBaseline);
    std::size_t drawnLines = block.cutOff ? static_cast<std::size_t>(shown) : lines.size();
    for (std::size_t i = 0; i < drawnLines; ++i) {
        // Lines past the block's last one are printed over it, as the printer does.
        int row = std::min<int>(static_cast<int>(i), shown - 1);
        int width = LabelFont::textWidth(lines[i], size.height, size.width, size.cellAdvance);
        int left = i > 0 ? block.hangingIndent : 0;
        if (block.justification == 'C')
            left = (block.width - width) / 2;
        else if (block.justification == 'R')
            left = block.width - width;
        TextThing line{at,          left,       row * lineHeight,
                       size.height, size.width, size.cellAdvance,
                       lines[i],    fieldInk()};
        label_->things.emplace_back(std::move(line));
    }
}

}  // namespace zorvik::preview
