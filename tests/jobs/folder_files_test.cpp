#include "jobs/folder_files.h"

#include <gtest/gtest.h>

namespace zorvik {
namespace {

// A run unselects in list order, but a resend or a purchase-order group may go back.
TEST(JobFileListTest, UnselectsByNameInAnyOrder) {
    JobFileList list;
    list.setNames({"a.001", "b.001", "c.001", "d.001"});
    list.selected.assign(4, true);
    for (const char* name : {"b.001", "c.001", "a.001", "none.001", "d.001"})
        list.unselect(name);
    EXPECT_FALSE(list.anySelected());

    list.selected.assign(4, true);
    list.unselect("d.001");
    list.unselect("b.001");
    EXPECT_EQ(list.selectedNames(), (std::vector<std::string>{"a.001", "c.001"}));
    list.setNames({"x.001"});
    list.selected.assign(1, true);
    list.unselect("x.001");  // the place of the last one is past the new list's end
    EXPECT_FALSE(list.anySelected());
}

}  // namespace
}  // namespace zorvik
