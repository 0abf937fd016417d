#include "jobs/line_commands.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace zorvik {

std::string swapSensorInLine(const std::string& line) {
    if (line.find(kEdgeSensor) != std::string::npos)
        return std::string(kReflectiveSensor);
    if (line.find(kReflectiveSensor) != std::string::npos)
        return std::string(kEdgeSensor);
    return line;
}

void swapExactSensorLines(Lines& lines) {
    for (std::string& line : lines) {
        if (std::optional<std::string_view> other = otherSensorCommand(line))
            line = *other;
    }
}

std::optional<std::string_view> otherSensorCommand(std::string_view line) {
    if (line == kEdgeSensor)
        return kReflectiveSensor;
    if (line == kReflectiveSensor)
        return kEdgeSensor;
    return std::nullopt;
}

void applyBlankLineMarker(Lines& lines) {
    for (std::string& line : lines) {
        if (line == kBlankLineMarker)
            line.clear();
    }
}

int CountCommas(const Lines& lines, std::size_t index) {
    return static_cast<int>(countCommas(lineAt(lines, index)));
}

std::size_t countCommas(std::string_view text) {
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kCommas = kOnes * ',';
    constexpr std::uint64_t kLow7 = kOnes * 0x7F;
    constexpr std::uint64_t kEvenBytes = 0x00FF00FF00FF00FF;
    constexpr int kWordsPerSum = 255;  // no byte of the sums can overflow
    std::size_t count = 0;
    std::size_t i = 0;
    while (i + sizeof(std::uint64_t) <= text.size()) {
        std::uint64_t sums = 0;  // commas found in each byte position of the words
        for (int words = 0; words < kWordsPerSum && i + sizeof(std::uint64_t) <= text.size();
             ++words, i += sizeof(std::uint64_t)) {
            std::uint64_t word;
            std::memcpy(&word, text.data() + i, sizeof word);
            std::uint64_t x = word ^ kCommas;  // a zero byte where a comma stood
            std::uint64_t notComma = ((x & kLow7) + kLow7) | x;
            sums += (~notComma >> 7) & kOnes;
        }
        sums = (sums & kEvenBytes) + ((sums >> 8) & kEvenBytes);
        count += (sums * 0x0001000100010001) >> 48;
    }
    return count + static_cast<std::size_t>(std::count(text.begin() + i, text.end(), ','));
}

}  // namespace zorvik
