/*
 * Drives libzint for one symbol: the request's symbology and options are set on a fresh
 * zint_symbol, the data is encoded, and the bit-packed rows are copied out one byte per module
 * together with the interpretation line. qrFieldData strips the ZPL or Monarch prefix off QR data,
 * and withBarWidths redraws a one-row two-width code at a printer's dot widths.
 */
#include "preview/barcode_symbol.h"

#include <cctype>
#include <memory>

#include <zint.h>

namespace zorvik::preview {

namespace {

int zintSymbology(Symbology symbology) {
    switch (symbology) {
        case Symbology::Code128:
            return BARCODE_CODE128;
        case Symbology::Gs1_128:
            return BARCODE_GS1_128;
        case Symbology::Code39:
            return BARCODE_CODE39;
        case Symbology::Code93:
            return BARCODE_CODE93;
        case Symbology::Codabar:
            return BARCODE_CODABAR;
        case Symbology::Interleaved2Of5:
            return BARCODE_C25INTER;
        case Symbology::Ean13:
        case Symbology::Ean8:
        case Symbology::EanAddOn:
            return BARCODE_EANX;
        case Symbology::UpcA:
            return BARCODE_UPCA;
        case Symbology::UpcE:
            return BARCODE_UPCE;
        case Symbology::QrCode:
            return BARCODE_QRCODE;
        case Symbology::DataMatrix:
            return BARCODE_DATAMATRIX;
        case Symbology::Pdf417:
            return BARCODE_PDF417;
    }
    // Reached only by a value outside the enum, which falls back to Code 128.
    return BARCODE_CODE128;
}

void setOptions(zint_symbol& symbol, const BarcodeRequest& request) {
    symbol.symbology = zintSymbology(request.symbology);
    // GS1 mode makes the encoder read the data as GS1 element strings, while every other symbology
    // gets the bytes as they are.
    symbol.input_mode = request.symbology == Symbology::Gs1_128 ? GS1_MODE : DATA_MODE;
    symbol.show_hrt = 1;
    switch (request.symbology) {
        case Symbology::Code39:
        case Symbology::Code93:
        case Symbology::Interleaved2Of5:
            symbol.option_2 = request.checkDigit ? 1 : 0;
            break;
        case Symbology::QrCode:
            // A level of 0 or below becomes -1, which leaves the encoder its own level.
            symbol.option_1 = request.qrErrorLevel > 0 ? request.qrErrorLevel : -1;
            break;
        case Symbology::Pdf417:
            symbol.option_1 = request.pdfSecurity;
            symbol.option_2 = request.pdfColumns;
            symbol.option_3 = request.pdfRows;
            break;
        default:
            break;
    }
}

// Each row of encoded_data holds eight modules per byte, lowest bit first, so column 10 is bit 2
// of byte 1.
bool moduleSet(const zint_symbol& symbol, int row, int column) {
    return ((symbol.encoded_data[row][column >> 3] >> (column & 7)) & 1) != 0;
}

}  // namespace

EncodedSymbol encodeSymbol(const BarcodeRequest& request) {
    EncodedSymbol encoded;
    std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> symbol(ZBarcode_Create(), ZBarcode_Delete);
    if (!symbol) {
        encoded.error = "sin memoria";
        return encoded;
    }
    setOptions(*symbol, request);
    const auto* data = reinterpret_cast<const unsigned char*>(request.data.data());
    int status = ZBarcode_Encode(symbol.get(), data, static_cast<int>(request.data.size()));
    // A warning below ZINT_ERROR still yields a symbol; an empty symbol is refused as well, with
    // whatever error text the encoder left.
    if (status >= ZINT_ERROR || symbol->width <= 0 || symbol->rows <= 0) {
        encoded.error = symbol->errtxt;
        return encoded;
    }
    encoded.rows = symbol->rows;
    encoded.columns = symbol->width;
    // The size is computed in size_t so the product of rows and columns cannot overflow int;
    // modules are stored row after row.
    encoded.modules.resize(std::size_t(encoded.rows) * std::size_t(encoded.columns));
    for (int row = 0; row < encoded.rows; ++row) {
        for (int column = 0; column < encoded.columns; ++column)
            encoded.modules[row * encoded.columns + column] = moduleSet(*symbol, row, column);
    }
    encoded.text = reinterpret_cast<const char*>(symbol->text);
    // Only these three symbologies are marked, so withBarWidths leaves every other code unchanged.
    encoded.twoWidths = request.symbology == Symbology::Code39 ||
                        request.symbology == Symbology::Interleaved2Of5 ||
                        request.symbology == Symbology::Codabar;
    return encoded;
}

std::string qrFieldData(std::string_view data, int& errorLevel) {
    std::size_t comma = data.find(',');
    // Without a comma among the first three characters there is no prefix, so the data comes back
    // whole and errorLevel keeps the caller's value.
    if (comma == std::string_view::npos || comma > 2)
        return std::string(data);
    // "QA,123" gives level 3 from Q, ",123" also gives 3, and "H,123" gives 4; an unknown letter
    // also falls to 3.
    switch (comma > 0 ? std::toupper(static_cast<unsigned char>(data[0])) : 'Q') {
        case 'H':
            errorLevel = 4;
            break;
        case 'M':
            errorLevel = 2;
            break;
        case 'L':
            errorLevel = 1;
            break;
        default:
            errorLevel = 3;
    }
    std::string_view text = data.substr(comma + 1);
    // Only a second letter M makes the text carry a mode: "HM,B0011abc" drops B and its count to
    // give "abc", N or A is dropped alone, and any other letter stays in the text.
    bool manual = comma == 2 && std::toupper(static_cast<unsigned char>(data[1])) == 'M';
    if (manual && !text.empty()) {
        char mode = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
        if (mode == 'B' && text.size() >= 5)
            text.remove_prefix(5);  // B and a four-digit byte count
        else if (mode == 'N' || mode == 'A')
            text.remove_prefix(1);
    }
    return std::string(text);
}

// Bars and spaces alternate, so every run of equal modules is one of them: a run of one module
// is narrow, a longer one wide.
EncodedSymbol withBarWidths(const EncodedSymbol& symbol, int narrow, int wide) {
    // A code of more than one row, or of another symbology, comes back unchanged.
    if (!symbol.twoWidths || symbol.rows != 1)
        return symbol;
    EncodedSymbol expanded = symbol;
    expanded.modules.clear();
    int column = 0;
    while (column < symbol.columns) {
        std::uint8_t module = symbol.modules[column];
        int start = column;
        // With narrow 2 and wide 5, the modules 1110100 form the runs 111, 0, 1 and 00, which
        // become 5+2+2+5 = 14 columns.
        while (column < symbol.columns && symbol.modules[column] == module)
            ++column;
        expanded.modules.insert(expanded.modules.end(), column - start == 1 ? narrow : wide,
                                module);
    }
    expanded.columns = static_cast<int>(expanded.modules.size());
    return expanded;
}

}  // namespace zorvik::preview
