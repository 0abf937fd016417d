// zorvik orders DIR: the folder's purchase orders, as "Mostrar por Orden de Compra" lists them.
#include <iostream>

#include "app/cli/command.h"
#include "app/cli/console_operator.h"
#include "app/cli/terminal_text.h"
#include "jobs/error_guard.h"
#include "orders/purchase_order_index.h"
#include "session/browsing.h"
#include "session/purchase_orders.h"

namespace zorvik::cli {

// Returns nullopt only when the folder opens, has something to print, the purchase-order click
// runs without error, the folder is not a distribution folder and it lists at least one order;
// otherwise it returns the exit code to stop with. A distribution folder returns kExitOk, so a
// caller that needs the orders must treat it as a stop; print's --order turns it into kExitUsage.
std::optional<int> openPurchaseOrders(MainState& state, std::string_view command,
                                      const std::string& folder, Operator& op) {
    if (!openFolder(state, folder))
        return usageError(command, "cannot open the folder " + folder);
    if (std::optional<int> exitCode = checkSomethingToPrint(state, op))
        return exitCode;
    // Ticks the box as the window would; runGuarded reports a thrown error itself, so only the
    // exit code is left to return.
    if (!runGuarded(op, [&] { purchaseOrderBoxClicked(state, true, op); }))
        return kExitRunTimeError;
    // The mode is read only after the click, as the click left it.
    if (state.mode == BrowsingMode::Distribution) {
        op.showError("La carpeta " + folder +
                     " es del cliente de distribución: se abre en la vista de distribución "
                     "(zorvik elements).");
        return kExitOk;
    }
    // A folder with no orders is kExitNothingToPrint, not an error.
    if (state.orders.entries.empty()) {
        op.showError("La carpeta " + folder + " no tiene órdenes de compra.");
        return kExitNothingToPrint;
    }
    return std::nullopt;
}

int runOrders(const ParsedCommand& command) {
    MainState state;
    ConsoleOperator op(true);
    if (std::optional<int> exitCode = openPurchaseOrders(state, "orders", command.arguments[0], op))
        return *exitCode;
    const PurchaseOrderEntries& entries = state.orders.entries;
    const std::vector<std::string>& names = state.folder.jobFiles.names;
    // Each order prints as a 1-based row, the first and last job file of its group and the entry
    // text, tab-separated; row 0 prints as 1.
    for (std::size_t row = 0; row < entries.size(); ++row) {
        JobFileRange group = purchaseOrderGroup(entries, row);
        std::cout << row + 1 << '\t' << escapeControls(names.at(group.first)) << '\t'
                  << escapeControls(names.at(group.last)) << '\t'
                  << escapeControls(entries[row].text) << '\n';
    }
    return kExitOk;
}

}  // namespace zorvik::cli
