#pragma once

#include <string_view>

#include "preview/label_scene.h"

namespace zorvik::preview {

// Draws a ZPL job's labels (^XA ... ^XZ each) as the printer would, `dotsPerMm` dots per
// millimetre; a label without ^PW or ^LL is 4 x 6 inches. Every command it does not draw is in
// the list of what was not drawn. Never throws on bad input. Needs a QGuiApplication (text).
JobPicture renderZpl(std::string_view jobText, int dotsPerMm = 8);

}  // namespace zorvik::preview
