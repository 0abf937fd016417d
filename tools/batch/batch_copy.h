#pragma once

#include <string>

#include "tools/batch/batch_command.h"

namespace zorvik::batch {

struct CopyReport {
    bool copied;
    std::string message;  // for the operator
};

// Carries out a COPY: to a port, the source's bytes are sent to its device (a regular file that
// stands for the port grows by them); to a file, the destination is replaced whole (written
// beside and renamed); to a folder, the file of the source's name in it.
CopyReport runCopy(const CopyCommand& command);

}  // namespace zorvik::batch
