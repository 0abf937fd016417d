#include "orders/record_table.h"

#include <gtest/gtest.h>

#include "jobs/run_time_error.h"

namespace zorvik {
namespace {

Lines dataFile(const std::string& codes, const std::string& values) {
    return {"A", "0001", "OC 1", codes, values, "00title"};
}

// Returns the error message, or "no error" when the table reads without throwing.
std::string conversionError(const Lines& job) {
    try {
        readRecordTable(job);
    } catch (const RunTimeError& error) {
        return error.what();
    }
    return "no error";
}

// Quotes protect nothing, so "\"x, y\"" splits into two items, and spaces are kept.
TEST(SplitAtCommasTest, EveryCommaStartsAnItemAndNothingIsQuoted) {
    using Items = std::vector<std::string>;
    EXPECT_EQ(splitAtCommas(""), Items{""});
    EXPECT_EQ(splitAtCommas("a"), Items{"a"});
    EXPECT_EQ(splitAtCommas(",a,,"), (Items{"", "a", "", ""}));
    EXPECT_EQ(splitAtCommas("\"x, y\", z "), (Items{"\"x", " y\"", " z "}));
}

// Record 1 takes the first two values and record 2 the next two, and value takes the field first
// and the record second.
TEST(RecordTableTest, ValuesFillRecordsFieldByField) {
    RecordTable table = readRecordTable(dataFile("F1,F2", "a,b,c,d"));
    EXPECT_EQ(table.fieldCodes, (std::vector<std::string>{"F1", "F2"}));
    ASSERT_EQ(table.recordCount, 2u);
    EXPECT_EQ(table.value(1, 1), "a");
    EXPECT_EQ(table.value(2, 1), "b");
    EXPECT_EQ(table.value(1, 2), "c");
    EXPECT_EQ(table.value(2, 2), "d");
}

// Empty items count as fields and as values, so three codes and three values make one record.
TEST(RecordTableTest, EmptyItemsAreFieldsAndValues) {
    RecordTable table = readRecordTable(dataFile("F1,,F3", ",b,"));
    EXPECT_EQ(table.fieldCodes, (std::vector<std::string>{"F1", "", "F3"}));
    EXPECT_EQ(table.recordCount, 1u);
    EXPECT_EQ(table.value(2, 1), "b");
    EXPECT_EQ(table.value(3, 1), "");
}

// The record count is the value count divided by the field count. 3/2 gives 1.5, 1/3 gives
// 0.333333333333333 and 4/3 gives 1.33333333333333, each reported as a bad integer.
TEST(RecordTableTest, ValuesThatDoNotFillWholeRecordsRaiseTheConversionError) {
    EXPECT_EQ(conversionError(dataFile("F1,F2", "a,b,c")), "'1.5' is not a valid integer value");
    EXPECT_EQ(conversionError(dataFile("F1,F2,F3", "a")),
              "'0.333333333333333' is not a valid integer value");
    EXPECT_EQ(conversionError(dataFile("F1,F2,F3", "a,b,c,d")),
              "'1.33333333333333' is not a valid integer value");
}

// 4500 values over 1500 fields make 3 records. Field 1500 of record 3 is value index 2*1500+1499 =
// 4499, and field 1001 of record 2 is 1500+1000 = 2500.
TEST(RecordTableTest, HoldsMoreThanAThousandFieldsAndValues) {
    std::string codes = "C0";
    std::string values = "v0";
    for (int i = 1; i < 1500; ++i)
        codes += ",C" + std::to_string(i);
    for (int i = 1; i < 4500; ++i)
        values += ",v" + std::to_string(i);
    RecordTable table = readRecordTable(dataFile(codes, values));
    EXPECT_EQ(table.fieldCodes.size(), 1500u);
    ASSERT_EQ(table.recordCount, 3u);
    EXPECT_EQ(table.value(1500, 3), "v4499");
    EXPECT_EQ(table.value(1001, 2), "v2500");
}

// Values 0 to 899, with every i where i%4 is 1 left empty, make 300 records. Each order jumps
// backwards and forwards, and each record must still give exactly its own three values.
TEST(RecordTableTest, ReadsRecordsInAnyOrder) {
    // Records of three values, some empty, far more of them than are kept track of one by one.
    std::string values;
    for (int i = 0; i < 3 * 300; ++i)
        values += (i > 0 ? "," : "") + (i % 4 == 1 ? std::string() : std::to_string(i));
    std::vector<std::string> all = splitAtCommas(values);
    const std::size_t orders[][6] = {
        {300, 1, 64, 65, 129, 2},
        {200, 199, 198, 1, 300, 150},
        {129, 128, 130, 64, 66, 65},
    };
    for (const auto& order : orders) {
        RecordTable table = readRecordTable(dataFile("F1,F2,F3", values));
        for (std::size_t record : order) {
            std::vector<std::string_view> expected(all.begin() + (record - 1) * 3,
                                                   all.begin() + record * 3);
            EXPECT_EQ(table.recordValues(record), expected) << record;
            EXPECT_EQ(table.value(2, record), expected[1]) << record;
        }
    }
}

// An empty codes line or an empty values line gives no fields and one record, whatever the other
// line holds.
TEST(RecordTableTest, AFileWithoutDataHasOneRecordAndNoFields) {
    const Lines cases[] = {
        {"A", "1", "S", "", "a,b,c"},
        {"A", "1", "S", "F1,F2", ""},
        {"A", "1", "S", "", "", "00body"},
    };
    for (const Lines& job : cases) {
        RecordTable table = readRecordTable(job);
        EXPECT_TRUE(table.fieldCodes.empty()) << job[3];
        EXPECT_EQ(table.recordCount, 1u) << job[3];
    }
}

TEST(RecordTableTest, TakesTheValuesLineOverAndSplitsOneRecordAtATime) {
    Lines job = dataFile("F1,F2,F3", "a,,c,d,e,");
    RecordTable table = takeRecordTable(job);
    EXPECT_TRUE(job[4].empty());
    ASSERT_EQ(table.recordCount, 2u);
    using Values = std::vector<std::string_view>;
    EXPECT_EQ(table.recordValues(1), (Values{"a", "", "c"}));
    EXPECT_EQ(table.recordValues(2), (Values{"d", "e", ""}));
    EXPECT_EQ(table.value(3, 2), "");
    // Field 4 and record 3 lie beyond the table, and a default table has one record with no
    // values.
    EXPECT_THROW(table.value(4, 1), std::out_of_range);
    EXPECT_THROW(table.recordValues(3), std::out_of_range);
    EXPECT_TRUE(RecordTable().recordValues(1).empty());
}

// Three or four lines lack the values line, and the message carries the job's line count.
TEST(RecordTableTest, AFileCutShortRaisesTheListIndexError) {
    const Lines cases[] = {{"A", "1", "S"}, {"A", "1", "S", "F1,F2"}};
    for (const Lines& job : cases) {
        try {
            readRecordTable(job);
            ADD_FAILURE() << job.size();
        } catch (const RunTimeError& error) {
            EXPECT_EQ(error.what(),
                      "List index out of bounds (" + std::to_string(job.size()) + ")");
        }
    }
}

}  // namespace
}  // namespace zorvik
