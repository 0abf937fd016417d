#pragma once

#include "distribution/distribution_view.h"

namespace zorvik {

// Selects, in a disabled list of several files, every file of the distribution list whose style
// and FD value (readFileStyle) equal the view's remembered ones, each compared on its own; a
// file without a style line or FD line has the empty text for it. Throws RunTimeError for a
// file that cannot be read or has fewer than five lines; the files before it keep their new
// selection.
void selectStyleFiles(DistributionView& view);

}  // namespace zorvik
