/*
 * Makes job-file bytes printable on a terminal: control bytes and DEL become \xNN escapes, and
 * each backslash is doubled so a literal \x in the input stays distinct from an escape.
 */
#include "app/cli/terminal_text.h"

#include <cstdio>

namespace zorvik::cli {

std::string escapeControls(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out += escaped;
        } else if (c == '\\') {
            out += "\\\\";
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace zorvik::cli
