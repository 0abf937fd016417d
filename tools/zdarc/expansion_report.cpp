#include "tools/zdarc/expansion_report.h"

#include <cstdio>

#include "tools/zdarc/expansion_messages.h"

namespace zorvik::zdarc {

void ExpansionReport::fileWritten(const std::string& path) {
    // Flushed line by line: a signal that ends the program must not take the lines with it.
    std::printf("%s\n", fileWrittenLine(path).c_str());
    std::fflush(stdout);
}

void ExpansionReport::problem(const std::string& message) {
    anyProblem_ = true;
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", message.c_str());
}

}  // namespace zorvik::zdarc
