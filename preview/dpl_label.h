#pragma once

#include <string>
#include <string_view>

#include "preview/barcode_symbol.h"
#include "preview/label_scene.h"
#include "preview/symbol_layout.h"

namespace zorvik::preview {

// One DPL label format being drawn, from the line after <STX>L to its E. Positions are measured
// up and to the right from the label's lower left corner, in hundredths of an inch or, in
// metric mode, tenths of a millimetre.
class DplLabel {
  public:
    DplLabel(int dotsPerMm, bool metric, JobPicture& picture);

    // Follows one line of the format; false when it ends the label (E).
    bool follow(std::string_view line, int lineNumber);
    // The label as drawn, as tall as what it holds (see the comment in the source).
    LabelScene finish();

  private:
    struct Record;

    bool formatCommand(std::string_view line);
    void record(std::string_view line, int lineNumber);
    bool bitmapText(const Record& record);
    bool scalableText(const Record& record);
    bool graphic(const Record& record);
    bool circle(const Record& record);
    bool barcode(const Record& record);
    void rectangle(int x, int y, int width, int height);
    void place(const Placement& at, SymbolSize size);
    void addText(const Record& record, int height, int width, int cellAdvance);

    int toDots(int units) const;
    int column(int units) const { return toDots(units + columnOffset_); }
    int row(int units) const { return -toDots(units + rowOffset_); }

    int dotsPerMm_;
    bool metric_;
    JobPicture& picture_;
    LabelScene label_;
    int dotWidth_ = 1;
    int dotHeight_ = 1;
    int columnOffset_ = 0;
    int rowOffset_ = 0;
    Ink ink_ = Ink::Black;
    int highest_ = 0;  // how far above the lower left corner the highest thing reaches, in dots
};

}  // namespace zorvik::preview
