#include "orders/data_file.h"

#include <iterator>

namespace zorvik {

namespace {
constexpr std::size_t kHeaderLines = 3;
constexpr std::size_t kFirstBodyLine = 5;
}  // namespace

PreparedFile prepareFile(Lines job) {
    PreparedFile file;
    // lineAt throws the list-index error when the job has no lines.
    file.labelType = charsAt(lineAt(job, 0), 1, 1);
    file.records = takeRecordTable(job);
    file.header.assign(std::make_move_iterator(job.begin()),
                       std::make_move_iterator(job.begin() + kHeaderLines));
    if (job.size() > kFirstBodyLine) {
        file.body.assign(std::make_move_iterator(job.begin() + kFirstBodyLine),
                         std::make_move_iterator(job.end()));
    }
    return file;
}

}  // namespace zorvik
