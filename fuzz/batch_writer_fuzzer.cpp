// The port batch file's writer on hostile file names. Input: file names separated by NUL bytes
// (the one byte a name cannot hold). Every name either has its copy line or is left out; no line
// holds a control character, so no name can end its line and start another; read back by the
// interpreter's parser, the lines are the copy, remark and pause commands in their order, each
// copy to the chosen port, and a copy's source is the folder and the name as written.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "jobs/control_escapes.h"
#include "tools/batch/batch_parser.h"
#include "tools/batch_script.h"

namespace {

using namespace zorvik;
using zorvik::fuzz::require;

constexpr std::string_view kFolder = "/srv/labels";

std::vector<std::string> namesOf(std::string_view input) {
    std::vector<std::string> names;
    std::size_t start = 0;
    for (std::size_t end = input.find('\0'); start <= input.size();
         start = end + 1, end = input.find('\0', start)) {
        std::string_view name =
            input.substr(start, end == std::string_view::npos ? end : end - start);
        if (!name.empty())
            names.emplace_back(name);
        if (end == std::string_view::npos)
            break;
    }
    return names;
}

// Whether the parser reads the name's copy line back as written: a trailing blank goes with the
// blank before the port, and " /x" reads as a switch.
bool readsBackAsWritten(const std::string& name) {
    return name.back() != ' ' && name.find(" /") == std::string::npos;
}

void checkCopyLine(const std::string& line, const std::string& name) {
    batch::BatchCommand command = batch::parseBatchLine(line);
    if (const auto* copy = std::get_if<batch::CopyCommand>(&command)) {
        require(copy->destination == "Lpt1:", "every copy goes to the chosen port");
        if (readsBackAsWritten(name))
            require(copy->source == std::string(kFolder) + "/" + name,
                    "a copy's source is the folder and the name");
        return;
    }
    require(std::holds_alternative<batch::RejectedCommand>(command) && !readsBackAsWritten(name),
            "a copy line is read as a copy");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> names = namesOf(fuzz::textOf(data, size));
    PortBatch batch = portBatch(kFolder, names, batchPortText(0));
    std::vector<std::string> written;
    for (const std::string& name : names) {
        if (!hasControlCharacter(name))
            written.push_back(name);
    }
    require(written.size() + batch.leftOut.size() == names.size(),
            "every name is written or left out");
    require(batch.lines.size() == (written.empty() ? 0 : 2 * written.size() + 1),
            "one copy and one pause line per name written, one remark");
    std::size_t line = 0;
    for (const std::string& name : written) {
        require(!hasControlCharacter(batch.lines[line]), "no line holds a control character");
        checkCopyLine(batch.lines[line++], name);
        if (line == 1)
            require(std::holds_alternative<batch::RemarkCommand>(
                        batch::parseBatchLine(batch.lines[line++])),
                    "the remark follows the first copy");
        require(
            std::holds_alternative<batch::PauseCommand>(batch::parseBatchLine(batch.lines[line++])),
            "a pause follows every copy");
    }
    return 0;
}
