#pragma once

#include <string_view>

#include "preview/label_scene.h"

namespace zorvik::preview {

// Draws a Monarch job: each batch packet {B,format,N,quantity | field,"data" | ...} is one label,
// its format packet {F,...} filled with the batch's data. Every field it does not draw is in the
// list of what was not drawn. Never throws on bad input. Needs a QGuiApplication (text).
JobPicture renderMonarch(std::string_view jobText, int dotsPerMm = 8);

}  // namespace zorvik::preview
