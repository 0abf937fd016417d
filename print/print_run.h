#pragma once

#include "jobs/main_state.h"
#include "jobs/operator.h"
#include "print/printer_selection.h"

namespace zorvik {

enum class RunOutcome {
    Refused,         // nothing to print or no printer chosen: the operator was told
    Completed,       // every selected file was sent
    StoppedAtData,   // a data file was met: it and the files after it stay selected
    PrinterRefused,  // the spooler refused a job: it and the files after it stay selected
};

// "Imprimir": prints the selected job files in the order of the summary list, one raw job each,
// with the print options. Throws RunTimeError when a file cannot be read or a work file cannot
// be written; the files sent before stay sent.
RunOutcome printSelectedFiles(MainState& state, RawChannels& channels, Operator& op);

// The print icon: sends the folder's control file unchanged through the second channel.
// Throws RunTimeError like printSelectedFiles.
bool printControlFile(MainState& state, RawChannels& channels, Operator& op);

}  // namespace zorvik
