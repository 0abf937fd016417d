#pragma once

#include <chrono>
#include <map>

#include "distribution/distribution_view.h"
#include "jobs/control_file.h"
#include "jobs/folder_files.h"
#include "jobs/summary_list.h"
#include "orders/purchase_order_state.h"
#include "print/print_options.h"
#include "print/printer_selection.h"

namespace zorvik {

enum class BrowsingMode { Standard, PurchaseOrder, Distribution };

// Everything that the main window holds for a run of the program, visible or not, in pieces
// owned by the modules that change them. Handlers change it; the window only mirrors it.
struct MainState {
    FolderFiles folder;
    SummaryList summary;
    ControlFileView control;
    BrowsingMode mode = BrowsingMode::Standard;
    PurchaseOrderState orders;
    DistributionView distribution;
    PrintOptions options;
    PrinterSelection printers;
    int printProgress = 0;  // the progress bar by "Imprimir"
    // How long a run waits for a print server that went away in the middle of it; 0: not at all.
    std::chrono::seconds serverWait{120};
    // Data files that the next run starts at a later record than 1: the rest of a stopped run.
    std::map<std::string, std::size_t> firstRecordOf;
};

}  // namespace zorvik
