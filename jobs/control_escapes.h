#pragma once

#include <string>
#include <string_view>

namespace zorvik {

// Bytes for a line of text (the terminal, a message, a tab-separated record): 8-bit bytes as
// they are, control characters (and the backslash that introduces their escapes) escaped as \xHH
// and \\, so that a name never breaks a line or sends raw control codes to the terminal.
std::string escapeControls(std::string_view bytes);
// The same, added at the end of `out`.
void appendEscapedControls(std::string& out, std::string_view bytes);

// The reverse of escapeControls: \xHH and \\ back to their bytes; any other backslash stays.
std::string unescapeControls(std::string_view text);

// Whether `text` holds a control character (below 0x20, or DEL), line ends and tabs included.
bool hasControlCharacter(std::string_view text);

}  // namespace zorvik
