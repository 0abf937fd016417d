#pragma once

#include <cstddef>
#include <optional>

#include "orders/purchase_order_index.h"

namespace zorvik {

// What the purchase-order view holds: "Mostrar por Orden de Compra", the orders of the folder
// and the group chosen for printing.
struct PurchaseOrderState {
    bool checked = false;
    bool enabled = true;
    PurchaseOrderEntries entries;
    // The chosen group; no number until an entry is chosen.
    std::optional<std::size_t> rangeFirst;
    std::optional<std::size_t> rangeLast;
};

// Chooses the group of row `row` (from 0) of the purchase-order list. With no row chosen the
// group is undefined, so the range goes back to holding no number and a print cannot take the
// group of an earlier click. The list-index error for a row that does not exist.
void choosePurchaseOrder(PurchaseOrderState& state, std::optional<std::size_t> row);

// The range a print in purchase-order mode works through. While no entry has been chosen the
// range fields still hold their initial text, the job-file mask, and the conversion error
// names that text.
JobFileRange chosenRange(const PurchaseOrderState& state);

}  // namespace zorvik
