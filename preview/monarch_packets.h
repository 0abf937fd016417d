#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorvik::preview {

// One field of a Monarch packet: its parameters split at commas (quotes taken off a quoted
// string, whose commas and bars stay in it) and the line of the job text where it starts.
struct MonarchField {
    std::vector<std::string> parameters;
    int line = 1;

    std::string at(std::size_t index) const {
        return index < parameters.size() ? parameters[index] : std::string();
    }
};

// A packet, from { to }: its header (F, B...) and the fields after it, each ended by |.
struct MonarchPacket {
    MonarchField header;
    std::vector<MonarchField> fields;
};

// The packets of a job, in order; text outside them is skipped, spaces outside strings too.
std::vector<MonarchPacket> readMonarchPackets(std::string_view text);

}  // namespace zorvik::preview
