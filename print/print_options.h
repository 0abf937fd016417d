#pragma once

#include "jobs/main_state.h"

namespace zorvik {

// "Imprime Todo" and "Imprime solo" stay exclusive, and the quantity field shows with "Imprime
// solo". Each function runs after the box's check mark has changed.
void printAllClicked(MainState& state);
// Also for "  Etiquetas" and "Cambia Sensor", which reapply the rule without changing either.
void printOnlyClicked(MainState& state);
void quantityChanged(MainState& state);

// The quantity field takes digits, "." and "-", and Backspace.
bool isQuantityKey(char key);

}  // namespace zorvik
