#include "tools/batch_script.h"

#include <gtest/gtest.h>

namespace zorvik {
namespace {

TEST(BatchScriptTest, CopiesEveryFileToThePortWithAPauseAfterEach) {
    EXPECT_EQ(
        portBatchLines("/srv/labels", {"A1.001", "B2.002"}, batchPortText(1)),
        (Lines{"copy /b /srv/labels/A1.001 Lpt2:", "REM Presione cualquier tecla para continuar...",
               "PAUSE", "copy /b /srv/labels/B2.002 Lpt2:", "PAUSE"}));
    EXPECT_EQ(portBatchLines("/", {"F1", "F 2", "F3"}, batchPortText(4)),
              (Lines{"copy /b /F1 Com2:", "REM Presione cualquier tecla para continuar...", "PAUSE",
                     "copy /b /F 2 Com2:", "PAUSE", "copy /b /F3 Com2:", "PAUSE"}));
    EXPECT_EQ(portBatchLines("/srv/labels", {}, batchPortText(0)), Lines{});
}

TEST(BatchScriptTest, PortTextOfEachEntry) {
    struct Case {
        int entry;
        const char* text;
    } cases[] = {{0, " Lpt1:"}, {2, " Lpt3:"}, {3, " Com1:"}, {7, " Com5:"}, {-1, ""}, {8, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(batchPortText(c.entry), c.text) << c.entry;
    EXPECT_EQ(portBatchLines("/srv", {"A1.001"}, batchPortText(-1))[0], "copy /b /srv/A1.001");
}

}  // namespace
}  // namespace zorvik
