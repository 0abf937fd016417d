#pragma once

#include "distribution/distribution_view.h"
#include "jobs/operator.h"
#include "jobs/summary_list.h"
#include "orders/label_options.h"
#include "print/print_session.h"

namespace zorvik {

// "Imprimir" in the distribution view, which prints by the view's state and sends through
// `session`:
// - "Imp. por Tienda" ticked: the store print of the chosen element's store (its first value)
//   over the selected files, titled with the first summary line; once every file has gone the
//   view goes back to browsing (leavePrintMode) with the first file selected and none loaded;
// - "Imp. por Estilo" ticked: selects the files of the loaded file's style (selectStyleFiles),
//   then prints every record of each;
// - otherwise the element print of the chosen element over the selected file (the loaded one),
//   titled with the first summary line.
// The store and element prints need a chosen element: without one the operator is told
// kLoadAFileFirst and nothing is sent. The caller has already checked that the summary list
// holds a line and a printer is chosen. Throws RunTimeError as the sources and the session do;
// the jobs sent before stay sent and the view stays in its mode.
RunOutcome printDistribution(DistributionView& view, SummaryList& summary,
                             const LabelOptions& options, PrintSession& session, Operator& op);

}  // namespace zorvik
