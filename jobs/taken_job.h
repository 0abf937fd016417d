#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace zorvik {

// How a job was made from its file, so that the same label can be made again.
enum class JobRecipe {
    Unrepeatable,         // made by a print that is not repeated label by label
    StandardRun,          // a job file sent as the standard run sends it
    PurchaseOrderFile,    // a job file of a purchase-order group, sent as the group sends it
    SelectedFilesRecord,  // one record of a file in the pass over the selected files
    PurchaseOrderRecord,  // one record of a file in the pass over a purchase-order group
};

// A job that the print spooler (or a port) took: what it holds and where it went.
struct TakenJob {
    std::string fileName;               // the job file, by the bytes of its name
    std::optional<std::size_t> record;  // the record of a data file, from 1
    int jobId = 0;                      // the spooler's number for it
    std::string port;   // the port that took it in place of the spooler ("com1:"); jobId is then 0
    std::string title;  // as the spooler lists it (UTF-8)
    std::string printer;  // the queue it went to
    std::string server;   // the print server that holds the queue, HOST:PORT
    std::string folder;   // the job folder, where the one who printed knows it
    JobRecipe recipe = JobRecipe::Unrepeatable;
};

}  // namespace zorvik
