#pragma once

#include <cstddef>
#include <string>

#include "jobs/printer_language.h"
#include "session/main_state.h"

namespace zorvik {

// The bytes that "Imprimir" would send for one label of a job file, to be previewed.
struct PreviewJob {
    std::string text;         // what goes to the printer, the form feed left out
    std::size_t records = 0;  // a data file's records; 0 for an ordinary file
    PrinterLanguage language = PrinterLanguage::Other;
};

// The job of `fileName` in the open folder with the print options of `state`: for an ordinary
// file the standard run's job ("Imprime solo", "Cambia Sensor", "@" applied), for a data file
// the finished label of record `record` (from 1) as the selected-files pass sends it. Nothing
// is sent or written. Throws RunTimeError naming the file when it cannot be read, or when the
// record is not one of the file's.
PreviewJob previewJob(const MainState& state, const std::string& fileName, std::size_t record);

}  // namespace zorvik
