#include "session/purchase_orders.h"

#include <gtest/gtest.h>

#include "jobs/run_time_error.h"
#include "session/browsing.h"
#include "tests/printrun/recording_operator.h"
#include "tests/support/temp_folder.h"

namespace zorvik {
namespace {

std::string controlFile(const std::string& customer, const std::string& supplier) {
    return customer + "\r\n2\r\n3\r\n4\r\n" + supplier +
           "\r\nConfirm:   1234567890\r\nEtiquetas: 10\r\nFecha:     12/12/2026\r\nZEBRA\r\n";
}

std::string jobFile(char type, const std::string& line3) {
    return std::string(1, type) + "\r\n0001\r\n" + line3 + "\r\n\r\n^XA\r\n";
}

class PurchaseOrderViewTest : public ::testing::Test {
  protected:
    void SetUp() override { folder.write("job.lsf", controlFile("0042", "ACME")); }

    void open() { ASSERT_TRUE(openFolder(state, folder.path())); }

    std::vector<std::string> entryTexts() const {
        std::vector<std::string> texts;
        for (const PurchaseOrderEntry& entry : state.orders.entries)
            texts.push_back(entry.text);
        return texts;
    }
    std::vector<std::string> summaryFiles() const {
        std::vector<std::string> names;
        for (const SummaryEntry& entry : state.summary)
            names.push_back(entry.fileName);
        return names;
    }
    std::string errorOf(const std::function<void()>& handler) {
        try {
            handler();
        } catch (const RunTimeError& error) {
            return error.what();
        }
        return "";
    }

