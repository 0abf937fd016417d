// The barcodes of a ZPL label: the commands, the field data as each symbology takes it, and the
// modules from libzint laid out at ZPL's module width and height.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "preview/label_font.h"
#include "preview/zpl_format.h"

namespace zorvik::preview {

namespace {

// Code 128 field data with the invocation codes (">" and a character) read: the start and
// subset codes choose how the data is encoded, not what it says, so they are taken out; ">8"
// (FNC1) has no byte of its own and is left out of the decoded data.
std::string code128Data(std::string_view data) {
    // Reads each ">" with a character after it as one invocation pair and consumes both: "<" or
    // "0" gives ">", "=" gives "~", "1" gives byte 0x7F, and any other second character adds
    // nothing. A lone ">" at the very end is kept as itself. For example, ">;12>=3" gives "12~3".
    std::string bytes;
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (data[i] != '>' || i + 1 == data.size()) {
            bytes += data[i];
            continue;
        }
        // The pre-increment moves past the code character, so the loop's own increment does not
        // read it again as data.
        char code = data[++i];
        if (code == '<' || code == '0')
            bytes += '>';
        else if (code == '=')
            bytes += '~';
        else if (code == '1')
            bytes += '\x7F';
    }
    return bytes;
}

// Keeps only the first `count` characters, without checking that they are digits. Shorter data
// passes whole, and longer data, such as a check digit given in the field, is cut off before
// encoding.
std::string digitsUpTo(std::string_view data, std::size_t count) {
    return std::string(data.substr(0, count));
}

}  // namespace

// Replaces any barcode the field already had. It returns a reference into `field_.barcode` so each
// command can set its own extra members; the reference lasts until the field is reset. The two
// indexes differ by command because ^B3, ^BK and ^B2 have other parameters before the height.
PendingBarcode& ZplFormat::linearBarcode(const ZplCommand& command, Symbology symbology,
                                         const ZplParameters& parameters, std::size_t heightAt,
                                         std::size_t interpretationAt) {
    PendingBarcode barcode;
    barcode.command = "^" + command.name;
    barcode.symbology = symbology;
    // A missing or unreadable orientation letter falls back to the ^FW default.
    barcode.rotation = rotationFromLetter(parameters.letter(0)).value_or(defaultRotation_);
    // Zero, which is also used when the height is absent, is kept; `drawLinear` then uses the ^BY
    // bar height in its place.
    barcode.height = std::clamp(parameters.number(heightAt).value_or(0), 0, 32000);
    // The human-readable line is printed by default, and below the bars unless the next parameter
    // says otherwise.
    barcode.interpretation = parameters.yes(interpretationAt, true);
    barcode.interpretationAbove = parameters.yes(interpretationAt + 1, false);
    field_.barcode = barcode;
    return *field_.barcode;
}

// Each absent parameter keeps its current value, so "^BY3" changes only the module width. Values
// are clamped to 1–10 dots, a ratio of 2.0–3.0 and a height of 1–32000.
bool ZplFormat::barcodeDefaults(const ZplParameters& parameters, const ZplCommand&) {
    moduleWidth_ = std::clamp(parameters.number(0).value_or(moduleWidth_), 1, 10);
    ratio_ = std::clamp(parameters.decimal(1).value_or(ratio_), 2.0, 3.0);
    barHeight_ = std::clamp(parameters.number(2).value_or(barHeight_), 1, 32000);
    return true;
}

bool ZplFormat::code128(const ZplParameters& parameters, const ZplCommand& command) {
    PendingBarcode& barcode = linearBarcode(command, Symbology::Code128, parameters, 1, 2);
    // The mode letter is parameter 5, and is 'N' when it is absent.
    barcode.code128Mode = parameters.letter(5).value_or('N');
    return true;
}

bool ZplFormat::code39(const ZplParameters& parameters, const ZplCommand& command) {
    // For ^B3, parameter 1 is the check digit flag (off by default), so the height is at 2 and the
    // interpretation at 3.
    linearBarcode(command, Symbology::Code39, parameters, 2, 3).checkDigit =
        parameters.yes(1, false);
    return true;
}

bool ZplFormat::code93(const ZplParameters& parameters, const ZplCommand& command) {
    linearBarcode(command, Symbology::Code93, parameters, 1, 2);
    return true;
}

bool ZplFormat::codabar(const ZplParameters& parameters, const ZplCommand& command) {
    PendingBarcode& barcode = linearBarcode(command, Symbology::Codabar, parameters, 2, 3);
    // Both letters default to 'A'. `drawBarcode` puts them around the data, so "123" with A and B
    // is encoded as "A123B".
    barcode.codabarStart = parameters.letter(5).value_or('A');
    barcode.codabarStop = parameters.letter(6).value_or('A');
    return true;
}

