/*
 * Rewrites sensor and blank-marker lines of printer data and locates the commas of long value
 * lines. findCommas, splitAtCommas and skipCommas turn each 64-byte block into a mask with one bit
 * per comma, then walk its set bits. countCommas instead sums matches in byte lanes.
 */
#include "jobs/line_commands.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zorvik {

std::string swapSensorInLine(const std::string& line) {
    // The edge test comes first, so a line holding both commands becomes the reflective one.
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

namespace {

#if !defined(__SSE2__)
// The high bit of every byte of `word` that is a comma, and no other bit.
std::uint64_t commaBytes(std::uint64_t word) {
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kLow7 = kOnes * 0x7F;
    constexpr std::uint64_t kCommas = kOnes * ',';
    std::uint64_t x = word ^ kCommas;  // a zero byte where a comma stood
    // Per byte, adding 0x7F to the low seven bits carries into the high bit unless they are zero,
    // and OR-ing x covers a byte of 0x80. Only a zero byte keeps its high bit clear, and no sum
    // exceeds 0xFE, so nothing carries into the next byte.
    std::uint64_t notComma = ((x & kLow7) + kLow7) | x;
    return ~notComma & ~kLow7;
}
#endif

constexpr std::size_t kBlock = 64;

// Bit i set where byte i of the 64 bytes at `block` is a comma.
std::uint64_t commasInFullBlock(const char* block) {
#if defined(__SSE2__)
    const __m128i commas = _mm_set1_epi8(',');
    std::uint64_t bits = 0;
    for (int part = 0; part < 4; ++part) {
        __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * part));
        auto mask = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, commas)));
        bits |= static_cast<std::uint64_t>(mask) << (16 * part);
    }
    return bits;
#else
    std::uint64_t bits = 0;
    for (std::size_t part = 0; part < kBlock / sizeof(std::uint64_t); ++part) {
        std::uint64_t word;
        std::memcpy(&word, block + part * sizeof word, sizeof word);
        // Byte 0 of the block must sit in the word's lowest byte for bit i to mean byte i.
        if constexpr (std::endian::native == std::endian::big)
            word = __builtin_bswap64(word);
        // The high bit of each byte gathered into the top byte, byte 0 lowest.
        std::uint64_t gathered = ((commaBytes(word) >> 7) * 0x0102040810204080) >> 56;
        bits |= gathered << (part * sizeof word);
    }
    return bits;
#endif
}

// The bits set in `bits`, without the library call that std::popcount makes where the processor
// is not known to count them itself.
std::size_t bitCount(std::uint64_t bits) {
    // Pairs, then nibbles, then bytes hold their own bit counts; the multiply sums the eight byte
    // counts into the top byte.
    bits -= (bits >> 1) & 0x5555555555555555;
    bits = (bits & 0x3333333333333333) + ((bits >> 2) & 0x3333333333333333);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0F;
    return static_cast<std::size_t>((bits * 0x0101010101010101) >> 56);
}

// The same for the last bytes of a text, fewer than 64.
std::uint64_t commasInLastBlock(std::string_view text) {
    // Zero padding holds no commas, so the bits past the text stay clear; callers pass fewer than
    // 64 bytes.
    char block[kBlock] = {};
    std::memcpy(block, text.data(), text.size());
    return commasInFullBlock(block);
}

// The same for the first 64 bytes of `text`, or all of it when shorter.
inline std::uint64_t commasInBlock(std::string_view text) {
    return text.size() >= kBlock ? commasInFullBlock(text.data()) : commasInLastBlock(text);
}

}  // namespace

void findCommas(std::string_view text, std::size_t from, std::size_t count,
                std::vector<std::size_t>& commas) {
    // With "a,b" from 0 and a count of 3, the one comma gives 1 and the other two entries get 3.
    commas.resize(count);
    std::size_t found = 0;
    for (std::size_t at = std::min(from, text.size()); found < count; at += kBlock) {
        if (at >= text.size()) {
            std::fill(commas.begin() + static_cast<long>(found), commas.end(), text.size());
            return;
        }
        std::uint64_t bits = commasInBlock(text.substr(at));
        for (; bits != 0 && found < count; bits &= bits - 1)
            commas[found++] = at + static_cast<std::size_t>(std::countr_zero(bits));
    }
}

