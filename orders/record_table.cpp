#include "orders/record_table.h"

#include <charconv>

#include "jobs/job_file.h"
#include "jobs/line_commands.h"
#include "jobs/run_time_error.h"

namespace zorvik {

namespace {

constexpr std::size_t kFieldCodesLine = 3;
constexpr std::size_t kValuesLine = 4;
constexpr int kQuotientDigits = 15;

// The quotient as the run time writes a fraction: up to 15 significant digits, "." as the
// decimal point whatever the locale.
std::string quotientText(std::size_t dividend, std::size_t divisor) {
    char text[32];
    double quotient = static_cast<double>(dividend) / static_cast<double>(divisor);
    auto written = std::to_chars(text, text + sizeof text, quotient, std::chars_format::general,
                                 kQuotientDigits);
    return std::string(text, written.ptr);
}

// Field codes without a line of values mean a file cut short: the list-index error stops the
// run rather than print the file's labels without their data.
void requireValuesLine(const Lines& job) {
    if (!lineAt(job, kFieldCodesLine).empty())
        lineAt(job, kValuesLine);
}

}  // namespace

std::vector<std::string> splitAtCommas(const std::string& line) {
    std::vector<std::string> items(1);
    for (char c : line) {
        if (c == ',') {
            items.emplace_back();
        } else {
            items.back() += c;
        }
    }
    return items;
}

const std::string& RecordTable::value(std::size_t field, std::size_t record) const {
    return values.at((record - 1) * fieldCodes.size() + (field - 1));
}

RecordTable readRecordTable(const Lines& job) {
    requireValuesLine(job);
    if (!isDataFile(job))
        return {};
    std::size_t fieldCount = static_cast<std::size_t>(CountCommas(job, kFieldCodesLine)) + 1;
    std::size_t valueCount = static_cast<std::size_t>(CountCommas(job, kValuesLine)) + 1;
    if (valueCount % fieldCount != 0)
        throw notAValidInteger(quotientText(valueCount, fieldCount));
    return {splitAtCommas(job[kFieldCodesLine]), splitAtCommas(job[kValuesLine]),
            valueCount / fieldCount};
}

}  // namespace zorvik
