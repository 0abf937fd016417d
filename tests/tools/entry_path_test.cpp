/*
 * Checks checkEntryPath's verdict on archive entry names. Relative names count as Inside, with
 * "./", doubled slashes and backslashes reduced to single forward slashes and a trailing slash
 * dropped. A name that reduces to nothing is Empty, and rooted, UNC and drive-letter names (even
 * "c:x.001") are Absolute. Any ".." that climbs above where it started leaves the folder, and so
 * does "sub/..", which ends at the folder itself.
 */
#include "tools/zdarc/entry_path.h"

#include <gtest/gtest.h>

namespace zorvik::zdarc {
namespace {

TEST(EntryPathTest, KeepsEntriesInsideTheFolder) {
    struct Case {
        const char* name;
        EntryPathVerdict verdict;
        const char* relativePath;
    } cases[] = {
        {"A1.001", EntryPathVerdict::Inside, "A1.001"},
        {"./sub//B2.002", EntryPathVerdict::Inside, "sub/B2.002"},
        {"sub\\win\\C3.003", EntryPathVerdict::Inside, "sub/win/C3.003"},
        {"folder/", EntryPathVerdict::Inside, "folder"},
        {"a..b/..c", EntryPathVerdict::Inside, "a..b/..c"},
        {"./", EntryPathVerdict::Empty, ""},
        {"/etc/passwd", EntryPathVerdict::Absolute, ""},
        {"\\\\server\\share\\x", EntryPathVerdict::Absolute, ""},
        {"C:\\x.001", EntryPathVerdict::Absolute, ""},
        {"c:x.001", EntryPathVerdict::Absolute, ""},
        {"../x", EntryPathVerdict::LeavesFolder, ""},
        {"sub/../../x", EntryPathVerdict::LeavesFolder, ""},
        {"sub\\..\\..\\x", EntryPathVerdict::LeavesFolder, ""},
        {"sub/..", EntryPathVerdict::LeavesFolder, ""},
    };
    for (const Case& c : cases) {
        EntryPath path = checkEntryPath(c.name);
        EXPECT_EQ(path.verdict, c.verdict) << c.name;
        // relativePath is compared only when the verdict is Inside.
        if (c.verdict == EntryPathVerdict::Inside) {
            EXPECT_EQ(path.relativePath(), c.relativePath) << c.name;
        }
    }
}

}  // namespace
}  // namespace zorvik::zdarc
