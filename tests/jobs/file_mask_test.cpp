/*
 * Checks which names count as job files, control files and archives. It covers FileMask built from
 * kJobFileMask, Windows-style wildcard matching, and the three folder listings, each of which
 * sorts names without regard to case.
 */
#include "jobs/file_mask.h"

#include <gtest/gtest.h>

#include <cctype>

#include "jobs/job_folder.h"
#include "tests/support/temp_folder.h"

namespace zorvik {
namespace {

// One parameter: a file name and whether kJobFileMask must accept it.
struct MaskCase {
    const char* name;
    bool isJobFile;
};

class JobFileMaskTest : public ::testing::TestWithParam<MaskCase> {};

TEST_P(JobFileMaskTest, MatchesTheJobFilesOnly) {
    FileMask mask(kJobFileMask);
    EXPECT_EQ(mask.matches(GetParam().name), GetParam().isJobFile) << GetParam().name;
}

// The expected values mark the mask's edges. "e.15" and "i.0123" pass but "g.1234" does not.
// "x.1a" passes and "x.a1" does not. Names with a later ".txt" or a comma-joined second name pass.
// Upper case makes no difference.
INSTANTIATE_TEST_SUITE_P(Names, JobFileMaskTest,
                         ::testing::Values(MaskCase{"a.lsf", false}, MaskCase{"b.001", true},
                                           MaskCase{"c.0", true}, MaskCase{"d.012", true},
                                           MaskCase{"e.15", true}, MaskCase{"f.txt", false},
                                           MaskCase{"g.1234", false}, MaskCase{"h.9", true},
                                           MaskCase{"i.0123", true}, MaskCase{"k.05.txt", true},
                                           MaskCase{"B.001", true}, MaskCase{"UPPER.LSF", false},
                                           MaskCase{"noext", false}, MaskCase{"x.1a", true},
                                           MaskCase{"x.a1", false}, MaskCase{"a.lsf,b.012", true}),
                         [](const ::testing::TestParamInfo<MaskCase>& info) {
                             // gtest allows only letters, digits and underscores in test names, so
                             // other characters become '_'. The index keeps the names apart; for
                             // example "a.lsf" at index 0 becomes "a_lsf_0".
                             std::string name;
                             for (char c : std::string(info.param.name))
                                 name += std::isalnum(c) ? c : '_';
                             return name + "_" + std::to_string(info.index);
                         });

TEST(WildcardTest, FollowsTheWindowsRules) {
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    } cases[] = {
        {"abc", "a?c", true},   {"ac", "a?c", false},     {"ab", "ab?", true},
        {"ab", "ab??", true},   {"abcde", "ab??", false}, {"ABC.TXT", "*.txt", true},
        {"a.b.c", "*.c", true}, {"abc", "*", true},       {"", "*", true},
        {"abc", "a*b*c", true}, {"abd", "a*c", false},    {"a", "?a", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(matchesWildcard(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
    }
}

TEST(JobFolderTest, ListsEachKindInNameOrderIgnoringCase) {
    testing::TempFolder folder;
    for (const char* name :
         {"a.lsf", "b.001", "c.0", "d.012", "e.15", "f.txt", "Z.zvk", "a.ZVK", "A.002"}) {
        folder.write(name, "x");
    }
    // A folder whose name fits the job mask must not be listed as a job file.
    std::filesystem::create_directory(folder.path() / "sub.003");
    EXPECT_EQ(listJobFiles(folder.path()),
              (std::vector<std::string>{"A.002", "b.001", "c.0", "d.012", "e.15"}));
    EXPECT_EQ(listControlFiles(folder.path()), std::vector<std::string>{"a.lsf"});
    // The sort ignores case, so "a.ZVK" comes before "Z.zvk", just as "A.002" comes before "b.001"
    // above.
    EXPECT_EQ(listArchives(folder.path()), (std::vector<std::string>{"a.ZVK", "Z.zvk"}));
}

}  // namespace
}  // namespace zorvik
