#pragma once

#include <optional>

#include <QByteArray>
#include <QImage>

namespace zorvik::preview {

// A monochrome picture (Format_Mono, colour 1 black) as a PNG of one bit per dot. A label is
// mostly white runs and bars that repeat the row above: each row is stored as its difference
// from the row above (PNG's "up" filter) and zlib packs runs only, which makes smaller files
// than zlib's usual search, at a third of its time. Nullopt when libpng fails.
std::optional<QByteArray> monochromePng(const QImage& image);

}  // namespace zorvik::preview
