#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "preview/barcode_symbol.h"
#include "preview/graphic_field.h"
#include "preview/label_scene.h"
#include "preview/zpl_reader.h"

namespace zorvik::preview {

// The parameters of a command, split at commas; an empty or missing one is nullopt.
class ZplParameters {
  public:
    // Splits at most `count` parameters: the last one keeps the commas after it.
    ZplParameters(std::string_view text, std::size_t count = 32);
    std::optional<std::string> text(std::size_t index) const;
    std::optional<int> number(std::size_t index) const;
    std::optional<double> decimal(std::size_t index) const;
    // The first character of a parameter, upper case.
    std::optional<char> letter(std::size_t index) const;
    bool yes(std::size_t index, bool byDefault) const;

  private:
    std::vector<std::string> values_;
};

std::optional<Rotation> rotationFromLetter(std::optional<char> letter);

// The font of a field: a printer font name ('0' scalable, 'A'-'H' fixed-width) at a size.
struct FieldFont {
    char name = 'A';
    int height = 9;
    int width = 5;
};

// A barcode command waiting for its field data.
struct PendingBarcode {
    std::string command;  // "^BC"
    Symbology symbology = Symbology::Code128;
    Rotation rotation = Rotation::Normal;
    int height = 0;  // bar height or row height in dots; 0 for the ^BY height
    bool interpretation = true;
    bool interpretationAbove = false;
    bool checkDigit = false;
    char code128Mode = 'N';
    char codabarStart = 'A';
    char codabarStop = 'A';
    int moduleSize = 0;  // the module of a 2-D symbol in dots (QR magnification, Data Matrix)
    int pdfSecurity = -1;
    int pdfColumns = 0;
    int pdfRows = 0;
};

// ^FB or ^TB: the field is a block of lines this wide.
struct TextBlock {
    int width = 0;
    int maxLines = 1;
    int lineSpacing = 0;
    char justification = 'L';
    int hangingIndent = 0;
    int height = 0;       // ^TB: the block's height in dots, which sets how many lines it holds
    bool cutOff = false;  // lines past the last are left out (^TB), not printed over it (^FB)
};

// What a field has gathered between its origin and ^FS.
struct FieldState {
    int x = 0;
    int y = 0;
    bool typeset = false;  // ^FT: the origin is the baseline (text) or bottom (others)
    std::optional<FieldFont> font;
    std::optional<Rotation> rotation;  // of its font
    std::optional<PendingBarcode> barcode;
    std::optional<TextBlock> block;
    bool reverse = false;
    std::optional<char> hexIndicator;
    std::optional<std::string> data;
    int dataLine = 0;
    std::optional<int> number;  // ^FN: the field's number in a stored format
};

// What a ZPL job sets for the labels that follow, and the label being drawn.
class ZplFormat {
  public:
    explicit ZplFormat(int dotsPerMm);

    // Takes one command; false when the command is not one that the preview draws or follows.
    bool take(const ZplCommand& command);
    JobPicture finish();

  private:
    using Handler = bool (ZplFormat::*)(const ZplParameters&, const ZplCommand&);
    static const std::map<std::string, Handler, std::less<>>& handlers();

