#pragma once

#include <string_view>

#include "tools/batch/batch_command.h"

namespace zorvik::batch {

// Reads one line of a batch file (without its line end). Command words are matched ignoring
// case. For COPY, switches ("/" and one letter; only /b, the default, is taken) may stand
// anywhere; of the other words the last is the destination and the rest, with the blanks
// between them as written, is the source, so a source name may hold blanks or any other
// character. A name wholly in double quotes loses them.
BatchCommand parseBatchLine(std::string_view line);

}  // namespace zorvik::batch
