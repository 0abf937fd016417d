#pragma once

#include <string>

#include "jobs/text_lines.h"

namespace zorvik {

// The text sent to the printer for a finished label: its lines from the second on, each
// followed by CR LF. The first line stays in the work file only; a label of one line sends
// an empty text.
std::string labelJobText(const Lines& label);

}  // namespace zorvik
