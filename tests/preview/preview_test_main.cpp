// The preview's tests draw text, which needs a QGuiApplication (offscreen).
#include <gtest/gtest.h>

#include "preview/label_font.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    zorvik::preview::GuiForText gui;
    return RUN_ALL_TESTS();
}
