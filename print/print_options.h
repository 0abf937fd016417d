#pragma once

#include <string>

namespace zorvik {

// The "Opciones de Impresion" box.
struct PrintOptions {
    bool printAll = true;               // "Imprime Todo"
    bool printOnly = false;             // "Imprime solo"
    bool labelsCaptionChecked = false;  // "  Etiquetas": a second face of "Imprime solo"
    bool changeSensor = false;          // "Cambia Sensor"
    std::string quantityText;           // the quantity field, as typed
    bool quantityFieldVisible = false;
};

// "Imprime Todo" and "Imprime solo" stay exclusive, and the quantity field shows with "Imprime
// solo". Each function runs after the box's check mark has changed.
void printAllClicked(PrintOptions& options);
// Also for "  Etiquetas" and "Cambia Sensor", which reapply the rule without changing either.
void printOnlyClicked(PrintOptions& options);
void quantityChanged(PrintOptions& options);

// The quantity field takes digits, "." and "-", and Backspace.
bool isQuantityKey(char key);

}  // namespace zorvik
