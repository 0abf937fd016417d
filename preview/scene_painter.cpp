/*
 * Turns a label's drawn things into a one-bit picture and writes it as PNG or PDF. labelImage
 * walks the things in order and hands each one, through ThingPainter, to the painter for text,
 * shape or module grid; all of them fill rectangles on one DotCanvas with an ink. The order
 * matters, because reversed ink turns whatever earlier things left in its area. Curved shapes are
 * rasterised with QPainter and, when they fit wholly on the label, kept in a shared cache keyed by
 * their size, so the same box on every label is traced once.
 */
#include "preview/scene_painter.h"

#include <memory>
#include <tuple>

#include <QPageSize>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSaveFile>

#include "preview/dot_canvas.h"
#include "preview/glyph_shapes.h"
#include "preview/kept_drawings.h"
#include "preview/label_font.h"
#include "preview/monochrome_png.h"

namespace zorvik::preview {

namespace {

void paintText(const TextThing& text, Ink ink, DotCanvas& canvas) {
    if (text.height <= 0 || text.width <= 0)
        return;
    // The window is the canvas's visible area moved into the text's own coordinates, with the
    // origin at the baseline, so that typeset can leave out glyphs that would fall off the label.
    int baseline = text.top + LabelFont::baseline(text.height);
    QRect window = canvas.visible(text.at).translated(-text.left, -baseline);
    for (const PlacedGlyph& glyph :
         typeset(text.text, text.height, text.width, text.cellAdvance, window)) {
        for (DotRect rectangle : glyph.shape->rectangles) {
            rectangle.left += text.left + glyph.pen;
            rectangle.top += baseline;
            canvas.fill(text.at, rectangle, ink);
        }
    }
}

// A box without rounding is four sides that do not overlap, so that a reversed box turns each
// dot once.
void paintBox(const ShapeThing& box, Ink ink, DotCanvas& canvas) {
    // With w 100, h 40 and t 3 the sides are {0,0,100,3}, {0,37,100,3}, {0,3,3,34} and
    // {97,3,3,34}.
    int w = box.width;
    int h = box.height;
    int t = box.thickness;
    // A job may give any thickness: twice it is reckoned in 64 bits.
    if (2LL * t >= std::min(w, h)) {
        canvas.fill(box.at, {0, 0, w, h}, ink);
        return;
    }
    for (DotRect side : {DotRect{0, 0, w, t}, DotRect{0, h - t, w, t}, DotRect{0, t, t, h - 2 * t},
                         DotRect{w - t, t, t, h - 2 * t}})
        canvas.fill(box.at, side, ink);
}

QPainterPath outline(const ShapeThing& shape) {
    int w = shape.width;
    int h = shape.height;
    int t = shape.thickness;
    QPainterPath path;
    // Odd-even filling makes the inner outline cut a hole, leaving a frame t thick.
    path.setFillRule(Qt::OddEvenFill);
    switch (shape.shape) {
        case Shape::Box: {
            // The rounding is counted in sixteenths of the shorter side: rounding 4 on a 120 by 80
            // box gives a radius of 20, and 17 for the inner outline when t is 3.
            double radius = shape.rounding / 16.0 * std::min(w, h);
            path.addRoundedRect(QRectF(0, 0, w, h), radius, radius);
            if (2LL * t < std::min(w, h))
                path.addRoundedRect(QRectF(t, t, w - 2 * t, h - 2 * t), radius - t, radius - t);
            break;
        }
        case Shape::Ellipse:
            path.addEllipse(QRectF(0, 0, w, h));
            if (2LL * t < std::min(w, h))
                path.addEllipse(QRectF(t, t, w - 2 * t, h - 2 * t));
            break;
        // A band t dots wide, measured across, running from the lower left corner to the upper
        // right one.
        case Shape::DiagonalRising:
            path.addPolygon(QPolygonF(
                {QPointF(0, h), QPointF(t, h), QPointF(w, 0), QPointF(w - t, 0), QPointF(0, h)}));
            break;
        case Shape::DiagonalFalling:
            path.addPolygon(QPolygonF(
                {QPointF(0, 0), QPointF(t, 0), QPointF(w, h), QPointF(w - t, h), QPointF(0, 0)}));
            break;
    }
    return path;
}

std::vector<DotRect> shapeRectangles(const ShapeThing& shape, QRect window) {
    QPainterPath path = outline(shape);
    // The path is filled with no pen, so nothing spreads past its outline, and only the part
    // within window is turned into rectangles.
    return paintedRectangles(window, [&](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        painter.drawPath(path);
    });
}

// A curved shape is kept when it is not too large and lies wholly on the label: a job draws the
// same rounded price box on every label.
bool keepsShape(const ShapeThing& shape, QRect visible) {
    return long(shape.width) * shape.height <= 1024L * 1024L &&
           visible.contains(QRect(0, 0, shape.width, shape.height));
}

std::shared_ptr<const std::vector<DotRect>> keptShape(const ShapeThing& shape) {
    using Key = std::tuple<Shape, int, int, int, int>;
    static KeptDrawings<Key, std::vector<DotRect>> kept(200);
    // The key holds no position: the rectangles are in the shape's own coordinates, and fill
    // places them with shape.at, so one entry serves the shape wherever it lies.
    return kept.get({shape.shape, shape.width, shape.height, shape.thickness, shape.rounding},
                    [&] { return shapeRectangles(shape, QRect(0, 0, shape.width, shape.height)); });
}

void paintShape(const ShapeThing& shape, Ink ink, DotCanvas& canvas) {
    // An unrounded box needs no path: paintBox fills its sides directly.
    if (shape.shape == Shape::Box && shape.rounding == 0) {
        paintBox(shape, ink, canvas);
        return;
    }
    QRect visible = canvas.visible(shape.at);
    if (keepsShape(shape, visible)) {
        for (const DotRect& rectangle : *keptShape(shape))
            canvas.fill(shape.at, rectangle, ink);
        return;
    }
    // A shape too large to keep, or partly off the label, is traced only where it is both visible
    // and inside its own bounds.
    for (const DotRect& rectangle :
         shapeRectangles(shape, visible & QRect(0, 0, shape.width, shape.height)))
        canvas.fill(shape.at, rectangle, ink);
}

// Each run of inked modules in a row is one rectangle.
void paintModules(const ModuleThing& grid, Ink ink, DotCanvas& canvas) {
    int y = grid.top;
    for (int row = 0; row < static_cast<int>(grid.rowHeights.size()); ++row) {
        int rowHeight = grid.rowHeights[row];
        int column = 0;
        while (column < grid.columns) {
            if (!grid.isSet(row, column)) {
                ++column;
                continue;
            }
            int start = column;
            // Row bits 0110 with moduleWidth 2 give one rectangle that starts 2 dots from left and
            // is 4 dots wide.
            while (column < grid.columns && grid.isSet(row, column))
                ++column;
            canvas.fill(grid.at,
                        {grid.left + start * grid.moduleWidth, y,
                         (column - start) * grid.moduleWidth, rowHeight},
                        ink);
        }
        y += rowHeight;
    }
}

struct ThingPainter {
    DotCanvas& canvas;
    bool labelReversed;

