/*
 * Tests loadDistributionFile, which reads the file at an index of the view's list into the view.
 * The field codes and value records become numbered element lines, the header becomes the summary
 * line, and the style and FD lines become the style caption and remembered values. The cases cover
 * how codes and values are split, how each file's style replaces the previous one, and what a
 * failed load leaves behind.
 */
#include "distribution/file_loading.h"

#include <gtest/gtest.h>

#include "jobs/run_time_error.h"
#include "tests/distribution/distribution_folder.h"

namespace zorvik {
namespace {

using testing::distributionFile;

class FileLoadingTest : public testing::DistributionFolderTest {
  protected:
    // Keeps the context apart from the message so that table cases can compare the two separately;
    // a load that succeeds yields "no error".
    std::string loadError(std::size_t index) {
        try {
            loadDistributionFile(view, summary, index);
        } catch (const RunTimeError& error) {
            errorContext = error.context();
            return error.what();
        }
        return "no error";
    }

    std::string errorContext;
};

TEST_F(FileLoadingTest, ShowsTheFileItsRecordsAndBothPrintBoxes) {
    write("a.001", distributionFile("", "", {}));
    // Index 1 picks tienda.002 over a.001, so only the file asked for may appear.
    write("tienda.002",
          distributionFile("07,11", "010,24,011,36", {"03ESTILO: 0912", "04^FD7^FS", "07S:"}));
    openView();
    loadDistributionFile(view, summary, 1);

    EXPECT_EQ(view.table.fieldCodes, (std::vector<std::string>{"07", "11"}));
    // Each element line has the one-based record number, then the record's values, each followed
    // by three blanks.
    EXPECT_EQ(view.elements,
              (Lines{"Elemeto ( 1 )   ===>   010   24   ", "Elemeto ( 2 )   ===>   011   36   "}));
    EXPECT_EQ(view.chosenElement, 1u);
    EXPECT_EQ(summaryLines(), std::vector<std::string>{"A   ,  tienda.002  ,  0001  ,  SKU-1"});
    EXPECT_EQ(view.selectedNames(), std::vector<std::string>{"tienda.002"});
    // The caption joins ESTILO:, the style with its leading blank kept, and the FD value, with
    // three blanks before each value.
    EXPECT_EQ(view.styleLabelText, "ESTILO:  0912   7^FS");
    EXPECT_TRUE(view.styleLabelVisible);
    EXPECT_EQ(view.rememberedStyle, " 0912");
    EXPECT_EQ(view.rememberedFdValue, "7^FS");
    EXPECT_TRUE(view.byStoreVisible);
    EXPECT_TRUE(view.byStyleVisible);
    EXPECT_FALSE(view.byStoreChecked);
    EXPECT_FALSE(view.byStyleChecked);
}

TEST_F(FileLoadingTest, SplitsEveryCommaAndHoldsAnyNumberOfItems) {
    std::string manyValues = "s1";
    for (int i = 2; i <= 400; ++i)
        manyValues += ",s" + std::to_string(i);
    // Values are split at every comma, empty items included, and grouped by the number of field
    // codes, which is split the same way. So ",5," gives three items and one record, "A,,C" gives
    // three codes and two records from six values, and an empty code line still counts as one
    // code.
    const struct {
        const char* title;
        std::string codes;
        std::string values;
        std::size_t elementCount;
        std::string lastElement;
    } cases[] = {
        {"empty items count", "A,B,C", ",5,", 1, "Elemeto ( 1 )   ===>      5      "},
        {"empty field codes count too", "A,,C", "1,2,3,4,5,6", 2,
         "Elemeto ( 2 )   ===>   4   5   6   "},
        {"no data lines: one empty value", "", "", 1, "Elemeto ( 1 )   ===>      "},
        {"values without field codes: one element each", "", "a,b,c", 3,
         "Elemeto ( 3 )   ===>   c   "},
        {"no cap on records", "07", manyValues, 400, "Elemeto ( 400 )   ===>   s400   "},
    };
    for (const auto& c : cases) {
        write("tienda.001", distributionFile(c.codes, c.values, {}));
        openView();
        loadDistributionFile(view, summary, 0);
        EXPECT_EQ(view.elements.size(), c.elementCount) << c.title;
        EXPECT_EQ(view.elements.back(), c.lastElement) << c.title;
    }
}

TEST_F(FileLoadingTest, TheStyleIsTheLoadedFilesOwn) {
    write("a.001", distributionFile("07", "010", {"03ESTILO:A", "04^FDF1", "04^FDF2"}));
    write("b.002", distributionFile("07", "010", {"04^FDF3"}));
    write("c.003", distributionFile("07", "010", {"00^XA"}));
    openView();

    // rememberedFdValue keeps the last FD line, while the caption shows every FD value after the
    // style.
    loadDistributionFile(view, summary, 0);
    EXPECT_EQ(view.styleLabelText, "ESTILO: A   F1   F2");
    EXPECT_EQ(view.rememberedFdValue, "F2");

    // A file without a style line looks for files without one, not for the style loaded before.
    loadDistributionFile(view, summary, 1);
    // b.002 has no style line, so the remembered style is empty rather than A from the previous
    // load.
    EXPECT_EQ(view.styleLabelText, "   F3");
    EXPECT_EQ(view.rememberedStyle, "");
    EXPECT_EQ(view.rememberedFdValue, "F3");

    loadDistributionFile(view, summary, 2);
    EXPECT_EQ(view.styleLabelText, "");
    EXPECT_EQ(view.rememberedFdValue, "");
}

TEST_F(FileLoadingTest, ALoadThatStopsLeavesNoFileLoaded) {
    write("a.001", distributionFile("07", "010,011", {"03ESTILO:A"}));
    write("b.002", distributionFile("07,11", "010,24,011", {"03ESTILO:B"}));
    write("c.003", "A\r\n0001\r\nSKU\r\n07\r\n");
    write("d.004", "A\r\n0001\r\nSKU\r\n");
    write("e.005", distributionFile("07,11", "", {"03ESTILO:E"}));
    openView();
    const struct {
        std::size_t index;
        std::string error;
        std::string context;
        std::string style;
    } cases[] = {
        {1, "'1.5' is not a valid integer value", "Archivo: b.002", "B"},
        {2, "List index out of bounds (4)", "Archivo: c.003 (no tiene línea 5)", ""},
        {3, "List index out of bounds (3)", "Archivo: d.004 (no tiene línea 4)", ""},
        {4, "'0.5' is not a valid integer value", "Archivo: e.005", "E"},
    };
    for (const auto& c : cases) {
        // A good load comes first, so each case shows what a failure clears.
        loadDistributionFile(view, summary, 0);
        EXPECT_EQ(loadError(c.index), c.error);
        EXPECT_EQ(errorContext, c.context);
        // After a failure no elements or choice remain, but the summary already names the failing
        // file, and a style read before the failure stays remembered.
        EXPECT_TRUE(view.elements.empty()) << c.error;
        EXPECT_FALSE(view.chosenElement) << c.error;
        EXPECT_EQ(summary.size(), 1u) << c.error;
        EXPECT_EQ(summary.front().fileName, view.files.names[c.index]) << c.error;
        EXPECT_EQ(view.rememberedStyle, c.style) << c.error;
    }

    std::filesystem::remove(folder.path() / "a.001");
    // When the file cannot be opened, even the summary line is gone.
    EXPECT_EQ(loadError(0), "Cannot open file " + (folder.path() / "a.001").string());
    EXPECT_TRUE(summary.empty());
    // Index 9 lies past the five listed files.
    EXPECT_EQ(loadError(9), "List index out of bounds (9)");
}

}  // namespace
}  // namespace zorvik
