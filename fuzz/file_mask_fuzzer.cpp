// The file mask. Input: the first line is a mask, every further line a file name. A mask matches
// a name when one of its ";" patterns does; every pattern matches itself; case does not matter;
// "*" and enough "?" match any name; a trailing "*" only widens a pattern.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "jobs/file_mask.h"
#include "jobs/text_lines.h"

namespace {

using zorvik::matchesWildcard;
using zorvik::fuzz::require;

// Splits on ";" and drops empty pieces. For example, "a;;b;" gives {"a", "b"} and ";" gives none.
// The ";" appended to the mask flushes the last piece without a separate step.
std::vector<std::string> patternsOf(const std::string& mask) {
    std::vector<std::string> patterns;
    std::string pattern;
    for (char c : mask + ";") {
        if (c != ';') {
            pattern += c;
        } else if (!pattern.empty()) {
            patterns.push_back(pattern);
            pattern.clear();
        }
    }
    return patterns;
}

std::string withCaseSwapped(std::string text) {
    for (char& c : text) {
        // Goes through unsigned char because islower, toupper and tolower take only values an
        // unsigned char can hold. A byte that is neither case passes through tolower unchanged.
        unsigned char u = static_cast<unsigned char>(c);
        c = static_cast<char>(std::islower(u) ? std::toupper(u) : std::tolower(u));
    }
    return text;
}

// Swapping the case of the name or of the pattern must not change the result. A match must survive
// an added trailing "*".
void checkPattern(const std::string& name, const std::string& pattern) {
    bool matches = matchesWildcard(name, pattern);
    require(matchesWildcard(withCaseSwapped(name), pattern) == matches,
            "the case of the name does not matter");
    require(matchesWildcard(name, withCaseSwapped(pattern)) == matches,
            "the case of the pattern does not matter");
    require(!matches || matchesWildcard(name, pattern + "*"), "a trailing * only widens");
}

void checkName(const std::string& name, const std::string& mask) {
    require(matchesWildcard(name, name), "a name used as a pattern matches itself");
    require(matchesWildcard(name, "*"), "* matches every name");
    require(matchesWildcard(name, std::string(name.size(), '?')), "one ? per character matches");
    require(matchesWildcard(name, std::string(name.size() + 2, '?')),
            "? matches nothing at the end of the name");
    require(name.empty() || !matchesWildcard(name, std::string(name.size() - 1, '?')),
            "fewer ? than characters do not match");
    // ORs every pattern's result so that FileMask can be compared with the pattern-by-pattern
    // answer. A mask with no non-empty pattern must match nothing.
    bool anyPattern = false;
    for (const std::string& pattern : patternsOf(mask)) {
        checkPattern(name, pattern);
        anyPattern = anyPattern || matchesWildcard(name, pattern);
    }
    require(zorvik::FileMask(mask).matches(name) == anyPattern,
            "a mask matches when one of its patterns matches");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zorvik::Lines lines = zorvik::splitLines(zorvik::fuzz::textOf(data, size));
    // Input with no lines checks nothing.
    if (lines.empty())
        return 0;
    const std::string& mask = lines.front();
    for (std::size_t i = 1; i < lines.size(); ++i)
        checkName(lines[i], mask);
    // With only a mask line, the mask doubles as the name, so every input with a line checks at
    // least one name.
    if (lines.size() == 1)
        checkName(mask, mask);
    return 0;
}
