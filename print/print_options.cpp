#include "print/print_options.h"

#include <string_view>

namespace zorvik {

namespace {

void showQuantityField(MainState& state) {
    state.options.quantityFieldVisible = state.options.printOnly;
}

}  // namespace

void printAllClicked(MainState& state) {
    PrintOptions& options = state.options;
    options.printOnly = !options.printAll;
    showQuantityField(state);
}

void printOnlyClicked(MainState& state) {
    PrintOptions& options = state.options;
    options.printAll = !options.printOnly;
    showQuantityField(state);
}

void quantityChanged(MainState& state) {
    showQuantityField(state);
}

bool isQuantityKey(char key) {
    return key == '\b' || std::string_view("0123456789.-").find(key) != std::string_view::npos;
}

}  // namespace zorvik
