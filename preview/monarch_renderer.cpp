// A Monarch job: format packets with their text (T), constant (C), barcode (B), line (L) and box
// (Q) fields, drawn with the data of the batch packets that name them.
#include "preview/monarch_renderer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "jobs/cp1252.h"
#include "preview/barcode_symbol.h"
#include "preview/label_font.h"
#include "preview/monarch_packets.h"
#include "preview/symbol_layout.h"
#include "preview/whole_number.h"

namespace zorvik::preview {

namespace {

// The fonts at 8 dots/mm, character width and height in dots: 1 standard, 2 reduced, 3 bold,
// 4 OCR-A. The references give no dot sizes; these are near the printed ones. Other fonts are
// drawn as the standard one.
struct MonarchFont {
    int width;
    int height;
};
constexpr MonarchFont kFonts[] = {{8, 16}, {8, 16}, {6, 10}, {13, 26}, {12, 20}};

constexpr int kQrCode = 36;

// The barcode numbers of a field's font parameter.
constexpr Symbology kBarcodes[] = {
    Symbology::UpcA,   Symbology::UpcA,    Symbology::UpcE, Symbology::Interleaved2Of5,
    Symbology::Code39, Symbology::Codabar, Symbology::Ean8, Symbology::Ean13,
    Symbology::Code128};

Rotation rotationOf(const std::string& turn) {
    // 0: the field's top to the supply's top; 1 to its left; 2 to its bottom; 3 to its right.
    constexpr Rotation kTurns[] = {Rotation::Normal, Rotation::Rotated270, Rotation::Inverted180,
                                   Rotation::Rotated90};
    return kTurns[std::clamp(wholeNumber(turn).value_or(0), 0, 3)];
}

class MonarchLabel {
  public:
    MonarchLabel(const MonarchPacket& format, int dotsPerMm, JobPicture& picture)
        : dotsPerMm_(dotsPerMm), picture_(picture) {
        measure_ = format.header.at(4).empty() ? 'E' : format.header.at(4)[0];
        label_.dotsPerMm = dotsPerMm;
        label_.height = std::max(1, toDots(format.header.at(5)));
        label_.width = std::max(1, toDots(format.header.at(6)));
    }

    LabelScene draw(const MonarchPacket& format, const std::map<int, std::string>& data) {
        for (const MonarchField& field : format.fields) {
            const std::string kind = field.at(0);
            bool drawn = false;
            if (kind == "T" || kind == "B") {
                auto value = data.find(wholeNumber(field.at(1)).value_or(-1));
                int length = wholeNumber(field.at(2)).value_or(0);
                drawn = value == data.end() ||
                        (kind == "T" ? text(field, 4, 7, value->second, 13, length)
                                     : barcode(field, value->second));
            } else if (kind == "C") {
                drawn = text(field, 1, 4, field.at(11), 10, 0);
            } else if (kind == "L" || kind == "Q") {
                drawn = lineOrBox(field, kind == "L");
            }
            if (!drawn)
                picture_.notDrawn.push_back({kind, field.line});
        }
        return std::move(label_);
    }

  private:
    // Kept within a label's reach (4 m at 8 dots/mm), whatever number the job gives.
    int toDots(const std::string& units) const {
        constexpr double kReach = 32000;
        int value = wholeNumber(units).value_or(0);
        double dots = measure_ == 'G'   ? value
                      : measure_ == 'M' ? value / 10.0 * dotsPerMm_
                                        : value * 0.254 * dotsPerMm_;
        return static_cast<int>(std::lround(std::clamp(dots, -kReach, kReach)));
    }

    // Where text `width` dots wide starts from the field's column, by the alignment: L, C and R
    // within a field of `length` characters, B centred on the column, E ending at it.
    static int alignedLeft(const std::string& alignment, int width, int length, int advance) {
        // The field length comes from the job and may be absurd: the room is reckoned wide and
        // kept within a label's reach.
        constexpr long long kFarthestDots = 1'000'000;
        int room = static_cast<int>(std::min(
            kFarthestDots, std::max<long long>(width, static_cast<long long>(length) * advance)));
        switch (alignment.empty() ? 'L' : alignment[0]) {
            case 'C':
                return (room - width) / 2;
            case 'R':
                return room - width;
            case 'B':
                return -width / 2;
            case 'E':
                return -width;
            default:
                return 0;
        }
    }

    // Text at row/column `at`, font and magnifications from `fontAt` (then colour and alignment),
    // turned by `turnAt`; `length` characters is the width of the field that it is aligned in.
    bool text(const MonarchField& field, std::size_t at, std::size_t fontAt,
              const std::string& value, std::size_t turnAt, int length) {
        int number = wholeNumber(field.at(fontAt)).value_or(1);
        const MonarchFont& font = kFonts[number >= 1 && number <= 4 ? number : 0];
        auto scaled = [&](int dots, const std::string& times) {
            return std::max(1, dots * dotsPerMm_ / 8) *
                   std::clamp(wholeNumber(times).value_or(1), 1, 7);
        };
        int height = scaled(font.height, field.at(fontAt + 1));
        int width = scaled(font.width, field.at(fontAt + 2));
        int advance = width + toDots(field.at(at + 2));
        std::string utf8 = cp1252ToUtf8(value);
        SymbolSize size{LabelFont::textWidth(utf8, height, width, advance), height};
        Placement place =
            turnedAboutLowerLeft(rotationOf(field.at(turnAt)), toDots(field.at(at + 1)),
                                 label_.height - toDots(field.at(at)), size);
        Ink ink = field.at(fontAt + 3) == "W" ? Ink::White : Ink::Black;
        int left = alignedLeft(field.at(fontAt + 4), size.width, length, advance);
        label_.things.emplace_back(TextThing{place, left, 0, height, width, advance, utf8, ink});
        return true;
    }

