#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorvik::preview {

// One command of a ZPL job: "^FO" with "50,30", "^A" with "0N,30,30", "~DG" with its data.
struct ZplCommand {
    char prefix = '^';       // '^' for a format command, '~' for a control command
    std::string name;        // "FO", "A", "DG": upper case
    std::string parameters;  // what follows up to the next command, line ends taken out
    int line = 1;            // the line of the job text where the command starts, from 1
};

// Reads a ZPL job command by command. Follows the changes of the format and control prefix
// (^CC, ~CC, ^CT, ~CT), as a printer does; text outside commands is skipped.
class ZplReader {
  public:
    explicit ZplReader(std::string_view text) : text_(text) {}
    std::optional<ZplCommand> next();

  private:
    bool isPrefix(char c) const { return c == caret_ || c == tilde_; }
    void skipTo(std::size_t position);
    void followPrefixChange(const ZplCommand& command);

    std::string_view text_;
    std::size_t position_ = 0;
    int line_ = 1;
    char caret_ = '^';
    char tilde_ = '~';
};

}  // namespace zorvik::preview
