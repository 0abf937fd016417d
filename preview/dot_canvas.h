#pragma once

#include <functional>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QRect>

#include "preview/label_scene.h"

namespace zorvik::preview {

// A rectangle of dots in a drawn thing's own coordinates: columns [left, left + width) and rows
// [top, top + height).
struct DotRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A label's dots, one bit each (1 for ink), written straight into a monochrome picture: every
// drawn thing comes down to rectangles of dots, turned by quarter turns only, so no general
// painter is needed and no grey picture has to be made and thresholded afterwards.
class DotCanvas {
  public:
    DotCanvas(int width, int height, bool upsideDown);

    // Inks `rect` of a thing placed at `at`: sets, clears or turns over its dots.
    void fill(const Placement& at, DotRect rect, Ink ink);
    // The part of the label that a thing placed at `at` can reach, in the thing's coordinates.
    QRect visible(const Placement& at) const;
    // The picture: Format_Mono, colour 0 white and 1 black.
    QImage take() { return std::move(image_); }

  private:
    void fillLabelRect(int left, int top, int right, int bottom, Ink ink);

    QImage image_;
    uchar* bits_;
    qsizetype stride_;
    int width_;
    int height_;
    bool upsideDown_;
};

// The rectangles of ink of what `paint` draws in `window` (in the coordinates `paint` draws in):
// curves and letters are drawn once by Qt's painter, black on white without smoothing, into a
// grey picture no larger than the window.
std::vector<DotRect> paintedRectangles(QRect window, const std::function<void(QPainter&)>& paint);

}  // namespace zorvik::preview
