/*
 * Turns raw bytes into one-line text and back. Escaping writes each control byte as a backslash,
 * "x" and two upper-case hex digits, and doubles each backslash. Unescaping reverses both steps.
 * Because the backslash is doubled, unescapeControls(escapeControls(s)) gives s back.
 */
#include "jobs/control_escapes.h"

#include <algorithm>
#include <cstdio>

namespace zorvik {

namespace {

// Only the C0 range and DEL count as control, so bytes from 0x80 up pass through as they are.
bool isControl(char c) {
    auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

// Returns -1 for anything that is not a hex digit, so unescapeControls copies a malformed escape
// as plain text.
int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

}  // namespace

void appendEscapedControls(std::string& out, std::string_view bytes) {
    // Every line that the command line prints and every history line goes through here: most
    // hold nothing to escape.
    if (std::none_of(bytes.begin(), bytes.end(),
                     [](char c) { return isControl(c) || c == '\\'; })) {
        out += bytes;
        return;
    }
    out.reserve(out.size() + bytes.size());
    for (char c : bytes) {
        if (isControl(c)) {
            // Five bytes hold the backslash, "x", two digits and the terminating null; a tab
            // (0x09) becomes \x09.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(c));
            out += escaped;
        } else if (c == '\\') {
            out += "\\\\";
        } else {
            out += c;
        }
    }
}

std::string escapeControls(std::string_view bytes) {
    std::string out;
    appendEscapedControls(out, bytes);
    return out;
}

std::string unescapeControls(std::string_view text) {
    // Without a backslash nothing can be an escape, so the text is copied whole.
    if (text.find('\\') == std::string_view::npos)
        return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::string_view rest = text.substr(i);
        // The doubled backslash is tested first, so the text \\x41 gives a backslash followed by
        // "x41", not the byte 0x41.
        if (rest.starts_with("\\\\")) {
            out += '\\';
            i += 1;
        } else if (rest.size() >= 4 && rest.starts_with("\\x") && hexValue(rest[2]) >= 0 &&
                   hexValue(rest[3]) >= 0) {
            out += static_cast<char>(hexValue(rest[2]) * 16 + hexValue(rest[3]));
            // Skips "x" and both digits. Lower-case digits are accepted too, so \x1b gives byte
            // 27.
            i += 3;
        } else {
            out += text[i];
        }
    }
    return out;
}

bool hasControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), isControl);
}

}  // namespace zorvik
