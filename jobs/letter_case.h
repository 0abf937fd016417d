#pragma once
// Case folding of one byte of a name, for comparisons that ignore case.
#include <cctype>

namespace zorvik {

// The lower-case form of `byte`: ASCII letters directly (names are compared byte by byte, often,
// and the C library's call costs more than the comparison), other bytes as the C library says.
inline int lowerCaseByte(unsigned char byte) {
    if (byte < 0x80)
        return byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte;
    return std::tolower(byte);
}

}  // namespace zorvik
