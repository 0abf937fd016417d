#pragma once

#include <cstddef>
#include <optional>

#include "jobs/operator.h"
#include "session/main_state.h"

namespace zorvik {

// The status shown while the folder is scanned for purchase orders.
inline constexpr const char* kScanningForOrders = "Espere un momento...";

// "Mostrar por Orden de Compra" changed to `checked`, by the operator or by the program. The
// header panel is read again from the control file; a missing or short control file throws, and
// the box keeps its new state. A folder of the distribution customer (customer "0150" and the
// distribution supplier) opens the distribution view instead, with the box unticked. Unticked,
// the job-file list shows again and "Cambia Sensor" is unticked. Ticked, the summary list
// empties, no group is chosen, and every job file is read for its purchase-order line into the
// purchase-order list, which then shows; meanwhile the box is disabled and the operator sees
// kScanningForOrders. A
// file that cannot be read, or has no line 3, stops the scan with its error: the orders found
// before it stay listed, and the box is enabled again.
void purchaseOrderBoxClicked(MainState& state, bool checked, Operator& op);

// Row `row` (from 0) of the purchase-order list was clicked; none when the click left no row
// chosen. Reads the header panel again, empties the summary list and the progress bar, and
// chooses the row's group (none: no group), whose files' summary lines then fill the summary
// list. A file that cannot be read stops the filling with its error; the group stays chosen.
void purchaseOrderClicked(MainState& state, std::optional<std::size_t> row);

}  // namespace zorvik
