#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zorvik {

// What a print run of a folder on a printer did not send: its files in the order they were to
// go, and for a data file cut short, the first record that did not go. Kept in the drive-C folder
// (C:\ZORVIK\resto\, one file per folder and printer) so that `print --rest` sends exactly that.
struct RunRest {
    std::vector<std::string> files;
    std::map<std::string, std::size_t> firstRecord;  // by file; absent: the whole file
    // Kept when the run starts and replaced when it ends: a rest still running is that of a run
    // that was killed, which left no account of its own (the print history has what it sent).
    bool running = false;
};

// Keeps `rest` for `folder` on `printer`, replacing what was kept; an empty rest removes it.
// False when it cannot be written.
bool keepRunRest(const std::string& folder, const std::string& printer, const RunRest& rest);

// What the last run of `folder` on `printer` left; nullopt when it left nothing.
std::optional<RunRest> readRunRest(const std::string& folder, const std::string& printer);

}  // namespace zorvik
