#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace zorvik::preview {

// The whole, non-negative number that `text` is all digits of; none for anything else.
inline std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

}  // namespace zorvik::preview