bool ZplFormat::interleaved2Of5(const ZplParameters& parameters, const ZplCommand& command) {
    // For ^B2, the check digit flag is parameter 4, after the height and the two interpretation
    // flags.
    linearBarcode(command, Symbology::Interleaved2Of5, parameters, 1, 2).checkDigit =
        parameters.yes(4, false);
    return true;
}

bool ZplFormat::ean13(const ZplParameters& parameters, const ZplCommand& command) {
    linearBarcode(command, Symbology::Ean13, parameters, 1, 2);
    return true;
}

bool ZplFormat::ean8(const ZplParameters& parameters, const ZplCommand& command) {
    linearBarcode(command, Symbology::Ean8, parameters, 1, 2);
    return true;
}

bool ZplFormat::upcA(const ZplParameters& parameters, const ZplCommand& command) {
    linearBarcode(command, Symbology::UpcA, parameters, 1, 2);
    return true;
}

bool ZplFormat::upcE(const ZplParameters& parameters, const ZplCommand& command) {
    linearBarcode(command, Symbology::UpcE, parameters, 1, 2);
    return true;
}

// ^BSo,h,f: the 2- or 5-digit extension of a UPC or EAN code, its digits above its bars.
bool ZplFormat::eanExtension(const ZplParameters& parameters, const ZplCommand& command) {
    // The digits are always placed above the bars, whatever the parameters say.
    linearBarcode(command, Symbology::EanAddOn, parameters, 1, 2).interpretationAbove = true;
    return true;
}

// ^BQa,b,c,d: only the normal orientation; c is the magnification (module size in dots).
bool ZplFormat::qrCode(const ZplParameters& parameters, const ZplCommand& command) {
    PendingBarcode barcode;
    barcode.command = "^" + command.name;
    barcode.symbology = Symbology::QrCode;
    // The default magnification is 3 dots at 12 dots/mm or more and 2 dots below that, clamped to
    // 1–10. No rotation is read here.
    barcode.moduleSize = std::clamp(parameters.number(2).value_or(dotsPerMm_ >= 12 ? 3 : 2), 1, 10);
    barcode.interpretation = false;
    field_.barcode = barcode;
    return true;
}

// ^BXo,h,...: h is the size of one module in dots.
bool ZplFormat::dataMatrix(const ZplParameters& parameters, const ZplCommand& command) {
    PendingBarcode barcode;
    barcode.command = "^" + command.name;
    barcode.symbology = Symbology::DataMatrix;
    barcode.rotation = rotationFromLetter(parameters.letter(0)).value_or(defaultRotation_);
    // When h is absent, the ^BY module width is used. The result is clamped to 1–100 dots.
    barcode.moduleSize = std::clamp(parameters.number(1).value_or(moduleWidth_), 1, 100);
    barcode.interpretation = false;
    field_.barcode = barcode;
    return true;
}

// ^B7o,h,s,c,r: h the height of a row in dots, s the security level, c columns, r rows.
bool ZplFormat::pdf417(const ZplParameters& parameters, const ZplCommand& command) {
    PendingBarcode barcode;
    barcode.command = "^" + command.name;
    barcode.symbology = Symbology::Pdf417;
    barcode.rotation = rotationFromLetter(parameters.letter(0)).value_or(defaultRotation_);
    // A height of 0, the value when h is absent, makes `drawMatrix` divide the ^BY bar height
    // among the rows.
    barcode.height = std::clamp(parameters.number(1).value_or(0), 0, 32000);
    // The ranges are -1 to 8 for security, 0 to 30 for columns and 0 to 90 for rows. Absent values
    // become -1, 0 and 0 and are passed to the encoder as they are.
    barcode.pdfSecurity = std::clamp(parameters.number(2).value_or(-1), -1, 8);
    barcode.pdfColumns = std::clamp(parameters.number(3).value_or(0), 0, 30);
    barcode.pdfRows = std::clamp(parameters.number(4).value_or(0), 0, 90);
    barcode.interpretation = false;
    field_.barcode = barcode;
    return true;
}

