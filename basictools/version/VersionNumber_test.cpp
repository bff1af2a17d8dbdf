/*
 * Runs tables of version texts through parsing, logging and comparison. Each table row is one
 * case, and failures print the text concerned. The logging test captures one category at two
 * levels, to show that a message appears at notice and not at warning.
 */
#include "basictools/version/VersionNumber.h"

#include "basictools/testing/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

namespace {

using Velmara::VersionNumber;

std::array<int, 3> Numbers(const VersionNumber& v)
{
    return {v.GetMajor(), v.GetMinor(), v.GetPatch()};
}

TEST(VersionNumberTest, ReadsThreeNumbers)
{
    // Empty pieces do not count as numbers, so ".5" is 5.0.0 and "1..2" is 1.2.0. Digits end at
    // the first other character, so "2b" reads as 2, and a piece without leading digits gives 0.
    const std::pair<const char*, std::array<int, 3>> cases[] = {
        {"4.90.0", {4, 90, 0}},
        {"1.2", {1, 2, 0}},
        {"7", {7, 0, 0}},
        {"0.90.1.B", {0, 90, 1}},
        {".5", {5, 0, 0}},
        {"1..2", {1, 2, 0}},
        {"1.2b.3", {1, 2, 3}},
        {"a.b.c", {0, 0, 0}},
        {"", {0, 0, 0}},
        {"...", {0, 0, 0}},
        {" 3.-1.+2", {3, -1, 2}},
        {"1.2.3.4.5", {1, 2, 3}},
        {"99999999999.1", {2147483647, 1, 0}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Numbers(VersionNumber(text)), expected) << "'" << text << "'";
    EXPECT_EQ(Numbers(VersionNumber()), (std::array<int, 3>{0, 0, 0}));
}

TEST(VersionNumberTest, EmptyTextAndExtraNumbersAreNoticed)
{
    // A null notice means that nothing may be logged. "..." belongs there: it is not empty, and
    // its dots enclose no pieces to count.
    const std::pair<const char*, const char*> cases[] = {
        {"", " Empty version\n"},
        {"0.90.1.B", " Version provided with more than 3 numbers. Be careful, comparison is only "
                     "performed on the 3 first numbers\n"},
        {"...", nullptr},
        {"1.2.3", nullptr},
    };
    for (const auto& [text, notice] : cases) {
        {
            // The capture has to exist before the version, because the constructor does the
            // logging.
            Velmara::Testing::LogCapture log({"common"}, "notice");
            VersionNumber version(text);
            const std::vector<std::string> lines = log.Lines();
            if (!notice) {
                EXPECT_TRUE(lines.empty()) << text;
                // Nothing was logged at the more open level, so the check at warning would add
                // nothing.
                continue;
            }
            // Ends the test on a wrong count, since lines[0] is read next.
            ASSERT_EQ(lines.size(), 1u) << text;
            EXPECT_THAT(lines[0], ::testing::EndsWith(notice));
        }
        Velmara::Testing::LogCapture log({"common"}, "warning");
        VersionNumber version(text);
        EXPECT_TRUE(log.Lines().empty()) << "logged above the notice level: " << text;
    }
}

TEST(VersionNumberTest, LowerOrEqualComparesPartByPart)
{
    struct Case {
        const char* left;
        const char* right;
        bool lowerOrEqual;
    };
    const Case cases[] = {
        {"1.2.3", "1.2.3", true},
        {"1.2.3", "1.10.0", true},
        {"1.10.0", "1.9.9", false},
        {"1.2.3", "1.2.4", true},
        {"1.2.4", "1.2.3", false},
        {"2.0.0", "1.99.99", false},
        {"0.90.1.B", "0.90.5.B", true},
        {"0.90.5.B", "4.90.0", true},
        {"4.90.0", "0.90.5.B", false},
        {"", "0.0.0", true},
        {"", "3.1", true},
        {"1.2", "1.2.0", true},
        {"1.2.0.9", "1.2", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VersionNumber(c.left) <= VersionNumber(c.right), c.lowerOrEqual)
            << c.left << " <= " << c.right;
        // The text overload has to give the same answer as comparing two parsed versions.
        EXPECT_EQ(VersionNumber(c.left) <= std::string_view(c.right), c.lowerOrEqual);
    }
}

}  // namespace
