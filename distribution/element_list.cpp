#include "distribution/element_list.h"

namespace zorvik {

namespace {
constexpr const char* kBeforeNumber = "Elemeto ( ";
constexpr const char* kAfterNumber = " )   ===>   ";
constexpr const char* kAfterValue = "   ";
}  // namespace

std::string elementLine(const RecordTable& table, std::size_t record) {
    std::string line = kBeforeNumber + std::to_string(record) + kAfterNumber;
    for (std::size_t field = 1; field <= table.fieldCodes.size(); ++field)
        line.append(table.value(field, record)).append(kAfterValue);
    return line;
}

Lines elementLines(const RecordTable& table) {
    Lines lines;
    lines.reserve(table.recordCount);
    for (std::size_t record = 1; record <= table.recordCount; ++record)
        lines.push_back(elementLine(table, record));
    return lines;
}

}  // namespace zorvik