    // B,field,length,F/V,row,column,barcode,density,height,text,alignment,rotation. The module
    // is the density selector in dots (at least 2): the references give densities per model.
    bool barcode(const MonarchField& field, const std::string& value) {
        int number = wholeNumber(field.at(6)).value_or(0);
        if (number == kQrCode)
            return qrCode(field, value);
        if (number < 1 || number > 8)
            return false;
        BarcodeRequest request;
        request.symbology = kBarcodes[number];
        request.data = value;
        if (request.symbology == Symbology::UpcA)
            request.data = value.substr(0, 11);
        else if (request.symbology == Symbology::Ean13)
            request.data = value.substr(0, 12);
        EncodedSymbol symbol = encodeSymbol(request);
        if (!symbol.error.empty())
            return false;
        SymbolLayout layout;
        layout.module = std::clamp(wholeNumber(field.at(7)).value_or(2), 2, 10);
        layout.barHeight = std::max(1, toDots(field.at(8)));
        layout.humanReadable = field.at(9) != "8";
        SymbolSize size = symbolSize(symbol, layout);
        Placement place = turnedAboutLowerLeft(rotationOf(field.at(11)), toDots(field.at(5)),
                                               label_.height - toDots(field.at(4)), size);
        addSymbol(label_, place, symbol, layout);
        return true;
    }

    // Barcode 36: a QR code whose data starts with its error correction and input mode, as in
    // "HM,N0123"; the printer makes it as large as fits in the height, so its module is the
    // height over its rows.
    bool qrCode(const MonarchField& field, const std::string& value) {
        BarcodeRequest request;
        request.symbology = Symbology::QrCode;
        request.data = qrFieldData(value, request.qrErrorLevel);
        EncodedSymbol symbol = encodeSymbol(request);
        if (!symbol.error.empty())
            return false;
        SymbolLayout layout;
        layout.module = std::clamp(toDots(field.at(8)) / std::max(1, symbol.rows), 1, 40);
        SymbolSize size = symbolSize(symbol, layout);
        Placement place = turnedAboutLowerLeft(rotationOf(field.at(11)), toDots(field.at(5)),
                                               label_.height - toDots(field.at(4)), size);
        addSymbol(label_, place, symbol, layout);
        return true;
    }

    // L,S,row,column,end row,end column,thickness,"pattern" (across or down only) and
    // Q,row,column,end row,end column,thickness,"pattern".
    bool lineOrBox(const MonarchField& field, bool line) {
        std::size_t at = line ? 2 : 1;
        if (line && field.at(1) != "S")
            return false;
        int row = toDots(field.at(at));
        int column = toDots(field.at(at + 1));
        int endRow = toDots(field.at(at + 2));
        int endColumn = toDots(field.at(at + 3));
        int thickness = std::max(1, wholeNumber(field.at(at + 4)).value_or(1));
        if (line && row != endRow && column != endColumn)
            return false;
        int left = std::min(column, endColumn);
        int bottom = std::min(row, endRow);
        int width = std::abs(endColumn - column) + (column == endColumn ? thickness : 0);
        int height = std::abs(endRow - row) + (row == endRow ? thickness : 0);
        Placement place{left, label_.height - bottom - height, Rotation::Normal};
        label_.things.emplace_back(ShapeThing{place, Shape::Box, width, height,
                                              line ? std::min(width, height) : thickness, 0,
                                              Ink::Black});
        return true;
    }

    int dotsPerMm_;
    JobPicture& picture_;
    LabelScene label_;
    char measure_ = 'E';
};

}  // namespace

JobPicture renderMonarch(std::string_view jobText, int dotsPerMm) {
    JobPicture picture;
    std::map<std::string, MonarchPacket> formats;
    for (const MonarchPacket& packet : readMonarchPackets(jobText)) {
        const std::string kind = packet.header.at(0);
        if (kind == "F") {
            formats[packet.header.at(1)] = packet;
            continue;
        }
        auto format = formats.find(packet.header.at(1));
        if (kind != "B" || format == formats.end()) {
            picture.notDrawn.push_back({"{" + kind, packet.header.line});
            continue;
        }
        std::map<int, std::string> data;
        for (const MonarchField& field : packet.fields)
            data[wholeNumber(field.at(0)).value_or(-1)] = field.at(1);
        LabelScene label =
            MonarchLabel(format->second, dotsPerMm, picture).draw(format->second, data);
        label.quantity = std::max(1, wholeNumber(packet.header.at(3)).value_or(1));
        picture.labels.push_back(std::move(label));
    }
    return picture;
}

}  // namespace zorvik::preview
