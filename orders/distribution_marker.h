#pragma once

#include <string_view>

#include "jobs/text_lines.h"

namespace zorvik {

// The customer number that, with the supplier line kDistributionSupplier, marks a folder of the
// distribution customer for the purchase-order box.
inline constexpr std::string_view kDistributionCustomer = "0150";

// Control-file line 1 is kDistributionCustomer and line 5 is kDistributionSupplier, both whole
// and exact. The list-index error for a control file without those lines.
bool hasDistributionMarker(const Lines& controlLines);

}  // namespace zorvik
