/*
 * Keeps the chosen purchase-order group as two optional ends: choosing sets both or clears both,
 * and chosenRange gives no range until both hold a number.
 */
#include "orders/purchase_order_state.h"

#include "jobs/file_mask.h"
#include "jobs/run_time_error.h"

namespace zorvik {

void choosePurchaseOrder(PurchaseOrderState& state, std::optional<std::size_t> row) {
    if (!row) {
        state.rangeFirst.reset();
        state.rangeLast.reset();
        return;
    }
    // A row that does not exist throws here, before either end changes.
    JobFileRange group = purchaseOrderGroup(state.entries, *row);
    state.rangeFirst = group.first;
    state.rangeLast = group.last;
}

JobFileRange chosenRange(const PurchaseOrderState& state) {
    if (!state.rangeFirst || !state.rangeLast)
        throw notAValidInteger(std::string(kJobFileMask));
    return {*state.rangeFirst, *state.rangeLast};
}

}  // namespace zorvik
