/*
 * Checks that labelJobText drops the first line and ends each later line, empty ones included,
 * with CR LF, so zero or one line gives an empty job.
 */
#include "orders/label_job_text.h"

#include <gtest/gtest.h>

namespace zorvik {
namespace {

TEST(LabelJobTextTest, SendsEveryLineButTheFirst) {
    EXPECT_EQ(labelJobText({}), "");
    EXPECT_EQ(labelJobText({"only line"}), "");
    EXPECT_EQ(labelJobText({"title", "^XA", "", "^XZ"}), "^XA\r\n\r\n^XZ\r\n");
}

}  // namespace
}  // namespace zorvik
