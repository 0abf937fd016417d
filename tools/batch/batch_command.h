#pragma once

#include <string>
#include <variant>

namespace zorvik::batch {

struct BlankLine {};
struct RemarkCommand {};  // REM: nothing to do
struct PauseCommand {};   // PAUSE: wait for the operator

// COPY [/b] SOURCE DESTINATION: the bytes of SOURCE go to DESTINATION, a file or a port.
struct CopyCommand {
    std::string source;
    std::string destination;
};

// A line that this interpreter does not carry out.
struct RejectedCommand {
    enum class Reason { UnknownCommand, MissingName, UnknownSwitch };
    Reason reason;
    std::string detail;  // the switch, for UnknownSwitch
};

using BatchCommand =
    std::variant<BlankLine, RemarkCommand, PauseCommand, CopyCommand, RejectedCommand>;

}  // namespace zorvik::batch
