#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik::preview {

enum class Symbology {
    Code128,
    Gs1_128,
    Code39,
    Code93,
    Codabar,
    Interleaved2Of5,
    Ean13,
    Ean8,
    EanAddOn,  // the 2- or 5-digit extension of a UPC or EAN code, alone
    UpcA,
    UpcE,
    QrCode,
    DataMatrix,
    Pdf417
};

// What to encode and the symbology's own options (0 leaves the encoder's default).
struct BarcodeRequest {
    Symbology symbology = Symbology::Code128;
    std::string data;         // bytes
    bool checkDigit = false;  // Code 39, Code 93, Interleaved 2 of 5: an optional check digit
    int qrErrorLevel = 0;     // 1 L, 2 M, 3 Q, 4 H
    int pdfSecurity = -1;     // PDF417 error correction level 0-8, -1 for the encoder's choice
    int pdfColumns = 0;
    int pdfRows = 0;
};

// The encoded symbol as modules, row after row, and its human-readable text.
struct EncodedSymbol {
    int rows = 0;
    int columns = 0;
    std::vector<std::uint8_t> modules;  // 1 = bar or dark module
    std::string text;                   // the interpretation line (UTF-8)
    std::string error;                  // why nothing could be encoded; empty when encoded
    bool twoWidths = false;  // a code of narrow and wide bars only (Code 39, 2 of 5, Codabar)
};

// Encodes with libzint; never throws.
EncodedSymbol encodeSymbol(const BarcodeRequest& request);

// The text of a QR code's field data led by its error correction and input mode ("QA,",
// "HM,B0011..."), as ZPL and Monarch write it; `errorLevel` gets the level asked for (1 L to
// 4 H).
std::string qrFieldData(std::string_view data, int& errorLevel);

// A code of two widths with its narrow bars and spaces `narrow` dots wide and its wide ones
// `wide` dots, one column per dot: libzint draws such codes at a ratio of its own (2 or 3 to 1),
// a printer at the ratio that the job asks for.
EncodedSymbol withBarWidths(const EncodedSymbol& symbol, int narrow, int wide);

}  // namespace zorvik::preview
