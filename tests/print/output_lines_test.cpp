/*
 * Checks two things. First, buildOutputLines keeps the first three job lines as a header in place,
 * even when they are empty; it drops empty data lines after them but keeps one empty last line.
 * With the sensor option, a sensor line loses all but its letter, and the e and r letters trade
 * places. Second, sendList returns only what follows the header, and the print-all and print-only
 * handlers keep their flags opposite, with the quantity field shown only under print-only.
 */
#include "print/output_lines.h"

#include <gtest/gtest.h>

#include "print/print_options.h"

namespace zorvik {
namespace {

// Control byte that begins the sensor lines in the cases below.
const std::string kStx = "\x02";

TEST(OutputLinesTest, DropsEmptyPrinterDataLinesButKeepsTheHeaderInPlace) {
    struct Case {
        const char* title;
        Lines job;
        bool changeSensor;
        Lines output;
    } cases[] = {
        {"empty data lines dropped",
         {"A", "1", "S", "^XA", "", "^XZ"},
         false,
         {"A", "1", "S", "^XA", "^XZ"}},
        {"empty last line kept once",
         {"A", "1", "S", "^XA", "", ""},
         false,
         {"A", "1", "S", "^XA", ""}},
        {"four lines, empty line 4", {"A", "1", "S", ""}, false, {"A", "1", "S", ""}},
        {"empty quantity line stays a header line",
         {"A", "", "S", "^XA", "^XZ"},
         false,
         {"A", "", "S", "^XA", "^XZ"}},
        {"empty header lines", {"", "", "", "D1", "D2"}, false, {"", "", "", "D1", "D2"}},
        {"sensor swapped, rest of the line dropped",
         {"A", "1", "S", kStx + "eMORE", kStx + "r"},
         true,
         {"A", "1", "S", kStx + "r", kStx + "e"}},
        {"sensor untouched without the option",
         {"A", "1", "S", kStx + "eMORE"},
         false,
         {"A", "1", "S", kStx + "eMORE"}},
    };
    // Each case's title goes into the failure message, so a failing row names itself.
    for (const Case& c : cases) {
        EXPECT_EQ(buildOutputLines(c.job, c.changeSensor), c.output) << c.title;
    }
    // {"A","1","S","D1",""} loses its three header lines and gives {"D1",""}, while a header-only
    // job gives an empty list.
    EXPECT_EQ(sendList({"A", "1", "S", "D1", ""}), (Lines{"D1", ""}));
    EXPECT_EQ(sendList({"A", "1", "S"}), Lines{});
}

TEST(PrintOptionsTest, PrintAllAndPrintOnlyStayExclusive) {
    PrintOptions options;
    options.printAll = false;  // the operator unticks "Imprime Todo"
    // With printAll cleared, the handler turns printOnly on and shows the quantity field.
    printAllClicked(options);
    EXPECT_TRUE(options.printOnly);
    EXPECT_TRUE(options.quantityFieldVisible);

    options.printOnly = false;  // ... then unticks "Imprime solo"
    printOnlyClicked(options);
    EXPECT_TRUE(options.printAll);
    EXPECT_FALSE(options.quantityFieldVisible);

    options.changeSensor = true;  // "Cambia Sensor" reapplies the rule, changing neither
    printOnlyClicked(options);
    EXPECT_TRUE(options.printAll);
    EXPECT_FALSE(options.printOnly);

    // Digits, point, minus and backspace are accepted as quantity keys; letters, space, comma,
    // plus and carriage return are not.
    for (char key : std::string("0123456789.-\b"))
        EXPECT_TRUE(isQuantityKey(key)) << key;
    for (char key : std::string("aZ ,+\r"))
        EXPECT_FALSE(isQuantityKey(key)) << key;
}

}  // namespace
}  // namespace zorvik
