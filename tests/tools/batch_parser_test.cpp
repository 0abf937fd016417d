/*
 * Checks that parseBatchLine turns each line of a batch file into one command value, which
 * describe() flattens to a line of text so a whole table of inputs and expected results can be
 * compared in one loop. The cases cover copy lines in mixed case, with the switch before or after
 * the names, spaces inside names, quotes, and shell characters kept as literal text. They also
 * cover blank lines, remarks, pauses and each kind of rejection.
 */
#include "tools/batch/batch_parser.h"

#include <gtest/gtest.h>

#include <string>

namespace zorvik::batch {
namespace {

// One line of text per command, to compare whole tables.
std::string describe(const BatchCommand& command) {
    // The names are shown in brackets so that spaces inside them stay visible, as in "copy
    // [/srv/Mis  Etiquetas/A 1.001] to [LPT2:]".
    if (const CopyCommand* copy = std::get_if<CopyCommand>(&command))
        return "copy [" + copy->source + "] to [" + copy->destination + "]";
    if (const RejectedCommand* rejected = std::get_if<RejectedCommand>(&command)) {
        switch (rejected->reason) {
            case RejectedCommand::Reason::UnknownCommand:
                return "unknown";
            case RejectedCommand::Reason::MissingName:
                return "missing name";
            case RejectedCommand::Reason::UnknownSwitch:
                return "unknown switch " + rejected->detail;
        }
    }
    if (std::holds_alternative<PauseCommand>(command))
        return "pause";
    if (std::holds_alternative<RemarkCommand>(command))
        return "remark";
    // BlankLine is the only alternative of the variant not tested above.
    return "blank";
}

TEST(BatchParserTest, ReadsTheLinesThatTheSystemWrites) {
    // Each case pairs a raw line with describe()'s text; for "copy  first /b second  out" the
    // expected source is [first second], so the last word is the destination, the rest is the
    // source and /b is dropped wherever it stands.
    struct Case {
        const char* line;
        const char* command;
    } cases[] = {
        {"copy /b /srv/labels/A1.001 Lpt1:", "copy [/srv/labels/A1.001] to [Lpt1:]"},
        {"copy C:\\LISTBOX12_1.TXT /b com1:", "copy [C:\\LISTBOX12_1.TXT] to [com1:]"},
        {"COPY /B /srv/Mis  Etiquetas/A 1.001 LPT2:",
         "copy [/srv/Mis  Etiquetas/A 1.001] to [LPT2:]"},
        {"copy a;b&c|$(d)`e`.001 /b Com3:", "copy [a;b&c|$(d)`e`.001] to [Com3:]"},
        {"copy  first /b second  out", "copy [first second] to [out]"},
        {"copy \"/srv/a b.001\" /b \"out\"", "copy [/srv/a b.001] to [out]"},
        {"\tcopy /b x.001 Lpt1:  ", "copy [x.001] to [Lpt1:]"},
        {"REM Presione cualquier tecla para continuar...", "remark"},
        {"rem", "remark"},
        {"PAUSE", "pause"},
        {"pause ", "pause"},
        {"", "blank"},
        {" \t ", "blank"},
        {"copy /b x.001", "missing name"},
        {"copy", "missing name"},
        {"copy /y x.001 Lpt1:", "unknown switch /y"},
        {"remove x", "unknown"},
        {"del *.*", "unknown"},
        {"@copy /b x.001 Lpt1:", "unknown"},
    };
    // The raw line is streamed into each failure so the message names the failing case.
    for (const Case& c : cases)
        EXPECT_EQ(describe(parseBatchLine(c.line)), c.command) << c.line;
}

}  // namespace
}  // namespace zorvik::batch
