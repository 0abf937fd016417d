/*
 * Walks a fixed list of names in one folder, reading and preparing one file per next() call.
 */
#include "distribution/file_walk.h"

#include "distribution/distribution_file.h"
#include "jobs/run_time_error.h"

namespace zorvik {

FileWalk::FileWalk(std::filesystem::path folder, std::vector<std::string> names)
    : folder_(std::move(folder)), names_(std::move(names)) {}

std::optional<PreparedFile> FileWalk::next() {
    // current_ is set before the end check, so after the last file it equals names_.size() and
    // filesLeft() reports zero.
    current_ = read_;
    if (read_ == names_.size())
        return std::nullopt;
    ++read_;
    const std::string& name = names_[current_];
    return aboutFile(name, [&] { return prepareDistributionFile(readLines(folder_ / name)); });
}

}  // namespace zorvik
