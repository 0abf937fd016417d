#pragma once

#include "jobs/summary_list.h"
#include "jobs/text_lines.h"
#include "orders/label_options.h"
#include "print/label_job.h"

namespace zorvik {

// The job of an ordinary job file (no data) of a purchase-order group, `job` being its lines:
// with "Imprime solo" the exact-line quantity rule, with "Cambia Sensor" the swap of lines that
// are exactly a sensor command, then "@" sent as an empty line; lines 4 to the end are sent as
// they stand otherwise, empty ones included, and kept in "C:\LIST3.txt". Titled with the file's
// summary line, which goes once the job is sent.
LabelJob purchaseOrderFileJob(const SummaryEntry& entry, Lines job, const LabelOptions& options);

}  // namespace zorvik
