/*
 * Converts between Windows-1252 bytes and UTF-8. Each byte maps to one code point equal to the
 * byte, except from 0x80 to 0x9F, where a 32-entry table supplies it. appendUtf8 writes that code
 * point as one to three UTF-8 bytes. textForDisplay keeps well-formed UTF-8 sequences as they are
 * and converts only the other non-ASCII bytes. utf8ToCp1252 decodes code points and maps them back
 * through the same table.
 */
#include "jobs/cp1252.h"

#include <array>
#include <cstdint>

namespace zorvik {

namespace {

// Code points of bytes 0x80 to 0x9F; the rest of Windows-1252 equals Latin-1.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Bytes outside 0x80 to 0x9F keep their value as the code point, so 0xE9 gives U+00E9.
char32_t codePointOf(unsigned char byte) {
    return (byte >= 0x80 && byte <= 0x9F) ? kHighControls[byte - 0x80] : byte;
}

// Three bytes at most cover every value codePointOf returns, since all of them are below U+10000.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // For U+00E9: 0xC0 | (0xE9 >> 6) = 0xC3, then 0x80 | 0x29 = 0xA9.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        // For U+20AC: 0xE0 | 2 = 0xE2, then 0x80 | 0x02 = 0x82, then 0x80 | 0x2C = 0xAC.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at `i`, advancing it; U+FFFD for a malformed one.
char32_t nextCodePoint(std::string_view utf8, std::size_t& i) {
    unsigned char lead = static_cast<unsigned char>(utf8[i++]);
    if (lead < 0x80)
        return lead;
    // The lead byte's high bits give the number of continuation bytes. A lone continuation byte
    // (0x80 to 0xBF) gets -1 and becomes U+FFFD.
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0 || i + extra > utf8.size())
        return 0xFFFD;
    // 0x3F >> extra keeps the lead's payload bits: five for a two-byte lead, four for three, three
    // for four.
    char32_t cp = lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        unsigned char next = static_cast<unsigned char>(utf8[i]);
        // On a bad continuation byte, i stays on that byte, so the next call decodes it afresh.
        if ((next & 0xC0) != 0x80)
            return 0xFFFD;
        cp = (cp << 6) | (next & 0x3F);
        ++i;
    }
    return cp;
}

// The length of the well-formed UTF-8 sequence of two or more bytes that starts at `i`; 0 when
// none does (a lone byte, a broken, overlong or out-of-range sequence).
std::size_t utf8SequenceAt(std::string_view bytes, std::size_t i) {
    unsigned char lead = static_cast<unsigned char>(bytes[i]);
    // Leads 0xC0, 0xC1 and 0xF5 up can only start overlong or out-of-range sequences, so they give
    // length 0 here. The remaining such cases need the second byte, which is checked below.
    std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                         : lead >= 0xE0 && lead <= 0xEF ? 3
                         : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                        : 0;
    if (length == 0 || i + length > bytes.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80)
            return 0;
    }
    unsigned char second = static_cast<unsigned char>(bytes[i + 1]);
    // After E0 a second byte below A0 is overlong, after ED one above 9F is a surrogate, after F0
    // one below 90 is overlong, and after F4 one above 8F goes past U+10FFFF.
    bool overlongOrOutOfRange = (lead == 0xE0 && second < 0xA0) ||
                                (lead == 0xED && second > 0x9F) ||
                                (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F);
    return overlongOrOutOfRange ? 0 : length;
}

}  // namespace

std::string textForDisplay(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        // Plain ASCII, most of any title or file name, goes in whole.
        std::size_t ascii = i;
        while (ascii < bytes.size() && static_cast<unsigned char>(bytes[ascii]) < 0x80)
            ++ascii;
        out.append(bytes.substr(i, ascii - i));
        if ((i = ascii) == bytes.size())
            break;
        // A byte that starts no valid sequence is read as Windows-1252, and the scan resumes at
        // the next byte. So E9 followed by ASCII becomes C3 A9, while a Windows-1252 pair that
        // happens to be valid UTF-8, such as C3 A9, stays one character.
        if (std::size_t length = utf8SequenceAt(bytes, i); length > 0) {
            out.append(bytes.substr(i, length));
            i += length;
        } else {
            appendUtf8(out, codePointOf(static_cast<unsigned char>(bytes[i++])));
        }
    }
    return out;
}

std::string cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes)
        appendUtf8(out, codePointOf(static_cast<unsigned char>(c)));
    return out;
}

std::string utf8ToCp1252(std::string_view utf8) {
    std::string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp = nextCodePoint(utf8, i);
        // ASCII and U+00A0 to U+00FF are the same byte in both encodings.
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            out += static_cast<char>(cp);
            continue;
        }
        char replacement = '?';
        // A code point found at index k becomes byte 0x80 + k. Anything not found, including
        // U+FFFD from malformed input, stays '?'.
        for (std::size_t k = 0; k < kHighControls.size(); ++k) {
            if (kHighControls[k] == cp)
                replacement = static_cast<char>(0x80 + k);
        }
        out += replacement;
    }
    return out;
}

}  // namespace zorvik
