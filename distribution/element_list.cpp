/*
 * Serves element lines either from a RecordTable, building a record's line only when its index is
 * asked for, or from lines stored as given. Index 0 maps to record 1.
 */
#include "distribution/element_list.h"

#include <stdexcept>

namespace zorvik {

namespace {
constexpr const char* kBeforeNumber = "Elemeto ( ";
constexpr const char* kAfterNumber = " )   ===>   ";
constexpr const char* kAfterValue = "   ";
}  // namespace

std::string elementLine(const RecordTable& table, std::size_t record) {
    // For example, record 2 with values A and B gives "Elemeto ( 2 )   ===>   A   B   ".
    std::string line = kBeforeNumber + std::to_string(record) + kAfterNumber;
    for (std::string_view value : table.recordValues(record))
        line.append(value).append(kAfterValue);
    return line;
}

ElementList::ElementList(RecordTable records) : records_(std::move(records)) {}

ElementList::ElementList(Lines lines) : lines_(std::move(lines)) {}

std::size_t ElementList::size() const {
    return records_ ? records_->recordCount : lines_.size();
}

std::string ElementList::operator[](std::size_t index) const {
    if (index >= size())
        throw std::out_of_range("no such element");
    return records_ ? elementLine(*records_, index + 1) : lines_[index];
}

Lines ElementList::lines() const {
    if (!records_)
        return lines_;
    Lines all;
    all.reserve(size());
    for (std::size_t index = 0; index < size(); ++index)
        all.push_back((*this)[index]);
    return all;
}

bool ElementList::sameAs(const ElementList& other) const {
    if (records_.has_value() != other.records_.has_value())
        return false;
    if (!records_)
        return lines_ == other.lines_;
    // Copies of one table share its values line, so equal data pointers and sizes mean the same
    // lines without building any. Equal text held in separate buffers compares unequal here.
    std::string_view line = records_->valuesLine();
    std::string_view otherLine = other.records_->valuesLine();
    return line.data() == otherLine.data() && line.size() == otherLine.size() &&
           records_->recordCount == other.records_->recordCount &&
           records_->fieldCodes == other.records_->fieldCodes;
}

bool ElementList::operator==(const Lines& lines) const {
    if (lines.size() != size())
        return false;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if ((*this)[index] != lines[index])
            return false;
    }
    return true;
}

}  // namespace zorvik
