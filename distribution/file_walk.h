#pragma once

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "orders/data_file.h"

namespace zorvik {

// The files of a distribution print, read one at a time in list order.
class FileWalk {
  public:
    FileWalk(std::filesystem::path folder, std::vector<std::string> names);

    // Reads and prepares the next file (prepareDistributionFile); nullopt after the last one.
    // Throws RunTimeError for a file that cannot be read or prepared.
    std::optional<PreparedFile> next();
    // The name of the file that next() read last.
    const std::string& currentName() const { return names_.at(current_); }
    // The files still to print, the one read last included until fileSent().
    std::size_t filesLeft() const { return names_.size() - std::max(current_, sent_); }
    // The last job of the file read last was sent.
    void fileSent() { sent_ = current_ + 1; }

  private:
    std::filesystem::path folder_;
    std::vector<std::string> names_;
    std::size_t current_ = 0;
    std::size_t read_ = 0;
    std::size_t sent_ = 0;  // the files before this one have all been sent
};

}  // namespace zorvik
