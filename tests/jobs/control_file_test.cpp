/*
 * Checks fillHeaderPanel, which copies fixed lines of a control file into a HeaderPanel. Three of
 * those fields are cut to a column range unless wholeLines is passed. When a needed line is
 * missing, it raises RunTimeError naming the index and keeps the fields filled before it.
 */
#include "jobs/control_file.h"

#include <gtest/gtest.h>

#include "jobs/run_time_error.h"

namespace zorvik {
namespace {

const Lines kControl = {"0150",
                        "line 2",
                        "line 3",
                        "line 4",
                        "TENIS VELMOR",
                        "Confirm:   1234567890XYZ",
                        "Etiquetas: 0123456789012345678901-cut",
                        "Fecha:     2026-12-12!",
                        "DATAMAX",
                        "Q"};

TEST(HeaderPanelTest, TakesRangesOrWholeLines) {
    HeaderPanel panel;
    fillHeaderPanel(kControl, panel);
    EXPECT_EQ(panel.customer, "0150");
    EXPECT_EQ(panel.supplier, "TENIS VELMOR");
    // Only ten characters are taken from the sixth line, after its label, so "XYZ" is dropped. The
    // same cut drops "-cut" from the labels line and "!" from the date line.
    EXPECT_EQ(panel.confirmation, "1234567890");
    EXPECT_EQ(panel.labels, "0123456789012345678901");
    EXPECT_EQ(panel.date, "2026-12-12");
    EXPECT_EQ(panel.printerLanguage, "DATAMAX");

    fillHeaderPanel(kControl, panel, /*wholeLines=*/true);
    EXPECT_EQ(panel.confirmation, kControl[5]);
    EXPECT_EQ(panel.labels, kControl[6]);
    EXPECT_EQ(panel.date, kControl[7]);
}

TEST(HeaderPanelTest, ShortControlFileKeepsTheValuesSetBeforeTheMissingLine) {
    HeaderPanel panel;
    // With seven lines (indices 0 to 6), reading index 7 throws. The confirmation is already set,
    // while the date and printer language stay empty.
    Lines shortControl(kControl.begin(), kControl.begin() + 7);
    try {
        fillHeaderPanel(shortControl, panel);
        FAIL();
    } catch (const RunTimeError& error) {
        EXPECT_STREQ(error.what(), "List index out of bounds (7)");
    }
    EXPECT_EQ(panel.confirmation, "1234567890");
    EXPECT_EQ(panel.date, "");
    EXPECT_EQ(panel.printerLanguage, "");
}

}  // namespace
}  // namespace zorvik
