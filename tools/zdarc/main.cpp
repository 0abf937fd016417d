// zdarc ARCHIVE: expands every file of ARCHIVE into the working folder and prints one line per
// file written. Exit status 0 when everything was expanded, 1 when an entry was refused or could
// not be written, the archive could not be read or a limit stopped the expansion (see
// expansion_limits.h), 2 on a usage error.
#include <clocale>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "tools/zdarc/archive_expansion.h"
#include "tools/zdarc/expansion_limits.h"
#include "tools/zdarc/expansion_report.h"

namespace {

constexpr const char* kUsage = "usage: zdarc ARCHIVE\n";

// Entry names reach us in UTF-8, whatever the archive stores them in.
void useUtf8Names() {
    if (!std::setlocale(LC_CTYPE, "C.UTF-8"))
        std::setlocale(LC_CTYPE, "");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc != 2 || argv[1][0] == '\0') {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::string error;
    std::optional<zorvik::zdarc::ExpansionLimits> limits =
        zorvik::zdarc::limitsFromEnvironment(error);
    if (!limits) {
        std::fprintf(stderr, "zdarc: %s\n", error.c_str());
        return 2;
    }
    useUtf8Names();
    zorvik::zdarc::ExpansionReport report;
    zorvik::zdarc::ArchiveExpansion(*limits, report).expand(argv[1]);
    std::fflush(stdout);
    return report.anyProblem() ? 1 : 0;
}
