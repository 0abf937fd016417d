#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace zorvik {

// A job that the print spooler took: what it holds and where it went.
struct TakenJob {
    std::string fileName;               // the job file, by the bytes of its name
    std::optional<std::size_t> record;  // the record of a data file, from 1
    int jobId = 0;                      // the spooler's number for it
    std::string title;                  // as the spooler lists it (UTF-8)
    std::string printer;                // the queue it went to
    std::string folder;                 // the job folder, where the one who printed knows it
};

}  // namespace zorvik
