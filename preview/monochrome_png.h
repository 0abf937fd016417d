#pragma once

#include <optional>

#include <QByteArray>
#include <QImage>

namespace zorvik::preview {

// A monochrome picture (Format_Mono, colour 1 black) as a PNG of one bit per dot, compressed at
// zlib's fastest level: a label's picture is mostly long runs of white, which that level packs
// nearly as well as the slower ones at a fraction of their time. Nullopt when libpng fails.
std::optional<QByteArray> monochromePng(const QImage& image);

}  // namespace zorvik::preview