    // On a reversed label every thing turns the dots it covers, whatever its own ink.
    Ink inkOf(Ink ink) const { return labelReversed ? Ink::Reverse : ink; }
    void operator()(const TextThing& text) const { paintText(text, inkOf(text.ink), canvas); }
    void operator()(const ShapeThing& shape) const { paintShape(shape, inkOf(shape.ink), canvas); }
    void operator()(const ModuleThing& grid) const { paintModules(grid, inkOf(grid.ink), canvas); }
};

}  // namespace

QImage labelImage(const LabelScene& label) {
    DotCanvas canvas(label.width, label.height, label.upsideDown);
    for (const DrawnThing& thing : label.things)
        std::visit(ThingPainter{canvas, label.reversed}, thing);
    return canvas.take();
}

// Written to a new file that replaces `path` only when whole.
bool writeLabelPng(const LabelScene& label, const std::string& path) {
    std::optional<QByteArray> png = monochromePng(labelImage(label));
    QSaveFile file(QString::fromStdString(path));
    // The conditions short-circuit: with no PNG the file is never opened, and QSaveFile drops the
    // new file unless commit runs after every byte has been written.
    return png && file.open(QIODevice::WriteOnly) && file.write(*png) == png->size() &&
           file.commit();
}

bool writeLabelsPdf(const std::vector<LabelScene>& labels, const std::string& path) {
    if (labels.empty())
        return false;
    QPdfWriter pdf(QString::fromStdString(path));
    auto pageOf = [](const LabelScene& label) {
        double mm = 1.0 / label.dotsPerMm;
        return QPageSize(QSizeF(label.width * mm, label.height * mm), QPageSize::Millimeter);
    };
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setPageSize(pageOf(labels.front()));
    // The resolution is the first label's dots per inch, rounded: 8 dots/mm gives 203.2 + 0.5, so
    // 203.
    pdf.setResolution(static_cast<int>(labels.front().dotsPerMm * 25.4 + 0.5));
    QPainter painter;
    if (!painter.begin(&pdf))
        return false;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (i > 0) {
            // A page's size must be set before newPage for that page to take it.
            pdf.setPageSize(pageOf(labels[i]));
            pdf.newPage();
        }
        QImage image = labelImage(labels[i]);
        // Each image is stretched to the full page width and scaled by the same factor down the
        // page, so it fills the page at the label's own proportions.
        double scale = double(pdf.width()) / std::max(1, labels[i].width);
        painter.drawImage(QRectF(0, 0, labels[i].width * scale, labels[i].height * scale), image);
    }
    return painter.end();
}

}  // namespace zorvik::preview
