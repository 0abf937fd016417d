/*
 * Rasterizes labels onto a one-bit QImage: fill maps a rectangle from an element's own dots
 * through its placement's quarter turns and the label's optional half turn, fillLabelRect clips
 * the result to the canvas, and inkSpan sets, clears or flips the bits of each row.
 * paintedRectangles lets QPainter draw into a grey image and turns its dark pixels into rectangles
 * that fill can ink.
 */
#include "preview/dot_canvas.h"

#include <algorithm>
#include <cstring>
#include <tuple>
#include <utility>

namespace zorvik::preview {

namespace {

void inkByte(uchar& byte, uchar mask, Ink ink) {
    switch (ink) {
        case Ink::Black:
            byte |= mask;
            break;
        case Ink::White:
            byte &= static_cast<uchar>(~mask);
            break;
        case Ink::Reverse:
            byte ^= mask;
            break;
    }
}

// Inks the dots [left, right) of one row; the leftmost dot is a byte's high bit.
void inkSpan(uchar* row, int left, int right, Ink ink) {
    int firstByte = left >> 3;
    int lastByte = (right - 1) >> 3;
    // For left 3 and right 12, dots 3 to 7 of byte 0 take mask 0x1F and dots 8 to 11 of byte 1
    // take mask 0xF0; for left 2 and right 5 both ends fall in byte 0, where the masks meet at
    // 0x38. The caller must pass left < right within the row.
    auto firstMask = static_cast<uchar>(0xFF >> (left & 7));
    auto lastMask = static_cast<uchar>(0xFF << (7 - ((right - 1) & 7)));
    if (firstByte == lastByte) {
        inkByte(row[firstByte], firstMask & lastMask, ink);
        return;
    }
    inkByte(row[firstByte], firstMask, ink);
    uchar* middle = row + firstByte + 1;
    // Bytes lying wholly inside the span are written in one go, or inverted one at a time for
    // Reverse.
    std::size_t wholeBytes = static_cast<std::size_t>(lastByte - firstByte - 1);
    if (ink == Ink::Reverse) {
        for (std::size_t i = 0; i < wholeBytes; ++i)
            middle[i] = static_cast<uchar>(~middle[i]);
    } else {
        std::memset(middle, ink == Ink::Black ? 0xFF : 0x00, wholeBytes);
    }
    inkByte(row[lastByte], lastMask, ink);
}

}  // namespace

// A size below 1 becomes 1, and the stored width and height are read back from the image.
DotCanvas::DotCanvas(int width, int height, bool upsideDown)
    : image_(std::max(1, width), std::max(1, height), QImage::Format_Mono),
      width_(image_.width()),
      height_(image_.height()),
      upsideDown_(upsideDown) {
    // Index 0 is white and index 1 is black, so fill(0) clears the label and a set bit is an inked
    // dot.
    image_.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    image_.fill(0);
    bits_ = image_.bits();
    stride_ = image_.bytesPerLine();
}

// A dot (u, v) of a thing turned clockwise by a quarter turn lands at (x - v - 1, y + u): the
// rectangle's corners are mapped and the label's own half turn applied last.
void DotCanvas::fill(const Placement& at, DotRect rect, Ink ink) {
    if (rect.width <= 0 || rect.height <= 0)
        return;
    int u0 = rect.left;
    int u1 = rect.left + rect.width;
    int v0 = rect.top;
    int v1 = rect.top + rect.height;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    switch (at.rotation) {
        case Rotation::Normal:
            left = at.x + u0, right = at.x + u1, top = at.y + v0, bottom = at.y + v1;
            break;
        // At (100, 50), a 4 by 5 rectangle at (2, 3) covers columns [92, 97) and rows [52, 56).
        case Rotation::Rotated90:
            left = at.x - v1, right = at.x - v0, top = at.y + u0, bottom = at.y + u1;
            break;
        case Rotation::Inverted180:
            left = at.x - u1, right = at.x - u0, top = at.y - v1, bottom = at.y - v0;
            break;
        case Rotation::Rotated270:
            left = at.x + v0, right = at.x + v1, top = at.y - u1, bottom = at.y - u0;
            break;
    }
    if (upsideDown_) {
        // The half turn mirrors both axes: on a 200-dot-wide canvas, columns [92, 97) become [103,
        // 108).
        std::tie(left, right) = std::pair(width_ - right, width_ - left);
        std::tie(top, bottom) = std::pair(height_ - bottom, height_ - top);
    }
    fillLabelRect(left, top, right, bottom, ink);
}

// Gives the part of an element's own dot space that lands on the canvas under this placement; the
// half turn maps the canvas onto itself, so it does not change the result.
QRect DotCanvas::visible(const Placement& at) const {
    switch (at.rotation) {
        case Rotation::Normal:
            return {-at.x, -at.y, width_, height_};
        case Rotation::Rotated90:
            return {-at.y, at.x - width_, height_, width_};
        case Rotation::Inverted180:
            return {at.x - width_, at.y - height_, width_, height_};
        case Rotation::Rotated270:
            return {at.y - height_, -at.x, height_, width_};
    }
    return {};
}

void DotCanvas::fillLabelRect(int left, int top, int right, int bottom, Ink ink) {
    // Clipping first keeps inkSpan's precondition, so an empty or off-canvas rectangle inks
    // nothing.
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, width_);
    bottom = std::min(bottom, height_);
    if (left >= right || top >= bottom)
        return;
    for (int y = top; y < bottom; ++y)
        inkSpan(bits_ + y * stride_, left, right, ink);
}