    // Label and format.
    bool startLabel(const ZplParameters&, const ZplCommand&);
    bool endLabel(const ZplParameters&, const ZplCommand&);
    bool printWidth(const ZplParameters&, const ZplCommand&);
    bool labelLength(const ZplParameters&, const ZplCommand&);
    bool labelHome(const ZplParameters&, const ZplCommand&);
    bool labelShift(const ZplParameters&, const ZplCommand&);
    bool labelTop(const ZplParameters&, const ZplCommand&);
    bool labelReverse(const ZplParameters&, const ZplCommand&);
    bool printOrientation(const ZplParameters&, const ZplCommand&);
    bool printQuantity(const ZplParameters&, const ZplCommand&);
    bool characterSet(const ZplParameters&, const ZplCommand&);
    bool followedOnly(const ZplParameters&, const ZplCommand&);
    // Fields.
    bool fieldOrigin(const ZplParameters&, const ZplCommand&);
    bool fieldTypeset(const ZplParameters&, const ZplCommand&);
    bool fieldData(const ZplParameters&, const ZplCommand&);
    bool serialData(const ZplParameters&, const ZplCommand&);
    bool fieldSeparator(const ZplParameters&, const ZplCommand&);
    bool fieldHex(const ZplParameters&, const ZplCommand&);
    bool fieldBlock(const ZplParameters&, const ZplCommand&);
    bool textBlock(const ZplParameters&, const ZplCommand&);
    bool fieldReverse(const ZplParameters&, const ZplCommand&);
    bool fieldNumber(const ZplParameters&, const ZplCommand&);
    bool fieldOrientation(const ZplParameters&, const ZplCommand&);
    bool font(const ZplParameters&, const ZplCommand&);
    bool defaultFont(const ZplParameters&, const ZplCommand&);
    // Barcodes.
    bool barcodeDefaults(const ZplParameters&, const ZplCommand&);
    bool code128(const ZplParameters&, const ZplCommand&);
    bool code39(const ZplParameters&, const ZplCommand&);
    bool code93(const ZplParameters&, const ZplCommand&);
    bool codabar(const ZplParameters&, const ZplCommand&);
    bool interleaved2Of5(const ZplParameters&, const ZplCommand&);
    bool ean13(const ZplParameters&, const ZplCommand&);
    bool ean8(const ZplParameters&, const ZplCommand&);
    bool upcA(const ZplParameters&, const ZplCommand&);
    bool upcE(const ZplParameters&, const ZplCommand&);
    bool eanExtension(const ZplParameters&, const ZplCommand&);
    bool qrCode(const ZplParameters&, const ZplCommand&);
    bool dataMatrix(const ZplParameters&, const ZplCommand&);
    bool pdf417(const ZplParameters&, const ZplCommand&);
    // Graphics.
    bool graphicBox(const ZplParameters&, const ZplCommand&);
    bool graphicCircle(const ZplParameters&, const ZplCommand&);
    bool graphicEllipse(const ZplParameters&, const ZplCommand&);
    bool graphicDiagonal(const ZplParameters&, const ZplCommand&);
    bool graphicField(const ZplParameters&, const ZplCommand&);
    bool downloadGraphic(const ZplParameters&, const ZplCommand&);
    bool recallGraphic(const ZplParameters&, const ZplCommand&);
    // Stored formats.
    bool downloadFormat(const ZplParameters&, const ZplCommand&);
    bool recallFormat(const ZplParameters&, const ZplCommand&);
    bool storeInFormat(const ZplCommand& command);
    void fillRecalledFormat();

    // Field output.
    PendingBarcode& linearBarcode(const ZplCommand& command, Symbology symbology,
                                  const ZplParameters& parameters, std::size_t heightAt,
                                  std::size_t interpretationAt);
    void endField();
    void drawField();
    void drawText(const std::string& data);
    void drawTextBlock(const std::string& data, const TextBlock& block, const FieldFont& font,
                       Rotation rotation);
    void drawBarcode(const PendingBarcode& barcode, const std::string& data);
    void drawLinear(const PendingBarcode& barcode, const EncodedSymbol& symbol);
    void drawMatrix(const PendingBarcode& barcode, const EncodedSymbol& symbol);
    void drawShape(Shape shape, int width, int height, int thickness, int rounding, bool white);
    void drawGraphic(const GraphicBytes& graphic, int magnifyX, int magnifyY);
    // Where a thing of width x height dots, turned by `rotation`, goes: ^FO puts its top left
    // corner at the field origin, ^FT puts `anchor` there.
    Placement place(Rotation rotation, int width, int height, int anchorX, int anchorY) const;
    Ink fieldInk() const { return field_.reverse ? Ink::Reverse : Ink::Black; }
    FieldFont currentFont() const;
    std::string fieldText(const std::string& data) const;
    void notDrawn(const ZplCommand& command);

    int dotsPerMm_;
    JobPicture picture_;
    std::optional<LabelScene> label_;
    FieldState field_;
    int currentLine_ = 0;
    // Set by the job for the labels that follow.
    int printWidth_ = 0;
    int labelLength_ = 0;
    int homeX_ = 0;
    int homeY_ = 0;
    int shift_ = 0;
    int top_ = 0;
    bool upsideDown_ = false;
    bool reversed_ = false;
    bool utf8_ = false;
    FieldFont defaultFont_;
    Rotation defaultRotation_ = Rotation::Normal;
    int moduleWidth_ = 2;
    double ratio_ = 3.0;
    int barHeight_ = 10;
    std::map<std::string, GraphicBytes, std::less<>> storedGraphics_;
    // ^DF and ^XF: the formats stored, the one being stored, the one that the label recalls and
    // the data that the label gives its numbered fields.
    std::map<std::string, std::vector<ZplCommand>, std::less<>> storedFormats_;
    std::optional<std::string> storing_;
    std::optional<std::string> recalled_;
    bool fillingFormat_ = false;
    std::map<int, std::pair<std::string, int>> numberedData_;  // the data and its line
};

// "R:NAME.GRF" and "NAME.GRF" name the same stored graphic or format.
std::string storedName(const std::string& name);

}  // namespace zorvik::preview
