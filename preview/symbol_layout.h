#pragma once

#include "preview/barcode_symbol.h"
#include "preview/label_scene.h"

namespace zorvik::preview {

// How an encoded symbol is laid out in dots: a linear code's bars `barHeight` high with its
// human-readable line beneath them, or a two-dimensional code's rows `rowHeight` high.
struct SymbolLayout {
    int module = 2;   // the narrow bar or the module, in dots
    int wideBar = 0;  // the wide bar of a code of two widths, in dots; 0 for libzint's own
    int barHeight = 100;
    int rowHeight = 0;  // 0: rows as high as the module is wide
    bool humanReadable = false;
    Ink ink = Ink::Black;
};

struct SymbolSize {
    int width = 0;
    int height = 0;
};

// The size of the symbol laid out, its human-readable line included.
SymbolSize symbolSize(const EncodedSymbol& symbol, const SymbolLayout& layout);

// Adds the symbol to `label` with its top left corner, unturned, at `at`.
void addSymbol(LabelScene& label, Placement at, const EncodedSymbol& symbol,
               const SymbolLayout& layout);

// Where a thing `size` large lands when it turns about the lower left corner it has unturned,
// which stands at (x, y) on the label.
Placement turnedAboutLowerLeft(Rotation rotation, int x, int y, SymbolSize size);

}  // namespace zorvik::preview
