#include "orders/distribution_marker.h"

#include "jobs/control_file.h"

namespace zorvik {

bool hasDistributionMarker(const Lines& controlLines) {
    return lineAt(controlLines, 0) == kDistributionCustomer &&
           lineAt(controlLines, 4) == kDistributionSupplier;
}

}  // namespace zorvik
