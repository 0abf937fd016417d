/*
 * Holds a data file's field codes and its single comma-separated values line, read as records of
 * one value per field. A record's start is found by walking commas from the nearest known place:
 * the start kept for the next expected record, or a checkpoint every kCheckpointSpacing records.
 * Both are noted as records are reached, inside const reads.
 */
#include "orders/record_table.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "jobs/job_file.h"
#include "jobs/line_commands.h"
#include "jobs/run_time_error.h"

namespace zorvik {

namespace {

constexpr std::size_t kFieldCodesLine = 3;
constexpr std::size_t kValuesLine = 4;
constexpr int kQuotientDigits = 15;
constexpr char kComma = ',';

// The quotient as the run time writes a fraction: up to 15 significant digits, "." as the
// decimal point whatever the locale.
std::string quotientText(std::size_t dividend, std::size_t divisor) {
    char text[32];
    double quotient = static_cast<double>(dividend) / static_cast<double>(divisor);
    auto written = std::to_chars(text, text + sizeof text, quotient, std::chars_format::general,
                                 kQuotientDigits);
    return std::string(text, written.ptr);
}

std::string joinWithCommas(const std::vector<std::string>& values) {
    std::string line;
    for (const std::string& value : values) {
        // A comma goes before every value but the first, found by address, so equal values still
        // get their commas.
        if (&value != &values.front())
            line += kComma;
        line += value;
    }
    return line;
}

}  // namespace

std::vector<std::string> splitAtCommas(const std::string& line) {
    // Starts with one empty item, so an empty line gives one empty value and n commas give n + 1
    // items.
    std::vector<std::string> items(1);
    for (char c : line) {
        if (c == kComma) {
            items.emplace_back();
        } else {
            items.back() += c;
        }
    }
    return items;
}

RecordTable::RecordTable(std::vector<std::string> codes, std::string valuesLine)
    : fieldCodes(std::move(codes)) {
    std::size_t fieldCount = fieldCodes.size();
    // Counted as in splitAtCommas: "a,b,c,d" with 2 fields gives 4 values and 2 records, while 7
    // values over 2 fields throws with the text "3.5".
    std::size_t valueCount = countCommas(valuesLine) + 1;
    if (fieldCount == 0 || valueCount % fieldCount != 0)
        throw notAValidInteger(quotientText(valueCount, fieldCount));
    recordCount = valueCount / fieldCount;
    valuesLine_ = std::make_shared<const std::string>(std::move(valuesLine));
    // Record 1 starts at offset 0; checkpoints_[k] holds the start of record k *
    // kCheckpointSpacing + 1.
    checkpoints_.push_back(0);
}

RecordTable::RecordTable(std::vector<std::string> codes, const std::vector<std::string>& values,
                         std::size_t count)
    : RecordTable(std::move(codes), joinWithCommas(values)) {
    // `count` can only lower the record count, never raise it past what the values hold.
    recordCount = std::min(recordCount, count);
}

std::size_t RecordTable::valueEnd(std::size_t start) const {
    // The value ends at the first comma found from `start`, read from the shared commas_ buffer
    // instead of a new vector each call.
    std::vector<std::size_t>& commas = commas_;
    findCommas(*valuesLine_, start, 1, commas);
    return commas.front();
}

void RecordTable::reached(std::size_t record, std::size_t start) const {
    nextRecord_ = record;
    nextRecordStart_ = start;
    // A checkpoint is added only when it is the next one due, so checkpoints_ never has gaps.
    if ((record - 1) % kCheckpointSpacing == 0 &&
        (record - 1) / kCheckpointSpacing == checkpoints_.size())
        checkpoints_.push_back(start);
}

std::size_t RecordTable::recordStart(std::size_t record) const {
    if (record < 1 || record > recordCount || fieldCodes.empty())
        throw std::out_of_range("no such record");
    if (record == nextRecord_)
        return nextRecordStart_;
    // From the nearest place known before it: the kept record or a checkpoint. Checkpoints are
    // known up to the furthest record read, so walking on from there notes the ones passed.
    std::size_t checkpoint = std::min((record - 1) / kCheckpointSpacing, checkpoints_.size() - 1);
    // With a spacing of 100 and checkpoints known for records 1 and 101, record 250 gives min(2,
    // 1) = 1 and starts the walk at 101; if the kept record is 180, the walk starts there instead.
    std::size_t at = checkpoint * kCheckpointSpacing + 1;
    std::size_t start = checkpoints_[checkpoint];
    if (nextRecord_ < record && nextRecord_ > at) {
        at = nextRecord_;
        start = nextRecordStart_;
    }
    // Walking from 180 to 250 with a spacing of 100 first stops at 201, which becomes a
    // checkpoint, and then at 250.
    while (at < record) {
        // To the next checkpoint, or to the record when that comes first.
        std::size_t to = std::min(
            record, (at - 1) / kCheckpointSpacing * kCheckpointSpacing + kCheckpointSpacing + 1);
        // Each record spans one value per field, so passing (to - at) records skips that many
        // times the field count of commas.
        start = skipCommas(*valuesLine_, start, (to - at) * fieldCodes.size()) + 1;
        at = to;
        reached(at, start);
    }
    // Kept as the next record, so asking for the same record again returns at once.
    reached(record, start);
    return start;
}

std::string_view RecordTable::value(std::size_t field, std::size_t record) const {
    if (field < 1 || field > fieldCodes.size())
        throw std::out_of_range("no such field");
    std::size_t start = recordStart(record);
    // Fields count from 1; each earlier field moves past the comma that ends its value.
    for (std::size_t skipped = 1; skipped < field; ++skipped)
        start = valueEnd(start) + 1;
    return std::string_view(*valuesLine_).substr(start, valueEnd(start) - start);
}

std::vector<std::string_view> RecordTable::recordValues(std::size_t record) const {
    std::vector<std::string_view> values;
    recordValues(record, values);
    return values;
}

void RecordTable::recordValues(std::size_t record, std::vector<std::string_view>& values) const {
    if (fieldCodes.empty()) {
        values.clear();
        return;
    }
    // The values are views into the shared values line, and the returned position is where the
    // following record starts.
    std::size_t next = splitAtCommas(*valuesLine_, recordStart(record), fieldCodes.size(), values);
    // Records are mostly read in order: the next one starts where this one ends.
    if (record < recordCount)
        reached(record + 1, next);
}

RecordTable readRecordTable(const Lines& job) {
    // Only the lines up to the values line are copied, so taking from the copy leaves `job` as it
    // was.
    Lines fields(job.begin(), job.begin() + std::min<std::size_t>(job.size(), kValuesLine + 1));
    return takeRecordTable(fields);
}

RecordTable takeRecordTable(Lines& job) {
    // A file without data gives a default-built table.
    if (!isDataFile(job))
        return {};
    // The values line is moved out of `job`, so the caller's line is left moved-from.
    return {splitAtCommas(job[kFieldCodesLine]), std::move(job[kValuesLine])};
}

}  // namespace zorvik
