// The printer pane of a build without a spooler back end: the pane stays empty and "Imprimir"
// is refused as it is when no printer is chosen.
#include "app/window/main_window.h"

namespace zorvik::window {

void TForm1::startUpPrinters() {}

void TForm1::Button4Click() {}

void TForm1::ListBox4Click() {}

void TForm1::Button1Click() {
    operator_.showMessage(
        "No hay Archivos para Impresión o bien no se ha Seleccionado una Impresora",
        MessageKind::Information);
}

void TForm1::Button3Click() {}

}  // namespace zorvik::window
