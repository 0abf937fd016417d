#include "distribution/file_walk.h"

#include "distribution/distribution_file.h"

namespace zorvik {

FileWalk::FileWalk(std::filesystem::path folder, std::vector<std::string> names)
    : folder_(std::move(folder)), names_(std::move(names)) {}

std::optional<PreparedFile> FileWalk::next() {
    current_ = read_;
    if (read_ == names_.size())
        return std::nullopt;
    ++read_;
    return prepareDistributionFile(readLines(folder_ / names_[current_]));
}

}  // namespace zorvik
