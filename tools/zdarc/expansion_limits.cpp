#include "tools/zdarc/expansion_limits.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace zorvik::zdarc {

namespace {

// Replaces `limit` by the variable's value when it is set; false when that value is no whole
// number.
bool readLimit(const char* variable, std::uint64_t& limit, std::string& error) {
    const char* value = std::getenv(variable);
    if (!value || !*value)
        return true;
    std::string_view text(value);
    std::uint64_t number = 0;
    auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (status != std::errc() || end != text.data() + text.size()) {
        error = std::string(variable) + " is not a whole number: " + value;
        return false;
    }
    limit = number;
    return true;
}

}  // namespace

std::optional<ExpansionLimits> limitsFromEnvironment(std::string& error) {
    ExpansionLimits limits;
    if (readLimit("ZORVIK_ZDARC_MAX_FILE_BYTES", limits.maxFileBytes, error) &&
        readLimit("ZORVIK_ZDARC_MAX_TOTAL_BYTES", limits.maxTotalBytes, error) &&
        readLimit("ZORVIK_ZDARC_MAX_ENTRIES", limits.maxEntries, error)) {
        return limits;
    }
    return std::nullopt;
}

}  // namespace zorvik::zdarc
