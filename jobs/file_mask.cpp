#include "jobs/file_mask.h"

#include <algorithm>

#include "jobs/letter_case.h"

namespace zorvik {

namespace {

bool sameCharIgnoringCase(char a, char b) {
    return lowerCaseByte(static_cast<unsigned char>(a)) ==
           lowerCaseByte(static_cast<unsigned char>(b));
}

}  // namespace

bool matchesWildcard(std::string_view name, std::string_view pattern) {
    // Greedy, going back only to the last "*": it had taken too few characters. Every name of a
    // folder is matched against every mask each time the folder is opened.
    constexpr std::size_t kNoStar = std::string_view::npos;
    std::size_t at = 0;    // in the name
    std::size_t step = 0;  // in the pattern
    std::size_t star = kNoStar;
    std::size_t starTakenUpTo = 0;  // the name's characters that the last "*" takes
    while (at < name.size()) {
        if (step < pattern.size() && pattern[step] == '*') {
            star = step++;
            starTakenUpTo = at;
        } else if (step < pattern.size() &&
                   (pattern[step] == '?' || sameCharIgnoringCase(pattern[step], name[at]))) {
            ++at;
            ++step;
        } else if (star != kNoStar) {
            step = star + 1;
            at = ++starTakenUpTo;
        } else {
            return false;
        }
    }
    // The name is used up: what is left of the pattern must match nothing.
    return pattern.find_first_not_of("*?", step) == std::string_view::npos;
}

FileMask::FileMask(std::string_view maskText) {
    std::size_t start = 0;
    while (start <= maskText.size()) {
        std::size_t end = maskText.find(';', start);
        if (end == std::string_view::npos)
            end = maskText.size();
        if (end > start)
            patterns_.emplace_back(maskText.substr(start, end - start));
        start = end + 1;
    }
}

bool FileMask::matches(std::string_view name) const {
    for (const std::string& pattern : patterns_) {
        if (matchesWildcard(name, pattern))
            return true;
    }
    return false;
}

}  // namespace zorvik
