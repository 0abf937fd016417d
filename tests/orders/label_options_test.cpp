/*
 * Checks applyLabelOptions and buildLabel. Print-only rewrites quantity lines, sensor change swaps
 * sensor commands, and the "@" marker is blanked except for Monarch in the selected-files pass.
 * The last test runs a whole record through both steps and into job text.
 */
#include "orders/label_options.h"

#include <gtest/gtest.h>

#include "orders/label_job_text.h"

namespace zorvik {
namespace {

// STX, the byte that starts the sensor commands used below.
const std::string kStx = "\x02";

// Options with print-only on, the given quantity and no sensor change.
LabelOptions printOnly(PrinterLanguage language, std::string quantity) {
    return {true, std::move(quantity), false, language};
}

// A line changes only when it equals the language's prefix plus the header's quantity exactly, so
// longer or differently padded lines stay.
TEST(LabelOptionsTest, PrintOnlyRewritesExactQuantityLinesWithTheFileQuantity) {
    struct Case {
        const char* title;
        PrinterLanguage language;
        std::string fileQuantity;
        Lines label;
        Lines expected;
    } cases[] = {
        {"datamax",
         PrinterLanguage::Datamax,
         "0005",
         {"Q0005", "Q00050", "xQ0005"},
         {"Q12", "Q00050", "xQ0005"}},
        {"empty line 2 stands for 0001",
         PrinterLanguage::Zebra,
         "",
         {"^PQ0001", "^PQ1"},
         {"^PQ12", "^PQ1"}},
        {"monarch",
         PrinterLanguage::Monarch,
         "3",
         {"{B,1,N,3", "{B,1,N,3 |"},
         {"{B,1,N,12", "{B,1,N,3 |"}},
        {"a language without a prefix changes nothing",
         PrinterLanguage::Other,
         "0005",
         {"0005", "Q0005"},
         {"0005", "Q0005"}},
    };
    for (const Case& c : cases) {
        Lines label = c.label;
        applyLabelOptions(label, {"A", c.fileQuantity, "S"}, printOnly(c.language, "12"),
                          PrintPass::PurchaseOrder);
        EXPECT_EQ(label, c.expected) << c.title;
    }
}

// STX e and STX r trade places, but STX e followed by more text is left alone.
TEST(LabelOptionsTest, ChangeSensorSwapsOnlyLinesThatAreExactlyACommand) {
    Lines label = {kStx + "e", kStx + "r", kStx + "eMore"};
    applyLabelOptions(label, {"A", "1", "S"}, {false, "", true, PrinterLanguage::Datamax},
                      PrintPass::SelectedFiles);
    EXPECT_EQ(label, (Lines{kStx + "r", kStx + "e", kStx + "eMore"}));
}

// Only the line that is exactly "@" is affected; " @" survives in every pass and language.
TEST(LabelOptionsTest, TheMarkerStaysOnlyForMonarchInTheSelectedFilesPass) {
    struct Case {
        PrintPass pass;
        PrinterLanguage language;
        std::string markerLine;
    } cases[] = {
        {PrintPass::PurchaseOrder, PrinterLanguage::Monarch, ""},
        {PrintPass::PurchaseOrder, PrinterLanguage::Zebra, ""},
        {PrintPass::SelectedFiles, PrinterLanguage::Zebra, ""},
        {PrintPass::SelectedFiles, PrinterLanguage::Monarch, "@"},
    };
    for (const Case& c : cases) {
        Lines label = {"@", " @"};
        applyLabelOptions(label, {"A", "1", "S"}, {false, "", false, c.language}, c.pass);
        EXPECT_EQ(label, (Lines{c.markerLine, " @"}));
    }
}

// Record 2 supplies "y", and "00@" becomes an empty line in the purchase-order pass. "Q0002"
// matches the header quantity 0002 and becomes Q7, and STX e becomes STX r.
TEST(BuildLabelTest, AssemblesOneRecordAndAppliesTheOptions) {
    PreparedFile file = {"A",
                         {"A", "0002", "OC 1"},
                         {{"F1"}, {"x", "y"}, 2},
                         {"00title", "F1^FD", "00@", "00Q0002", "00" + kStx + "e"}};
    LabelOptions options = {true, "7", true, PrinterLanguage::Datamax};
    Lines label = buildLabel(file, 2, options, PrintPass::PurchaseOrder);
    EXPECT_EQ(label, (Lines{"title", "^FDy", "", "Q7", kStx + "r"}));
    // The job text omits the title line and ends each remaining line with CR LF.
    EXPECT_EQ(labelJobText(label), "^FDy\r\n\r\nQ7\r\n" + kStx + "r\r\n");
}

}  // namespace
}  // namespace zorvik
