#include "distribution/distribution_file.h"

namespace zorvik {

namespace {
constexpr std::size_t kFieldCodesLine = 3;
constexpr std::size_t kValuesLine = 4;
}  // namespace

PreparedFile prepareDistributionFile(const Lines& job) {
    const std::string& fieldCodes = lineAt(job, kFieldCodesLine);
    const std::string& values = lineAt(job, kValuesLine);
    PreparedFile file = prepareFile(job);
    if (file.records.fieldCodes.empty())
        file.records =
            RecordTable({splitAtCommas(fieldCodes).front()}, splitAtCommas(values).front());
    return file;
}

}  // namespace zorvik
