#pragma once

#include "distribution/distribution_view.h"
#include "jobs/operator.h"
#include "jobs/summary_list.h"

namespace zorvik {

// The message when a print box is ticked before a file of the list is loaded.
inline constexpr const char* kLoadAFileFirst = "Seleccione primero un archivo de la lista";

// The summary list's one line in each print mode; jobs of the store print are titled with it.
inline constexpr const char* kByStoreSummaryLine = "< IMPRIMIR POR TIENDA:  >";
inline constexpr const char* kByStyleSummaryLine = "< IMPRIMIR POR ESTILO:  >";

// The view as the folder enters it: one file at a time, none selected, none loaded, the style
// label at rest and shown.
void openDistributionView(DistributionView& view);

// The view as a change of folder leaves it: the list enabled, the style label hidden, no file
// loaded, both print boxes unticked and hidden.
void closeDistributionView(DistributionView& view);

// "Imp. por Tienda" changed. Ticked: the store mode, in which every file of the list takes
// part, the list is disabled, the style box and the style label hide, the summary list holds
// kByStoreSummaryLine and the element list keeps the loaded file's elements for choosing the
// store. Unticked: back to browsing (leavePrintMode). Ticked with no element to choose from,
// the box unticks itself and the operator is told kLoadAFileFirst.
void storeBoxClicked(DistributionView& view, SummaryList& summary, Operator& op);

// "Imp. por Estilo" changed: as storeBoxClicked, with the store box hidden, kByStyleSummaryLine
// and the element list reduced to one line, the loaded file's style label.
void styleBoxClicked(DistributionView& view, SummaryList& summary, Operator& op);

// Back to browsing: both boxes unticked and shown, the style label at rest and shown, the list
// enabled for one file at a time with none selected, no file loaded, the summary list empty.
void leavePrintMode(DistributionView& view, SummaryList& summary);

}  // namespace zorvik
