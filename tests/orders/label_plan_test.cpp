#include "orders/label_plan.h"

#include <gtest/gtest.h>

namespace zorvik {
namespace {

const std::string kStx = "\x02";

// The plan makes, for every record, the label that assembly and the options make line by line.
TEST(LabelPlanTest, WritesTheLabelsThatAssemblyAndTheOptionsMake) {
    // Field codes FD, 05, Q and FD again; the values of record 2 are each a line that an option
    // changes once its field line has nothing else on it, the last of them at the end of the
    // values line; record 1 has a value longer than the pieces a label is copied in.
    const RecordTable records(
        {"FD", "05", "QQ", "FD"},
        {"u1 of twenty bytes..", "u2", "0007", "u\"", "@", kStx + "e", "0007", kStx + "r"}, 2);
    const Lines bodies[] = {
        {"00TITLE", "FD^FD", "05", "QQQ", "00@", "@", "", "01fixed", "99", "ZZwhole", "00Q0007"},
        {"QQQ", "00" + kStx + "e", "00" + kStx + "eX", "05\"", "FDx\"", "FD", "@", "", "00"},
        // No field line short enough for an option to change it.
        {"00TITLE", "FD^FO10,10^FD", "05^FO20,20^FD\"", "QQ^FDQ=", "01fixed", "FD^FDsecond"},
        {"00"},
        {},
    };
    const LabelOptions options[] = {
        {false, "", false, PrinterLanguage::Zebra},
        {true, "12", true, PrinterLanguage::Datamax},
        {true, "", false, PrinterLanguage::Other},
        {false, "", true, PrinterLanguage::Monarch},
    };
    for (const Lines& body : bodies) {
        PreparedFile file = {"A", {"A", "0007", "OC 1"}, records, body};
        for (const LabelOptions& option : options) {
            for (PrintPass pass : {PrintPass::PurchaseOrder, PrintPass::SelectedFiles}) {
                LabelPlan plan(file, option, pass);
                // Written over the label before, as the jobs of a file are.
                std::string text;
                for (std::size_t record = 1; record <= 2; ++record) {
                    Lines expected = assembleLabel(body, records, record, pass);
                    applyLabelOptions(expected, file.header, option, pass);
                    std::size_t sent = plan.write(record, text);
                    SCOPED_TRACE(::testing::PrintToString(body) + " record " +
                                 std::to_string(record));
                    EXPECT_EQ(splitLines(text), expected);
                    EXPECT_EQ(text, joinWithCrLf(expected));
                    EXPECT_EQ(sent, expected.empty() ? 0 : expected.front().size() + 2);
                }
            }
        }
    }
}

}  // namespace
}  // namespace zorvik
