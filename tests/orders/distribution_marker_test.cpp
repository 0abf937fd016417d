#include "orders/distribution_marker.h"

#include <gtest/gtest.h>

#include "jobs/run_time_error.h"

namespace zorvik {
namespace {

Lines control(const std::string& line1, const std::string& line5) {
    return {line1, "2", "3", "4", line5, "6", "7", "8", "DATAMAX"};
}

TEST(DistributionMarkerTest, NeedsBothLinesExactly) {
    EXPECT_TRUE(hasDistributionMarker(control("0150", "TENIS VELMOR")));
    EXPECT_FALSE(hasDistributionMarker(control("0150", "ACME LABELS")));
    // The comparison neither trims, ignores case, nor drops leading zeros, so each near miss below
    // fails.
    EXPECT_FALSE(hasDistributionMarker(control("0150", "TENIS VELMOR ")));
    EXPECT_FALSE(hasDistributionMarker(control("0150", "tenis velmor")));
    EXPECT_FALSE(hasDistributionMarker(control("150", "TENIS VELMOR")));
    EXPECT_FALSE(hasDistributionMarker(control("0150 ", "TENIS VELMOR")));
}

TEST(DistributionMarkerTest, AShortControlFileRaisesTheListIndexError) {
    EXPECT_THROW(hasDistributionMarker({}), RunTimeError);
    EXPECT_THROW(hasDistributionMarker({"0150", "2", "3", "4"}), RunTimeError);
}

}  // namespace
}  // namespace zorvik