    testing::TempFolder folder;
    MainState state;
    testing::RecordingOperator op;
};

TEST_F(PurchaseOrderViewTest, TickingListsTheOrdersAndAnOrderSelectsItsGroup) {
    folder.write("a.001", jobFile('B', "SKU 1"));
    folder.write("b.001", jobFile('A', "oc 4500001"));  // lower case: no order
    folder.write("c.001", jobFile('B', "SKU 2"));
    folder.write("d.001", jobFile('A', "OC 4500816 TIENDA 0042"));
    folder.write("e.001", jobFile('A', "OC 4500817"));
    folder.write("f.001", jobFile('A', "OC 4500817"));  // the same order again
    folder.write("g.001", jobFile('A', "SKU 3"));       // after the last order: no group
    open();
    // This stale entry shows that ticking the box clears the summary.
    state.summary.insert({"stale", "x.001"});
    std::vector<bool> enabledWhileScanning;
    // Records whether the box is enabled at each status message; it is disabled for the whole
    // scan.
    op.onStatus = [&] { enabledWhileScanning.push_back(state.orders.enabled); };

    purchaseOrderBoxClicked(state, true, op);
    EXPECT_EQ(op.statuses, std::vector<std::string>{"Espere un momento..."});
    EXPECT_EQ(enabledWhileScanning, std::vector<bool>{false});
    EXPECT_TRUE(state.orders.enabled);
    EXPECT_TRUE(state.orders.checked);
    EXPECT_EQ(state.mode, BrowsingMode::PurchaseOrder);
    EXPECT_TRUE(state.summary.empty());
    EXPECT_EQ(entryTexts(),
              (std::vector<std::string>{"OC 4500816 TIENDA", "OC 4500817", "OC 4500817"}));
    EXPECT_EQ(state.control.header.customer, "0042");

    // The first order takes every file up to its own, by label type then name.
    purchaseOrderClicked(state, 0);
    // d.001 sits at index 3, so the first group covers indexes 0 to 3, listed with type A (b, d)
    // before type B (a, c).
    EXPECT_EQ(summaryFiles(), (std::vector<std::string>{"b.001", "d.001", "a.001", "c.001"}));
    EXPECT_EQ(chosenRange(state.orders), (JobFileRange{0, 3}));
    purchaseOrderClicked(state, 2);
    EXPECT_EQ(summaryFiles(), std::vector<std::string>{"f.001"});
    // f.001 is at index 5 and the previous order e.001 at index 4, so the group starts just after
    // e.001 and holds f.001 alone.
    EXPECT_EQ(chosenRange(state.orders), (JobFileRange{5, 5}));
    state.printProgress = 100;

    // A click that leaves no order chosen chooses no group.
    purchaseOrderClicked(state, std::nullopt);
    EXPECT_TRUE(state.summary.empty());
    EXPECT_EQ(state.printProgress, 0);
    EXPECT_THROW(chosenRange(state.orders), RunTimeError);
}

TEST_F(PurchaseOrderViewTest, AFolderWithoutOrdersListsNone) {
    folder.write("a.001", jobFile('A', "SKU 1"));
    open();
    purchaseOrderBoxClicked(state, true, op);
    EXPECT_TRUE(state.orders.entries.empty());
    EXPECT_TRUE(state.summary.empty());
    // With no entries, clicking index 0 fails as an out-of-range list index.
    EXPECT_EQ(errorOf([&] { purchaseOrderClicked(state, 0); }), "List index out of bounds (0)");
}

TEST_F(PurchaseOrderViewTest, MoreThanAThousandOrdersAreAllListed) {
    for (int i = 0; i < 1200; ++i) {
        char name[16];
        // The names E0000.001 to E1199.001 keep numeric order when sorted by name.
        std::snprintf(name, sizeof name, "E%04d.001", i);
        folder.write(name, jobFile('A', "OC " + std::to_string(i)));
    }
    open();
    purchaseOrderBoxClicked(state, true, op);
    ASSERT_EQ(state.orders.entries.size(), 1200u);
    // The file before E1199.001 is itself an order, so the last group holds one file.
    purchaseOrderClicked(state, 1199);
    EXPECT_EQ(summaryFiles(), std::vector<std::string>{"E1199.001"});
}

TEST_F(PurchaseOrderViewTest, AFileWithoutLineThreeStopsTheScanWithTheOrdersBeforeIt) {
    folder.write("a.001", jobFile('A', "OC 1"));
    folder.write("b.001", "A\r\n0001\r\n");
    folder.write("c.001", jobFile('A', "OC 2"));
    open();
    // b.001 has no line three, so the scan stops there. The entry found before it is kept, the box
    // ends enabled and checked, and only one status was shown.
    EXPECT_EQ(errorOf([&] { purchaseOrderBoxClicked(state, true, op); }),
              "List index out of bounds (2)");
    EXPECT_EQ(entryTexts(), std::vector<std::string>{"OC 1"});
    EXPECT_TRUE(state.orders.enabled);
    EXPECT_TRUE(state.orders.checked);
    EXPECT_EQ(op.statuses.size(), 1u);
}

TEST_F(PurchaseOrderViewTest, AControlFileCutShortStopsTheClickAndTheBoxKeepsItsState) {
    folder.write("job.lsf", "0042\r\n2\r\n3\r\n4\r\nACME\r\n");
    folder.write("a.001", jobFile('A', "OC 1"));
    open();
    // The control file has five lines, so the read fails before the scan. The box stays checked,
    // but the mode does not change and no entries are listed.
    EXPECT_EQ(errorOf([&] { purchaseOrderBoxClicked(state, true, op); }),
              "List index out of bounds (5)");
    EXPECT_TRUE(state.orders.checked);
    EXPECT_EQ(state.mode, BrowsingMode::Standard);
    EXPECT_TRUE(state.orders.entries.empty());
}

TEST_F(PurchaseOrderViewTest, TheDistributionCustomerOpensTheDistributionViewInstead) {
    struct Case {
        const char* customer;
        const char* supplier;
        bool distribution;
    } cases[] = {
        {"0150", "TENIS VELMOR", true},
        {"0150", "TENIS VELMOR ", false},
        {"0150", "ACME", false},
        {"0151", "TENIS VELMOR", false},
    };
    folder.write("a.001", jobFile('A', "OC 1"));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.customer) + "/" + c.supplier);
        folder.write("job.lsf", controlFile(c.customer, c.supplier));
        open();
        purchaseOrderBoxClicked(state, true, op);
        EXPECT_EQ(state.mode == BrowsingMode::Distribution, c.distribution);
        EXPECT_EQ(state.orders.checked, !c.distribution);
        EXPECT_EQ(state.orders.enabled, !c.distribution);
        EXPECT_EQ(state.orders.entries.size(), c.distribution ? 0u : 1u);
    }
}

TEST_F(PurchaseOrderViewTest, UntickingShowsTheJobFilesAgainWithoutTheSensorChange) {
    folder.write("a.001", jobFile('A', "OC 1"));
    open();
    // The sensor change is set on so the test can show that unticking clears it and turns
    // print-all back on.
    state.options.changeSensor = true;
    purchaseOrderBoxClicked(state, true, op);
    purchaseOrderBoxClicked(state, false, op);
    EXPECT_EQ(state.mode, BrowsingMode::Standard);
    EXPECT_FALSE(state.orders.checked);
    EXPECT_FALSE(state.options.changeSensor);
    EXPECT_TRUE(state.options.printAll);
}

TEST_F(PurchaseOrderViewTest, AnotherFolderForgetsTheOrdersAndTheGroup) {
    folder.write("a.001", jobFile('A', "OC 1"));
    folder.write("sub/b.001", jobFile('A', "SKU"));
    open();
    purchaseOrderBoxClicked(state, true, op);
    purchaseOrderClicked(state, 0);
    // A folder change drops the entries and the chosen group and returns to standard mode.
    ASSERT_TRUE(openFolder(state, folder.path() / "sub"));
    EXPECT_TRUE(state.orders.checked);  // the box keeps its mark
    EXPECT_EQ(state.mode, BrowsingMode::Standard);
    EXPECT_TRUE(state.orders.entries.empty());
    EXPECT_THROW(chosenRange(state.orders), RunTimeError);
}

}  // namespace
}  // namespace zorvik
