#pragma once

#include <string>
#include <string_view>

namespace zorvik::cli {

// Job-file bytes for the terminal: 8-bit bytes as they are, control characters (and the
// backslash that introduces their escapes) escaped as \xHH and \\, so that a file that is no
// label never sends raw control codes to the terminal.
std::string escapeControls(std::string_view bytes);

}  // namespace zorvik::cli