std::size_t splitAtCommas(std::string_view text, std::size_t from, std::size_t count,
                          std::vector<std::string_view>& items) {
    items.resize(count);
    std::string_view* item = items.data();
    std::string_view* itemsEnd = item + count;
    std::size_t start = std::min(from, text.size());
    for (std::size_t at = start; item != itemsEnd && at < text.size(); at += kBlock) {
        std::uint64_t bits = commasInBlock(text.substr(at));
        for (; bits != 0 && item != itemsEnd; bits &= bits - 1) {
            std::size_t comma = at + static_cast<std::size_t>(std::countr_zero(bits));
            *item++ = std::string_view(text.data() + start, comma - start);
            start = comma + 1;
        }
    }
    std::size_t found = static_cast<std::size_t>(item - items.data());
    // The first item past the last comma takes the rest of the text and moves `start` past the
    // end, so later items are empty. "a,b" with a count of 3 gives "a", "b", "" and returns 4, one
    // past the end. "a,b," with a count of 2 returns 4, the end.
    for (; found < count; ++found) {
        items[found] = text.substr(std::min(start, text.size()));
        start = text.size() + 1;
    }
    return start;
}

std::size_t skipCommas(std::string_view text, std::size_t from, std::size_t count) {
    for (std::size_t at = std::min(from, text.size()); at < text.size(); at += kBlock) {
        std::uint64_t bits = commasInBlock(text.substr(at));
        std::size_t inBlock = bitCount(bits);
        // A block with fewer commas than still needed costs only a count. In the block that holds
        // the target, the lowest count-1 bits are cleared: "a,b,c" with a count of 2 has bits 1
        // and 3 and returns 3.
        if (inBlock < count) {
            count -= inBlock;
            continue;
        }
        for (; count > 1; --count)
            bits &= bits - 1;
        return at + static_cast<std::size_t>(std::countr_zero(bits));
    }
    return text.size();
}

std::size_t countCommas(std::string_view text) {
    constexpr int kBlocksPerSum = 255;  // no byte of the sums can overflow
    std::size_t count = 0;
    std::size_t i = 0;
#if defined(__SSE2__)
    constexpr std::size_t kBlock = sizeof(__m128i);
    const __m128i commas = _mm_set1_epi8(',');
    while (i + kBlock <= text.size()) {
        __m128i sums = _mm_setzero_si128();  // commas found in each byte position of the blocks
        for (int blocks = 0; blocks < kBlocksPerSum && i + kBlock <= text.size();
             ++blocks, i += kBlock) {
            __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
            // cmpeq gives 0xFF (-1) in each comma byte, so subtracting adds one; after 255 blocks
            // no lane exceeds 255.
            sums = _mm_sub_epi8(sums, _mm_cmpeq_epi8(bytes, commas));  // a comma is -1
        }
        // Summing absolute differences with zero adds each half's eight byte lanes into 16-bit
        // elements 0 and 4.
        __m128i halves = _mm_sad_epu8(sums, _mm_setzero_si128());
        count += static_cast<std::size_t>(_mm_cvtsi128_si32(halves)) +
                 static_cast<std::size_t>(_mm_extract_epi16(halves, 4));
    }
#else
    constexpr std::uint64_t kEvenBytes = 0x00FF00FF00FF00FF;
    while (i + sizeof(std::uint64_t) <= text.size()) {
        std::uint64_t sums = 0;  // commas found in each byte position of the words
        for (int words = 0; words < kBlocksPerSum && i + sizeof(std::uint64_t) <= text.size();
             ++words, i += sizeof(std::uint64_t)) {
            std::uint64_t word;
            std::memcpy(&word, text.data() + i, sizeof word);
            sums += commaBytes(word) >> 7;
        }
        // Adjacent byte lanes join into 16-bit lanes of at most 510, and the multiply sums all
        // four into the top 16 bits.
        sums = (sums & kEvenBytes) + ((sums >> 8) & kEvenBytes);
        count += (sums * 0x0001000100010001) >> 48;
    }
#endif
    // The bytes after the last whole block or word are counted one by one.
    return count + static_cast<std::size_t>(std::count(text.begin() + i, text.end(), ','));
}

}  // namespace zorvik
