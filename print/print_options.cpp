/*
 * Keeps the two print choices opposite, taking the clicked one as given, and shows the quantity
 * field only when print-only is set.
 */
#include "print/print_options.h"

#include <string_view>

namespace zorvik {

void printAllClicked(PrintOptions& options) {
    options.printOnly = !options.printAll;
    quantityChanged(options);
}

void printOnlyClicked(PrintOptions& options) {
    options.printAll = !options.printOnly;
    quantityChanged(options);
}

void quantityChanged(PrintOptions& options) {
    options.quantityFieldVisible = options.printOnly;
}

bool isQuantityKey(char key) {
    // Backspace passes so that typed characters can still be deleted.
    return key == '\b' || std::string_view("0123456789.-").find(key) != std::string_view::npos;
}

}  // namespace zorvik
