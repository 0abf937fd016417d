#pragma once

#include <string>
#include <string_view>

#include <QImage>
#include <QRect>

#include "preview/label_scene.h"

namespace zorvik::preview::testing {

// Label `index` of a ZPL job, painted one pixel per dot.
QImage renderLabel(std::string_view zpl, std::size_t index = 0);
// The whole job: its labels and what was not drawn.
JobPicture renderJob(std::string_view zpl);

bool isInk(const QImage& image, int x, int y);
// The smallest rectangle holding every inked pixel of `region` (of the whole picture when
// empty); an empty rectangle when there is none.
QRect inkBox(const QImage& image, QRect region = {});

// The text that a decoder reads in the picture: "zbarimg" (linear codes and QR),
// "ZXingReader" (PDF417) or "dmtxread" (Data Matrix); empty when it reads nothing.
std::string decodeWith(const std::string& decoder, const QImage& image);
// What tesseract reads in the picture, or nullopt-like "" when it is not installed.
std::string readText(const QImage& image);
bool hasProgram(const std::string& name);

}  // namespace zorvik::preview::testing
