/*
 * Checks how the distribution view changes state. The fixture writes two distribution files and
 * opens the view. Each test then ticks the store or style box, calls the matching click handler,
 * and checks the checked and visible flags, the style label, the summary, the selection, the file
 * list and the element list. A box ticked before loadDistributionFile is unticked again with a
 * message. After a load, either mode selects every file, locks the list and hides the other box,
 * and unticking returns the view to browsing.
 */
#include "distribution/view_states.h"

#include <gtest/gtest.h>

#include "distribution/file_loading.h"
#include "tests/distribution/distribution_folder.h"

namespace zorvik {
namespace {

using testing::distributionFile;

class ViewStatesTest : public testing::DistributionFolderTest {
  protected:
    void SetUp() override {
        // Only the first file has a body, with a style line among its lines; the second has none.
        write("a.001", distributionFile("07,11", "010,24,011,36", {"03ESTILO:A", "04^FD9"}));
        write("b.002", distributionFile("07,11", "010,24", {}));
        openView();
    }

    // The state the view must return to after either mode is left: both boxes unticked and
    // visible, the style label back, summary and elements empty, single selection and a usable
    // file list.
    void expectBrowsing() {
        EXPECT_FALSE(view.byStoreChecked);
        EXPECT_FALSE(view.byStyleChecked);
        EXPECT_TRUE(view.byStoreVisible);
        EXPECT_TRUE(view.byStyleVisible);
        EXPECT_FALSE(view.hidesPurchaseOrderBox());
        EXPECT_EQ(view.styleLabelText, "ESTILO:");
        EXPECT_TRUE(view.styleLabelVisible);
        EXPECT_TRUE(summary.empty());
        EXPECT_FALSE(view.multipleSelection);
        EXPECT_TRUE(view.fileListEnabled);
        EXPECT_TRUE(view.elements.empty());
    }
};

TEST_F(ViewStatesTest, EitherBoxTickedBeforeALoadUnticksItselfWithAMessage) {
    // The flag is set before each handler runs, as a click would set it, because the handler reads
    // it to tell a tick from an untick.
    view.byStoreChecked = true;
    storeBoxClicked(view, summary, op);
    view.byStyleChecked = true;
    styleBoxClicked(view, summary, op);

    // Both handlers refuse the same way, so two identical messages pile up in op.messages and
    // nothing else changes.
    EXPECT_FALSE(view.byStoreChecked);
    EXPECT_FALSE(view.byStyleChecked);
    EXPECT_EQ(op.messages, (std::vector<std::string>{"Seleccione primero un archivo de la lista",
                                                     "Seleccione primero un archivo de la lista"}));
    EXPECT_TRUE(view.fileListEnabled);
    EXPECT_TRUE(summary.empty());
    EXPECT_FALSE(view.hidesPurchaseOrderBox());
}

TEST_F(ViewStatesTest, TheStoreModeTakesEveryFileAndKeepsTheElements) {
    loadDistributionFile(view, summary, 0);
    view.byStoreChecked = true;
    storeBoxClicked(view, summary, op);

    EXPECT_FALSE(view.byStyleVisible);
    EXPECT_FALSE(view.styleLabelVisible);
    EXPECT_TRUE(view.hidesPurchaseOrderBox());
    EXPECT_EQ(summaryLines(), std::vector<std::string>{"< IMPRIMIR POR TIENDA:  >"});
    // Both files end up selected although only the file at index 0 was loaded.
    EXPECT_EQ(view.selectedNames(), (std::vector<std::string>{"a.001", "b.002"}));
    EXPECT_FALSE(view.fileListEnabled);
    EXPECT_EQ(view.elements.size(), 2u);
    EXPECT_EQ(view.chosenElement, 1u);
    EXPECT_TRUE(op.messages.empty());

    view.byStoreChecked = false;
    storeBoxClicked(view, summary, op);
    expectBrowsing();
}

TEST_F(ViewStatesTest, TheStyleModeShowsTheStyleInTheElementList) {
    loadDistributionFile(view, summary, 0);
    view.byStyleChecked = true;
    styleBoxClicked(view, summary, op);

    EXPECT_FALSE(view.byStoreVisible);
    EXPECT_FALSE(view.styleLabelVisible);
    EXPECT_TRUE(view.hidesPurchaseOrderBox());
    EXPECT_EQ(summaryLines(), std::vector<std::string>{"< IMPRIMIR POR ESTILO:  >"});
    EXPECT_EQ(view.selectedNames(), (std::vector<std::string>{"a.001", "b.002"}));
    EXPECT_FALSE(view.fileListEnabled);
    // The style mode replaces the elements with a single line that holds the style text and a 9.
    EXPECT_EQ(view.elements, Lines{"ESTILO: A   9"});
    EXPECT_FALSE(view.chosenElement);

    view.byStyleChecked = false;
    styleBoxClicked(view, summary, op);
    expectBrowsing();
}

TEST_F(ViewStatesTest, AChangeOfFolderForgetsTheLoadedFile) {
    loadDistributionFile(view, summary, 0);
    // Closing hides the store box and the style label. Reopening does not bring back the loaded
    // file, so a later store tick is refused as if nothing had been loaded.
    closeDistributionView(view);
    EXPECT_FALSE(view.byStoreVisible);
    EXPECT_FALSE(view.styleLabelVisible);
    openDistributionView(view);

    view.byStoreChecked = true;
    storeBoxClicked(view, summary, op);
    EXPECT_FALSE(view.byStoreChecked);
    EXPECT_EQ(op.messages.size(), 1u);
    EXPECT_EQ(view.styleLabelText, "ESTILO:");
}

}  // namespace
}  // namespace zorvik
