/*
 * Sizes an encoded symbol in dots and adds it to a label as one module grid, with a human-readable
 * line beneath it for a one-row symbol that asks for one. symbolSize and addSymbol use the same
 * row height, bar width and text height helpers, so the size given for a symbol matches what is
 * drawn.
 */
#include "preview/symbol_layout.h"

#include <algorithm>

#include "preview/label_font.h"

namespace zorvik::preview {

namespace {

int textHeightFor(const SymbolLayout& layout) {
    // Module 2 gives 18 dots; module 1 gives the least, 10.
    return std::max(10, 9 * layout.module);
}

bool hasTextLine(const EncodedSymbol& symbol, const SymbolLayout& layout) {
    return symbol.rows == 1 && layout.humanReadable && !symbol.text.empty();
}

int rowHeightOf(const EncodedSymbol& symbol, const SymbolLayout& layout) {
    if (symbol.rows == 1)
        return layout.barHeight;
    // A stacked or two-dimensional symbol without its own row height gets square modules.
    return layout.rowHeight > 0 ? layout.rowHeight : layout.module;
}

bool takesWideBar(const EncodedSymbol& symbol, const SymbolLayout& layout) {
    return symbol.twoWidths && layout.wideBar > 0;
}

int barsWidthOf(const EncodedSymbol& symbol, const SymbolLayout& layout) {
    if (takesWideBar(symbol, layout))
        return withBarWidths(symbol, layout.module, layout.wideBar).columns;
    return symbol.columns * layout.module;
}

}  // namespace

SymbolSize symbolSize(const EncodedSymbol& symbol, const SymbolLayout& layout) {
    int height = symbol.rows * rowHeightOf(symbol, layout);
    if (hasTextLine(symbol, layout))
        height += textHeightFor(layout) + layout.module;
    return {barsWidthOf(symbol, layout), height};
}

void addSymbol(LabelScene& label, Placement at, const EncodedSymbol& symbol,
               const SymbolLayout& layout) {
    int rowHeight = rowHeightOf(symbol, layout);
    bool wide = takesWideBar(symbol, layout);
    // With two bar widths the grid's columns are already dots, so each is one dot wide; otherwise
    // each column is one module wide.
    EncodedSymbol bars = wide ? withBarWidths(symbol, layout.module, layout.wideBar) : symbol;
    ModuleThing grid{at,
                     0,
                     0,
                     bars.columns,
                     wide ? 1 : layout.module,
                     std::vector<int>(std::size_t(symbol.rows), rowHeight),
                     bars.modules,
                     layout.ink};
    label.things.push_back(std::move(grid));
    if (!hasTextLine(symbol, layout))
        return;
    int textHeight = textHeightFor(layout);
    int textWidth = LabelFont::textWidth(symbol.text, textHeight, textHeight);
    int barsWidth = barsWidthOf(symbol, layout);
    // The text is centred under the bars and may start left of them when it is wider than they
    // are.
    TextThing line{at,
                   (barsWidth - textWidth) / 2,
                   rowHeight + layout.module,
                   textHeight,
                   textHeight,
                   0,
                   symbol.text,
                   layout.ink};
    label.things.emplace_back(std::move(line));
}

// Moves a point at the symbol's lower left corner back by its height, in the direction that the
// rotation makes up.
Placement turnedAboutLowerLeft(Rotation rotation, int x, int y, SymbolSize size) {
    switch (rotation) {
        case Rotation::Normal:
            return {x, y - size.height, rotation};
        case Rotation::Rotated90:
            return {x + size.height, y, rotation};
        case Rotation::Inverted180:
            return {x, y + size.height, rotation};
        case Rotation::Rotated270:
            return {x - size.height, y, rotation};
    }
    return {x, y, rotation};
}

}  // namespace zorvik::preview
