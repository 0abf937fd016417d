#pragma once

#include "jobs/operator.h"
#include "orders/label_options.h"
#include "orders/serial_port_hand_off.h"
#include "print/print_session.h"
#include "print/printer_selection.h"
#include "session/main_state.h"
#include "tools/test_print.h"

namespace zorvik {

// The message when "Imprimir" has nothing to print or no printer to print on.
inline constexpr const char* kNothingToPrint =
    "No hay Archivos para Impresión o bien no se ha Seleccionado una Impresora";

// The print options as a data-file pass applies them to each record's label.
LabelOptions labelOptionsOf(const MainState& state);

// "Imprimir": prints what the current view has chosen, one raw job per label, with the print
// options, through one print session: the distribution view's print; with "Mostrar por Orden de
// Compra" the chosen purchase-order group; otherwise the selected files. At the first data file
// the group or the selected files hand over to the data-file passes: the rest of the group (with
// the box ticked), then every file still selected. `startBatchFile` starts the serial-port batch
// file of a MONARCH printer; without it the batch file is written and not started. Throws
// RunTimeError when a file cannot be read or makes no sense, or a work file cannot be written;
// the jobs sent before stay sent.
RunOutcome printSelectedFiles(MainState& state, RawChannels& channels, Operator& op,
                              const BatchFileStarter& startBatchFile = {});

// The support desk's test print: one label per row of `table` after the first, on the chosen
// printer.
RunOutcome printTestLabels(MainState& state, RawChannels& channels, Operator& op, TextTable table);

// The print icon: sends the folder's control file unchanged through the second channel. Throws
// RunTimeError like printSelectedFiles.
RunOutcome printControlFile(MainState& state, RawChannels& channels, Operator& op);

}  // namespace zorvik
