#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zorvik::zdarc {

// What one expansion may write, so that a small archive that unpacks to a flood (a decompression
// bomb) cannot fill the disk. Each limit can be changed through the environment variable named
// beside it, as a whole number.
struct ExpansionLimits {
    // ZORVIK_ZDARC_MAX_FILE_BYTES: bytes of one file; a larger file is refused and the
    // expansion goes on with the next entry.
    std::uint64_t maxFileBytes = 256ull << 20;
    // ZORVIK_ZDARC_MAX_TOTAL_BYTES: bytes of all files together; the expansion stops at the file
    // that would pass it.
    std::uint64_t maxTotalBytes = 1ull << 30;
    // ZORVIK_ZDARC_MAX_ENTRIES: entries of the archive; the expansion stops at the first one
    // beyond it.
    std::uint64_t maxEntries = 100000;
};

// The limits above, each from its variable when set. nullopt, with `error` naming the variable,
// when a variable holds no whole number.
std::optional<ExpansionLimits> limitsFromEnvironment(std::string& error);

}  // namespace zorvik::zdarc
