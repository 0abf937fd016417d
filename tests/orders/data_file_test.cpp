#include "orders/data_file.h"

#include <gtest/gtest.h>

#include "jobs/run_time_error.h"

namespace zorvik {
namespace {

TEST(PrepareFileTest, SplitsTheFileIntoTypeHeaderRecordsAndBody) {
    // One field code, F1, with the two values x and y gives two records.
    PreparedFile file = prepareFile({"B-type", "0005", "OC 1", "F1", "x,y", "00a", "F1b"});
    EXPECT_EQ(file.labelType, "B");
    EXPECT_EQ(file.header, (Lines{"B-type", "0005", "OC 1"}));
    EXPECT_EQ(file.records.recordCount, 2u);
    EXPECT_EQ(file.body, (Lines{"00a", "F1b"}));

    EXPECT_EQ(prepareFile({"", "1", "S", "", ""}).labelType, "");
    EXPECT_TRUE(prepareFile({"A", "1", "S", "", ""}).body.empty());
    // Three lines leave no codes line, so preparing the file throws RunTimeError.
    EXPECT_THROW(prepareFile({"A", "1", "S"}), RunTimeError);
}

}  // namespace
}  // namespace zorvik