// Gets the field data with ^FH escapes already resolved, shapes it for the symbology, and encodes
// it. It then chooses the layout from the row count of the encoded symbol.
void ZplFormat::drawBarcode(const PendingBarcode& barcode, const std::string& data) {
    BarcodeRequest request;
    request.symbology = barcode.symbology;
    request.checkDigit = barcode.checkDigit;
    switch (barcode.symbology) {
        case Symbology::Code128:
            request.data = code128Data(data);
            break;
        case Symbology::QrCode:
            request.data = qrFieldData(data, request.qrErrorLevel);
            break;
        case Symbology::Codabar:
            request.data = barcode.codabarStart + data + barcode.codabarStop;
            break;
        case Symbology::Ean13:
            request.data = digitsUpTo(data, 12);
            break;
        case Symbology::Ean8:
            request.data = digitsUpTo(data, 7);
            break;
        case Symbology::UpcA:
            request.data = digitsUpTo(data, 11);
            break;
        case Symbology::UpcE:
            request.data = digitsUpTo(data, 7);
            break;
        case Symbology::Pdf417:
            request.pdfSecurity = barcode.pdfSecurity;
            request.pdfColumns = barcode.pdfColumns;
            request.pdfRows = barcode.pdfRows;
            request.data = data;
            break;
        default:
            request.data = data;
    }
    EncodedSymbol symbol = encodeSymbol(request);
    // A symbol the encoder refuses adds nothing to the label. It is listed as not drawn, under the
    // barcode command and the line of its field data.
    if (!symbol.error.empty()) {
        picture_.notDrawn.push_back({barcode.command, field_.dataLine});
        return;
    }
    // A symbol with a single row is laid out as bars with an optional text line; anything taller
    // is laid out as a grid of modules.
    if (symbol.rows == 1)
        drawLinear(barcode, symbol);
    else
        drawMatrix(barcode, symbol);
}

// A code of two widths takes the ^BY ratio: its wide bars are the module width times the ratio,
// to the nearest dot (2.5 at 3 dots makes 8).
void ZplFormat::drawLinear(const PendingBarcode& barcode, const EncodedSymbol& encoded) {
    // For example, the default ratio at module width 2 gives wide bars of 4 dots.
    int wideBar = static_cast<int>(std::lround(ratio_ * moduleWidth_));
    EncodedSymbol symbol = withBarWidths(encoded, moduleWidth_, wideBar);
    // In a code of two widths, each column is drawn one dot wide, so the bar width in dots equals
    // the column count. Otherwise each column is `moduleWidth_` dots wide.
    int module = symbol.twoWidths ? 1 : moduleWidth_;
    int barHeight = barcode.height > 0 ? barcode.height : barHeight_;
    // The text line is 9 dots high per dot of module width, with a floor of 10: width 3 gives 27,
    // and width 1 gives 10.
    int textHeight = std::max(10, 9 * moduleWidth_);
    int gap = moduleWidth_;
    bool text = barcode.interpretation && !symbol.text.empty();
    // Text above the bars pushes them down. At module width 2 that is 18 + 2 = 20 dots.
    int barsTop = text && barcode.interpretationAbove ? textHeight + gap : 0;
    int barsWidth = symbol.columns * module;
    int height = barHeight + (text ? textHeight + gap : 0);
    // The anchor is the bottom of the bars. Under ^FT the field origin therefore marks the bars'
    // lower left corner, even when the text line sits below it.
    Placement at = place(barcode.rotation, barsWidth, height, 0, barsTop + barHeight);
    ModuleThing bars{at,     0,           barsTop,        symbol.columns,
                     module, {barHeight}, symbol.modules, fieldInk()};
    label_->things.push_back(std::move(bars));
    if (!text)
        return;
    int textWidth = LabelFont::textWidth(symbol.text, textHeight, textHeight);
    // The text is centred under or over the bars. The left offset becomes negative when the text
    // is wider than the bars.
    int textTop = barcode.interpretationAbove ? 0 : barHeight + gap;
    TextThing line{
        at,        (barsWidth - textWidth) / 2, textTop, textHeight, textHeight, 0, symbol.text,
        fieldInk()};
    label_->things.emplace_back(std::move(line));
}

void ZplFormat::drawMatrix(const PendingBarcode& barcode, const EncodedSymbol& symbol) {
    // A module size of 0 falls back to the ^BY module width.
    int moduleWidth = barcode.moduleSize > 0 ? barcode.moduleSize : moduleWidth_;
    int rowHeight = moduleWidth;
    // PDF417 keeps the ^BY module width across the symbol. Its rows are h high, or else share the
    // ^BY height: 100 dots over 10 rows gives 10 dots each, with at least 1.
    if (barcode.symbology == Symbology::Pdf417) {
        moduleWidth = moduleWidth_;
        rowHeight = barcode.height > 0 ? barcode.height : std::max(1, barHeight_ / symbol.rows);
    }
    int width = symbol.columns * moduleWidth;
    int height = symbol.rows * rowHeight;
    // The anchor is the grid's lower left corner, so under ^FT the origin marks the bottom of the
    // symbol.
    Placement at = place(barcode.rotation, width, height, 0, height);
    ModuleThing grid{at,
                     0,
                     0,
                     symbol.columns,
                     moduleWidth,
                     std::vector<int>(std::size_t(symbol.rows), rowHeight),
                     symbol.modules,
                     fieldInk()};
    label_->things.push_back(std::move(grid));
}

}  // namespace zorvik::preview
