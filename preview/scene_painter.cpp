#include "preview/scene_painter.h"

#include <QPageSize>
#include <QPainterPath>
#include <QPdfWriter>

#include "preview/label_font.h"

namespace zorvik::preview {

namespace {

int degrees(Rotation rotation) {
    switch (rotation) {
        case Rotation::Rotated90:
            return 90;
        case Rotation::Inverted180:
            return 180;
        case Rotation::Rotated270:
            return 270;
        case Rotation::Normal:
            break;
    }
    return 0;
}

// Sets the painter up for `ink`; a reversed thing turns every dot it covers.
void useInk(QPainter& painter, Ink ink) {
    QColor colour = ink == Ink::Black ? Qt::black : Qt::white;
    painter.setCompositionMode(ink == Ink::Reverse ? QPainter::CompositionMode_Difference
                                                   : QPainter::CompositionMode_SourceOver);
    painter.setPen(colour);
    painter.setBrush(colour);
}

void enter(QPainter& painter, const Placement& at, Ink ink, bool labelReversed) {
    painter.save();
    painter.translate(at.x, at.y);
    painter.rotate(degrees(at.rotation));
    useInk(painter, labelReversed ? Ink::Reverse : ink);
}

void paintText(const TextThing& text, QPainter& painter) {
    if (text.height <= 0 || text.width <= 0)
        return;
    painter.setFont(LabelFont::at(text.height, text.width));
    painter.translate(text.left, text.top + LabelFont::baseline(text.height));
    QString characters = QString::fromUtf8(text.text.data(), qsizetype(text.text.size()));
    if (text.cellAdvance <= 0) {
        painter.drawText(QPointF(0, 0), characters);
        return;
    }
    for (qsizetype i = 0; i < characters.size(); ++i)
        painter.drawText(QPointF(double(i * text.cellAdvance), 0), QString(characters[i]));
}

void paintShape(const ShapeThing& shape, QPainter& painter) {
    int w = shape.width;
    int h = shape.height;
    int t = shape.thickness;
    painter.setPen(Qt::NoPen);
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    switch (shape.shape) {
        case Shape::Box:
            if (shape.rounding == 0) {
                if (2 * t >= std::min(w, h)) {
                    painter.fillRect(0, 0, w, h, painter.brush());
                    return;
                }
                // Four sides that do not overlap, so that a reversed box turns each dot once.
                for (QRect side : {QRect(0, 0, w, t), QRect(0, h - t, w, t),
                                   QRect(0, t, t, h - 2 * t), QRect(w - t, t, t, h - 2 * t)}) {
                    painter.fillRect(side, painter.brush());
                }
                return;
            } else {
                double radius = shape.rounding * std::min(w, h) / 16.0;
                path.addRoundedRect(QRectF(0, 0, w, h), radius, radius);
                if (2 * t < std::min(w, h))
                    path.addRoundedRect(QRectF(t, t, w - 2 * t, h - 2 * t), radius - t, radius - t);
            }
            break;
        case Shape::Ellipse:
            path.addEllipse(QRectF(0, 0, w, h));
            if (2 * t < std::min(w, h))
                path.addEllipse(QRectF(t, t, w - 2 * t, h - 2 * t));
            break;
        case Shape::DiagonalRising:
            path.addPolygon(QPolygonF(
                {QPointF(0, h), QPointF(t, h), QPointF(w, 0), QPointF(w - t, 0), QPointF(0, h)}));
            break;
        case Shape::DiagonalFalling:
            path.addPolygon(QPolygonF(
                {QPointF(0, 0), QPointF(t, 0), QPointF(w, h), QPointF(w - t, h), QPointF(0, 0)}));
            break;
    }
    painter.drawPath(path);
}

// Each run of inked modules in a row is one rectangle.
void paintModules(const ModuleThing& grid, QPainter& painter) {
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
            while (column < grid.columns && grid.isSet(row, column))
                ++column;
            painter.fillRect(grid.left + start * grid.moduleWidth, y,
                             (column - start) * grid.moduleWidth, rowHeight, painter.brush());
        }
        y += rowHeight;
    }
}

struct ThingPainter {
    QPainter& painter;
    bool labelReversed;

    void operator()(const TextThing& text) const {
        enter(painter, text.at, text.ink, labelReversed);
        paintText(text, painter);
        painter.restore();
    }
    void operator()(const ShapeThing& shape) const {
        enter(painter, shape.at, shape.ink, labelReversed);
        paintShape(shape, painter);
        painter.restore();
    }
    void operator()(const ModuleThing& grid) const {
        enter(painter, grid.at, grid.ink, labelReversed);
        paintModules(grid, painter);
        painter.restore();
    }
};

}  // namespace

void paintLabel(const LabelScene& label, QPainter& painter) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setClipRect(0, 0, label.width, label.height);
    if (label.upsideDown) {
        painter.translate(label.width, label.height);
        painter.rotate(180);
    }
    for (const DrawnThing& thing : label.things)
        std::visit(ThingPainter{painter, label.reversed}, thing);
    painter.restore();
}

QImage labelImage(const LabelScene& label) {
    QImage image(std::max(1, label.width), std::max(1, label.height), QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintLabel(label, painter);
    painter.end();
    return image;
}

QImage monochrome(const QImage& image) {
    QImage mono(image.size(), QImage::Format_Mono);
    mono.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    mono.fill(0);
    const int width = image.width();
    const int wholeBytes = width / 8;
    // Ink is dark: the high bit of its grey is clear.
    auto ink = [](uchar grey) { return static_cast<unsigned>(~grey >> 7) & 1u; };
    for (int y = 0; y < image.height(); ++y) {
        const uchar* pixels = image.constScanLine(y);
        uchar* bits = mono.scanLine(y);
        for (int byte = 0; byte < wholeBytes; ++byte) {
            const uchar* eight = pixels + 8 * byte;
            bits[byte] = static_cast<uchar>(
                ink(eight[0]) << 7 | ink(eight[1]) << 6 | ink(eight[2]) << 5 | ink(eight[3]) << 4 |
                ink(eight[4]) << 3 | ink(eight[5]) << 2 | ink(eight[6]) << 1 | ink(eight[7]));
        }
        for (int x = wholeBytes * 8; x < width; ++x)
            bits[wholeBytes] |= static_cast<uchar>(ink(pixels[x]) << (7 - x % 8));
    }
    return mono;
}

bool writeLabelPng(const LabelScene& label, const std::string& path) {
    return monochrome(labelImage(label)).save(QString::fromStdString(path), "PNG");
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
    pdf.setResolution(static_cast<int>(labels.front().dotsPerMm * 25.4 + 0.5));
    QPainter painter;
    if (!painter.begin(&pdf))
        return false;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (i > 0) {
            pdf.setPageSize(pageOf(labels[i]));
            pdf.newPage();
        }
        QImage image = labelImage(labels[i]);
        double scale = double(pdf.width()) / std::max(1, labels[i].width);
        painter.drawImage(QRectF(0, 0, labels[i].width * scale, labels[i].height * scale), image);
    }
    return painter.end();
}

}  // namespace zorvik::preview
