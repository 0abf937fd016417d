#pragma once

#include "jobs/text_lines.h"

namespace zorvik {

// The lines of a job file as the standard run sends them: with "Cambia Sensor" each line holding
// a sensor command becomes the other command; empty printer-data lines (line 4 on) are dropped,
// except that an empty last line leaves one empty line at the end. The header lines 1 to 3 keep
// their places, empty or not.
Lines buildOutputLines(const Lines& job, bool changeSensor);

// Lines 4 to the end: what goes to the printer.
Lines sendList(const Lines& outputLines);

}  // namespace zorvik
