/*
 * Paints the program's pictures into transparent pixmaps with QPainter at run time, so no image
 * files are read. drawLabel draws a rounded paper label with a bar code in its upper half and two
 * navy text lines near its foot. drawBarCode fills alternate strips from a table of widths.
 * tallPicture, logoPicture and printIcon reuse these two helpers at different sizes.
 */
#include "app/window/pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace zorvik::window {

namespace {

const QColor kNavy(0, 0, 128);
const QColor kLabelPaper(250, 248, 240);

// A new QPixmap has undefined contents, so it is cleared to transparent before any painting.
QPixmap blank(int width, int height) {
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// Vertical bars of varying width, like a printed bar code.
void drawBarCode(QPainter& painter, const QRectF& area) {
    // Widths are in units of one fortieth of the area's width. Even entries are bars and odd
    // entries are gaps. The 20 widths sum to 32, so the code spans the left four fifths of the
    // area.
    static const int kWidths[] = {2, 1, 1, 3, 1, 2, 1, 1, 2, 3, 1, 1, 2, 1, 3, 1, 2, 1, 1, 2};
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    double x = area.left();
    bool bar = true;
    for (int width : kWidths) {
        // Example: printIcon's 12-pixel area gives a unit of 0.3, so the first bar is 0.6 pixels
        // wide.
        double step = width * area.width() / 40.0;
        if (bar)
            painter.drawRect(QRectF(x, area.top(), step, area.height()));
        x += step;
        bar = !bar;
        if (x >= area.right())
            break;
    }
}

// One sticky label with a bar code, as it leaves a label printer.
void drawLabel(QPainter& painter, const QRectF& area) {
    painter.setPen(QPen(QColor(180, 180, 180), 1));
    painter.setBrush(kLabelPaper);
    painter.drawRoundedRect(area, 4, 4);
    // The area is inset 8 on the left, top and right, and half the height is cut from the bottom.
    // For a 96 by 64 label the bar code gets 80 by 24 pixels.
    drawBarCode(painter, area.adjusted(8, 8, -8, -area.height() / 2));
    painter.setPen(kNavy);
    // Two navy lines sit 14 and 8 pixels above the foot; the lower one stops at the label's
    // centre.
    painter.drawLine(QPointF(area.left() + 8, area.bottom() - 14),
                     QPointF(area.right() - 8, area.bottom() - 14));
    painter.drawLine(QPointF(area.left() + 8, area.bottom() - 8),
                     QPointF(area.center().x(), area.bottom() - 8));
}

}  // namespace

QPixmap tallPicture() {
    // Three labels, each 64 tall, start at y 24, 102 and 180. The last one ends at 244, inside the
    // 260-pixel height.
    QPixmap pixmap = blank(140, 260);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 260);
    sky.setColorAt(0, QColor(30, 60, 150));
    sky.setColorAt(1, kNavy);
    painter.fillRect(pixmap.rect(), sky);
    for (int i = 0; i < 3; ++i)
        drawLabel(painter, QRectF(22, 24 + i * 78, 96, 64));
    return pixmap;
}

QPixmap logoPicture() {
    QPixmap pixmap = blank(120, 56);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kNavy);
    painter.drawRoundedRect(QRectF(1, 1, 118, 54), 10, 10);
    drawLabel(painter, QRectF(8, 10, 36, 36));
    QFont font("DejaVu Sans", 20, QFont::Bold, true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // The text is centred in the right part of the logo, beside the small label.
    painter.drawText(QRectF(48, 0, 70, 56), Qt::AlignCenter, "ZVK");
    return pixmap;
}

QPixmap printIcon() {
    QPixmap pixmap = blank(32, 32);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(60, 60, 60), 1.2));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(9, 3, 14, 10));  // paper going in
    painter.setBrush(QColor(120, 130, 150));
    painter.drawRoundedRect(QRectF(3, 11, 26, 12), 2, 2);  // body
    painter.setBrush(kLabelPaper);
    painter.drawRect(QRectF(8, 20, 16, 9));  // label coming out
    drawBarCode(painter, QRectF(10, 22, 12, 4));
    painter.setBrush(QColor(0, 200, 0));
    painter.drawEllipse(QPointF(25, 15), 1.5, 1.5);
    return pixmap;
}

QPixmap archiveIcon() {
    QPixmap pixmap = blank(32, 32);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(110, 80, 20), 1.2));
    painter.setBrush(QColor(230, 190, 110));
    painter.drawRect(QRectF(4, 10, 24, 18));  // box
    painter.setBrush(QColor(245, 210, 140));
    QPainterPath lid;
    lid.moveTo(4, 10);
    lid.lineTo(10, 3);
    lid.lineTo(22, 3);
    lid.lineTo(28, 10);
    lid.closeSubpath();
    painter.drawPath(lid);
    painter.setPen(QPen(kNavy, 2));
    // Five short stripes, at y 13, 16, 19, 22 and 25.
    for (int y = 13; y < 27; y += 3)
        painter.drawLine(QPointF(14, y), QPointF(18, y));  // zip
    return pixmap;
}

}  // namespace zorvik::window