namespace {

// The rectangles of ink of a grey picture: each row's runs of dark pixels, a run that continues
// one of the row above with the same columns growing that rectangle down (the stems of letters,
// the sides of shapes), so that far fewer rectangles are inked.
std::vector<DotRect> inkRectangles(const QImage& grey, QPoint offset) {
    std::vector<DotRect> rectangles;
    std::vector<std::size_t> above;  // the rectangles that reach the row above, left to right
    std::vector<std::size_t> here;
    const int width = grey.width();
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* row = grey.constScanLine(y);
        here.clear();
        std::size_t candidate = 0;
        int x = 0;
        while (x < width) {
            // A grey value of 128 or more is paper, and anything darker is ink.
            if (row[x] >= 128) {
                ++x;
                continue;
            }
            int start = x;
            while (x < width && row[x] < 128)
                ++x;
            int left = offset.x() + start;
            // above is in left order and runs arrive left to right, so one forward pointer finds
            // the only rectangle a run could continue.
            while (candidate < above.size() && rectangles[above[candidate]].left < left)
                ++candidate;
            // A run continues a rectangle only with the same left edge and width, so a two-dot
            // stem ten rows tall becomes one rectangle instead of ten.
            if (candidate < above.size() && rectangles[above[candidate]].left == left &&
                rectangles[above[candidate]].width == x - start) {
                ++rectangles[above[candidate]].height;
                here.push_back(above[candidate]);
            } else {
                here.push_back(rectangles.size());
                rectangles.push_back({left, offset.y() + y, x - start, 1});
            }
        }
        // Rectangles not continued in this row drop out of above and stop growing.
        std::swap(above, here);
    }
    return rectangles;
}

}  // namespace

std::vector<DotRect> paintedRectangles(QRect window, const std::function<void(QPainter&)>& paint) {
    if (window.isEmpty())
        return {};
    QImage grey(window.size(), QImage::Format_Grayscale8);
    grey.fill(Qt::white);
    QPainter painter(&grey);
    // With antialiasing off, every pixel is pure black or white, so the 128 threshold does not
    // depend on edge shades.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    // The painter draws in label coordinates: the window's top left lands on pixel (0, 0) and is
    // added back to every rectangle.
    painter.translate(-window.left(), -window.top());
    painter.setPen(Qt::black);
    painter.setBrush(Qt::black);
    paint(painter);
    // The painter must end before the image is read.
    painter.end();
    return inkRectangles(grey, window.topLeft());
}

}  // namespace zorvik::preview
