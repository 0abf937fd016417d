#pragma once

#include <string>

#include "jobs/text_lines.h"

namespace zorvik {

// The style of a distribution file, read from its lines:
// - a style line begins with "03" and holds ":"; its style is the text after the first ":", at
//   most 20 characters;
// - an FD line begins with "04" and holds "FD"; its FD value is the text after the first "FD",
//   at most 20 characters.
struct FileStyle {
    std::string style;    // the last style line's; empty when there is none
    std::string fdValue;  // the last FD line's; empty when there is none
    // The style label: "ESTILO: " + the last style line's style, then three blanks and the FD
    // value of every FD line after it; only the FD values when there is no style line.
    std::string caption;
};

FileStyle readFileStyle(const Lines& job);

}  // namespace zorvik
