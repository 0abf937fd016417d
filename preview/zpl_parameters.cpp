/*
 * Splits a command's parameter text at commas and reads each piece as text, an integer, a decimal,
 * an upper-case letter or a yes/no flag; every read gives nullopt for a piece that is missing or
 * empty. Also maps a rotation letter to a Rotation.
 */
#include <cctype>
#include <charconv>
#include <cstdlib>

#include "preview/zpl_format.h"

namespace zorvik::preview {

ZplParameters::ZplParameters(std::string_view text, std::size_t count) {
    // Stops one value short of count so that the last value keeps the rest, commas included:
    // "1,2,3" with count 2 gives "1" and "2,3". Text with no comma, even empty text, still yields
    // one value.
    while (values_.size() + 1 < count) {
        std::size_t comma = text.find(',');
        if (comma == std::string_view::npos)
            break;
        values_.emplace_back(text.substr(0, comma));
        text.remove_prefix(comma + 1);
    }
    values_.emplace_back(text);
}

std::optional<std::string> ZplParameters::text(std::size_t index) const {
    if (index >= values_.size() || values_[index].empty())
        return std::nullopt;
    return values_[index];
}

std::optional<int> ZplParameters::number(std::size_t index) const {
    std::optional<std::string> value = text(index);
    if (!value)
        return std::nullopt;
    std::string_view digits = *value;
    // from_chars does not skip leading spaces, so they are stripped here (" 30" gives 30);
    // characters after the digits are ignored, so "30mm" gives 30, and an out-of-range number
    // gives nullopt.
    while (!digits.empty() && std::isspace(static_cast<unsigned char>(digits.front())))
        digits.remove_prefix(1);
    int number = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end == digits.data())
        return std::nullopt;
    return number;
}

std::optional<double> ZplParameters::decimal(std::size_t index) const {
    std::optional<std::string> value = text(index);
    if (!value)
        return std::nullopt;
    char* end = nullptr;
    // strtod skips leading spaces itself; nullopt only when no number starts the text.
    double number = std::strtod(value->c_str(), &end);
    return end == value->c_str() ? std::nullopt : std::optional<double>(number);
}

std::optional<char> ZplParameters::letter(std::size_t index) const {
    std::optional<std::string> value = text(index);
    if (!value)
        return std::nullopt;
    // text() never returns an empty string, so front() always has a character.
    return static_cast<char>(std::toupper(static_cast<unsigned char>(value->front())));
}

bool ZplParameters::yes(std::size_t index, bool byDefault) const {
    std::optional<char> value = letter(index);
    // Only 'Y' or 'y' means yes; any other letter gives false, and an absent one gives byDefault.
    return value ? *value == 'Y' : byDefault;
}

std::optional<Rotation> rotationFromLetter(std::optional<char> letter) {
    if (!letter)
        return std::nullopt;
    switch (*letter) {
        case 'N':
            return Rotation::Normal;
        case 'R':
            return Rotation::Rotated90;
        case 'I':
            return Rotation::Inverted180;
        case 'B':
            return Rotation::Rotated270;
        default:
            return std::nullopt;
    }
}

}  // namespace zorvik::preview
