#include "jobs/file_mask.h"

#include <algorithm>
#include <cctype>

namespace zorvik {

namespace {

bool sameCharIgnoringCase(char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
}

}  // namespace

bool matchesWildcard(std::string_view name, std::string_view pattern) {
    // reachable[j]: the first i characters of the pattern can match the first j of the name.
    std::vector<char> reachable(name.size() + 1, 0);
    std::vector<char> next(name.size() + 1, 0);
    reachable[0] = 1;
    for (char p : pattern) {
        std::fill(next.begin(), next.end(), 0);
        for (std::size_t j = 0; j <= name.size(); ++j) {
            if (!reachable[j])
                continue;
            if (p == '*') {
                for (std::size_t k = j; k <= name.size(); ++k)
                    next[k] = 1;
                break;
            }
            if (j == name.size()) {
                if (p == '?')
                    next[j] = 1;
            } else if (p == '?' || sameCharIgnoringCase(p, name[j])) {
                next[j + 1] = 1;
            }
        }
        reachable.swap(next);
    }
    return reachable[name.size()] != 0;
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
