/*
 * Checks that choosePurchaseOrder sets the file range of the chosen entry's group and that
 * chosenRange throws when no order is chosen.
 */
#include "orders/purchase_order_state.h"

#include <gtest/gtest.h>

#include "jobs/file_mask.h"
#include "jobs/run_time_error.h"

namespace zorvik {
namespace {

// With no choice, the error is the integer-conversion message quoting the job file mask.
TEST(PurchaseOrderStateTest, WithoutAChosenOrderTheRangeIsNoNumber) {
    PurchaseOrderState state;
    try {
        chosenRange(state);
        FAIL();
    } catch (const RunTimeError& error) {
        EXPECT_EQ(error.what(), "'" + std::string(kJobFileMask) + "' is not a valid integer value");
    }
}

TEST(PurchaseOrderStateTest, ChoosingAnOrderSetsItsGroupAndChoosingNoneClearsIt) {
    PurchaseOrderState state;
    state.entries = {{"OC 1", 1}, {"OC 2", 2}};
    choosePurchaseOrder(state, 0);
    EXPECT_EQ(chosenRange(state), (JobFileRange{0, 1}));
    choosePurchaseOrder(state, 1);
    EXPECT_EQ(chosenRange(state), (JobFileRange{2, 2}));

    // A choice past the end throws and leaves the earlier range in place.
    EXPECT_THROW(choosePurchaseOrder(state, 2), RunTimeError);
    EXPECT_EQ(chosenRange(state), (JobFileRange{2, 2}));

    // Choosing nothing clears the range, so reading it throws again.
    choosePurchaseOrder(state, std::nullopt);
    EXPECT_THROW(chosenRange(state), RunTimeError);
}

}  // namespace
}  // namespace zorvik
