#include "orders/data_file.h"

namespace zorvik {

namespace {
constexpr std::size_t kHeaderLines = 3;
constexpr std::size_t kFirstBodyLine = 5;
}  // namespace

PreparedFile prepareFile(const Lines& job) {
    PreparedFile file;
    file.labelType = charsAt(lineAt(job, 0), 1, 1);
    file.records = readRecordTable(job);
    file.header.assign(job.begin(), job.begin() + kHeaderLines);
    if (job.size() > kFirstBodyLine)
        file.body.assign(job.begin() + kFirstBodyLine, job.end());
    return file;
}

}  // namespace zorvik
