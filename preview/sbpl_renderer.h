#pragma once

#include <string_view>

#include "preview/label_scene.h"

namespace zorvik::preview {

// Draws an SBPL job's labels (<ESC>A ... <ESC>Z each) as the printer would, `dotsPerMm` dots per
// millimetre. Every command it does not draw is in the list of what was not drawn. Never throws
// on bad input. Needs a QGuiApplication (text).
JobPicture renderSbpl(std::string_view jobText, int dotsPerMm = 8);

}  // namespace zorvik::preview
