#include "preview/glyph_shapes.h"

#include <cmath>
#include <optional>
#include <tuple>

#include <QFontMetricsF>
#include <QString>

#include "preview/kept_drawings.h"
#include "preview/label_font.h"

namespace zorvik::preview {

namespace {

// Characters higher than this are drawn for the part of the label they cover, never kept.
constexpr int kLargestKept = 400;
// More shapes than this (some tens of megabytes at most) and the store starts again: a job of
// many sizes and scripts.
constexpr std::size_t kMostKept = 4000;

struct GlyphKey {
    char32_t character;
    int height;
    int width;
    auto operator<=>(const GlyphKey&) const = default;
};

QString textOf(char32_t character) {
    return QString::fromUcs4(&character, 1);
}

// The rectangles of the character within `window`, relative to its pen.
std::vector<DotRect> drawnRectangles(const QFont& font, const QString& character, QRect window) {
    return paintedRectangles(window, [&](QPainter& painter) {
        painter.setFont(font);
        painter.drawText(QPointF(0, 0), character);
    });
}

// The character's shape; with `within`, only its rectangles within that part of the label,
// relative to its pen (none for an empty one).
GlyphShape drawGlyph(const GlyphKey& key, std::optional<QRect> within) {
    QFont font = LabelFont::at(key.height, key.width);
    QFontMetricsF metrics(font);
    QString character = textOf(key.character);
    GlyphShape shape;
    shape.advance = metrics.horizontalAdvance(character);
    // The bounds that Qt gives leave out a dot here and there: a margin takes them in.
    int margin = 2 + key.height / 8;
    QRect bounds =
        metrics.boundingRect(character).toAlignedRect().adjusted(-margin, -margin, margin, margin);
    shape.rectangles = drawnRectangles(font, character, within ? bounds & *within : bounds);
    return shape;
}

bool isLarge(const GlyphKey& key) {
    return key.height > kLargestKept || key.width > kLargestKept;
}

// A large character is kept without its rectangles (an empty window), for its advance.
std::shared_ptr<const GlyphShape> keptShape(const GlyphKey& key) {
    static KeptDrawings<GlyphKey, GlyphShape> kept(kMostKept);
    return kept.get(
        key, [&] { return drawGlyph(key, isLarge(key) ? std::optional(QRect()) : std::nullopt); });
}

std::u32string charactersOf(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toStdU32String();
}

}  // namespace

std::vector<PlacedGlyph> typeset(std::string_view text, int height, int width, int cellAdvance,
                                 QRect window) {
    std::vector<PlacedGlyph> line;
    double pen = 0;
    for (char32_t character : charactersOf(text)) {
        GlyphKey key{character, height, width};
        int at = cellAdvance > 0 ? static_cast<int>(line.size()) * cellAdvance
                                 : static_cast<int>(std::lround(pen));
        std::shared_ptr<const GlyphShape> shape =
            isLarge(key)
                ? std::make_shared<const GlyphShape>(drawGlyph(key, window.translated(-at, 0)))
                : keptShape(key);
        pen += shape->advance;
        line.push_back({std::move(shape), at});
    }
    return line;
}

int typesetWidth(std::string_view text, int height, int width) {
    double pen = 0;
    for (char32_t character : charactersOf(text))
        pen += keptShape({character, height, width})->advance;
    return static_cast<int>(std::lround(pen));
}

}  // namespace zorvik::preview
