#pragma once

#include <string_view>

#include "preview/label_scene.h"

namespace zorvik::preview {

// Draws a DPL job's label formats (<STX>L ... E each) as the printer would, `dotsPerMm` dots per
// millimetre. Every command it does not draw is in the list of what was not drawn. Never throws
// on bad input. Needs a QGuiApplication (text).
JobPicture renderDpl(std::string_view jobText, int dotsPerMm = 8);

}  // namespace zorvik::preview
