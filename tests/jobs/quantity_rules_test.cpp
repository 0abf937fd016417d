/*
 * Checks the rules that rewrite a job's print quantity. The contained-text rule replaces every
 * line holding the old quantity command with the prefix plus the new quantity. The exact-line rule
 * replaces only printer-data lines equal to that command. printerLanguageFromName and
 * quantityPrefix choose the command prefix for each language.
 */
#include "jobs/quantity_rules.h"

#include <gtest/gtest.h>

namespace zorvik {
namespace {

const std::string kEsc = "\x1b";

// One table row: the language, the job lines, the new quantity, a prefix used when the language
// has none of its own, and the expected lines.
struct ContainedCase {
    const char* title;
    PrinterLanguage language;
    Lines job;
    std::string quantity;
    std::string controlPrefix;
    Lines expected;
};

// Worked cases. For Datamax, "Q0005" appears inside "xQ00050y", so that whole line becomes "Q12",
// while "Q0006" stays. For Zebra, "^PQ1,0,1,Y^XZ" becomes "^PQ25". For Sato, ESC Q plus "000"
// matches "Q000200" but not "Q1". For Other, the given "QTY" prefix is used, so "QTY5" changes and
// "QTY6" does not.
TEST(ContainedTextRuleTest, ReplacesWholeLinesHoldingTheSearchText) {
    const ContainedCase cases[] = {
        {"datamax",
         PrinterLanguage::Datamax,
         {"A", "0005", "S", "Q0005", "xQ00050y", "Q0006"},
         "12",
         "",
         {"A", "0005", "S", "Q12", "Q12", "Q0006"}},
        {"datamax empty line 2",
         PrinterLanguage::Datamax,
         {"A", "", "S", "Q0001", "Q"},
         "3",
         "",
         {"A", "", "S", "Q3", "Q"}},
        {"monarch",
         PrinterLanguage::Monarch,
         {"A", "1", "S", "{B,1,N,1 |", "{C|"},
         "3",
         "",
         {"A", "1", "S", "{B,1,N,3", "{C|"}},
        {"zebra",
         PrinterLanguage::Zebra,
         {"A", "1", "S", "^XA", "^PQ1,0,1,Y^XZ"},
         "25",
         "",
         {"A", "1", "S", "^XA", "^PQ25"}},
        {"sato",
         PrinterLanguage::Sato,
         {"A", "0002", "S", kEsc + "Q000200", kEsc + "Q1"},
         "7",
         kEsc + "Q",
         {"A", "0002", "S", kEsc + "Q7", kEsc + "Q1"}},
        {"other language uses line 10",
         PrinterLanguage::Other,
         {"A", "5", "S", "QTY5", "QTY6"},
         "9",
         "QTY",
         {"A", "5", "S", "QTY9", "QTY6"}},
        {"empty quantity leaves the bare prefix",
         PrinterLanguage::Zebra,
         {"A", "1", "S", "^PQ1"},
         "",
         "",
         {"A", "1", "S", "^PQ"}},
    };
    for (const ContainedCase& c : cases) {
        Lines job = c.job;
        applyContainedTextQuantityRule(job, c.language, c.quantity, c.controlPrefix);
        EXPECT_EQ(job, c.expected) << c.title;
    }
}

TEST(ContainedTextRuleTest, OldQuantityComesFromLineTwoWhateverTheNameLength) {
    // The old quantity is the first three characters of line 2 ("000"), not a column of the
    // summary line that moves with the file name.
    Lines job = {"A", "0001", "S", kEsc + "Q0001", kEsc + "Q0009", kEsc + "Q0100"};
    // With ESC Q plus "000" as the old command, the lines "Q0001" and "Q0009" match, while "Q0100"
    // does not.
    applyContainedTextQuantityRule(job, PrinterLanguage::Sato, "4", kEsc + "Q");
    EXPECT_EQ(job, (Lines{"A", "0001", "S", kEsc + "Q4", kEsc + "Q4", kEsc + "Q0100"}));
}

// The first header line "Q0005" equals the command but is not printer data, so it stays. " Q0005"
// and "Q00050" are not equal to the command either.
TEST(ExactLineRuleTest, ReplacesOnlyPrinterDataLinesEqualToTheOldCommand) {
    struct Case {
        PrinterLanguage language;
        Lines job;
        std::string quantity;
        Lines expected;
    } cases[] = {
        {PrinterLanguage::Datamax,
         {"Q0005", "0005", "S", "Q0005", "Q00050", " Q0005"},
         "12",
         {"Q0005", "0005", "S", "Q12", "Q00050", " Q0005"}},
        {PrinterLanguage::Datamax, {"A", "", "S", "Q0001"}, "2", {"A", "", "S", "Q2"}},
        {PrinterLanguage::Monarch,
         {"A", "3", "S", "{B,1,N,3", "{B,1,N,3 |"},
         "8",
         {"A", "3", "S", "{B,1,N,8", "{B,1,N,3 |"}},
        {PrinterLanguage::Zebra, {"A", "1", "S", "^PQ1"}, "", {"A", "1", "S", "^PQ"}},
        {PrinterLanguage::Sato, {"A", "1", "S", kEsc + "Q1"}, "5", {"A", "1", "S", kEsc + "Q5"}},
        // No prefix: printer data that equals line 2 is left alone, not sent empty.
        {PrinterLanguage::Other, {"A", "1", "S", "1", "Q1"}, "5", {"A", "1", "S", "1", "Q1"}},
    };
    for (const Case& c : cases) {
        Lines job = c.job;
        applyExactLineQuantityRule(job, c.language, c.quantity);
        EXPECT_EQ(job, c.expected);
    }
}

// Only these four upper-case names are recognised; a different case or a trailing space gives
// Other.
TEST(PrinterLanguageTest, ComparesTheWholeLineExactly) {
    EXPECT_EQ(printerLanguageFromName("DATAMAX"), PrinterLanguage::Datamax);
    EXPECT_EQ(printerLanguageFromName("MONARCH"), PrinterLanguage::Monarch);
    EXPECT_EQ(printerLanguageFromName("ZEBRA"), PrinterLanguage::Zebra);
    EXPECT_EQ(printerLanguageFromName("SATO"), PrinterLanguage::Sato);
    EXPECT_EQ(printerLanguageFromName("zebra"), PrinterLanguage::Other);
    EXPECT_EQ(printerLanguageFromName("ZEBRA "), PrinterLanguage::Other);
    EXPECT_EQ(quantityPrefix(PrinterLanguage::Monarch), "{B,1,N,");
    EXPECT_EQ(quantityPrefix(PrinterLanguage::Sato), "\x1bQ");
    // Other has no prefix of its own, which is why the contained-text rule takes one from its
    // caller.
    EXPECT_FALSE(quantityPrefix(PrinterLanguage::Other));
}

}  // namespace
}  // namespace zorvik
