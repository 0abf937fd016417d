#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "preview/barcode_symbol.h"
#include "preview/label_scene.h"
#include "preview/symbol_layout.h"

namespace zorvik::preview {

// One SBPL command: "H" with "0050", "XS" with its text, "FW" with "02H0300".
struct SbplCommand {
    std::string name;
    std::string parameters;  // up to the next <ESC>, line ends taken out
    int line = 1;
};

// One SBPL label being drawn, from <ESC>A to <ESC>Z. Positions are dots from the top left
// corner; what is drawn turns about that point.
class SbplLabel {
  public:
    SbplLabel(int dotsPerMm, JobPicture& picture);

    void follow(const SbplCommand& command);
    // The label as drawn, as large as what it holds (see the comment in the source).
    LabelScene finish();

  private:
    // A scalable font's character size in dots; a fixed one gives each character its width.
    struct ScalableSize {
        int height = 0;
        int width = 0;
        bool fixed = false;
    };

    bool text(const SbplCommand& command);
    void addText(std::string_view bytes, int height, int width, int cellAdvance);
    bool vectorFont(std::string_view parameters);
    bool rasterFont(std::string_view parameters);
    bool line(std::string_view parameters);
    bool barcode(const SbplCommand& command);
    bool pdf417(std::string_view parameters);
    bool addBarcode(const BarcodeRequest& request, const SymbolLayout& layout);
    bool reverseArea(std::string_view parameters);
    void add(DrawnThing thing, SymbolSize size);
    void rectangle(int x, int y, int width, int height);

    int dotsPerMm_;
    JobPicture& picture_;
    LabelScene label_;
    int x_ = 0;
    int y_ = 0;
    int widthTimes_ = 1;
    int heightTimes_ = 1;
    int pitch_ = 2;
    Rotation rotation_ = Rotation::Normal;
    std::optional<Symbology> pendingTwoD_;  // a 2D command waiting for its data (DN, DS)
    int twoDModule_ = 3;
    std::optional<ScalableSize> vectorFont_;  // chosen by $, drawn by $=
    int right_ = 0;  // how far right and down what is drawn reaches, in dots
    int bottom_ = 0;
};

}  // namespace zorvik::preview
