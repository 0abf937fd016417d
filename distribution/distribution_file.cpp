#include "distribution/distribution_file.h"

namespace zorvik {

namespace {
constexpr std::size_t kFieldCodesLine = 3;
constexpr std::size_t kValuesLine = 4;

// The text before the first comma, or the whole line when it has none.
std::string firstItem(const std::string& line) {
    return line.substr(0, line.find(','));
}
}  // namespace

PreparedFile prepareDistributionFile(Lines job) {
    // The first items, before the lines are taken over.
    std::string fieldCode = firstItem(lineAt(job, kFieldCodesLine));
    std::string value = firstItem(lineAt(job, kValuesLine));
    PreparedFile file = prepareFile(std::move(job));
    if (file.records.fieldCodes.empty())
        file.records = RecordTable({std::move(fieldCode)}, std::move(value));
    return file;
}

}  // namespace zorvik
