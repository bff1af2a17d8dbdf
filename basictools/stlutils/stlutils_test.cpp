#include "basictools/stlutils/stlutils.h"

#include "basictools/core/CException.h"
#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <unordered_map>

namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using Pieces = std::vector<std::string>;

TEST(StlutilsJoinTest, JoinsWithTheSeparatorBetweenNeighbours)
{
    struct Case {
        const char* separator;
        Pieces elements;
        std::string expected;
    };
    const Case cases[] = {
        {",", {"a", "b", "c"}, "a,b,c"},
        {",", {"a"}, "a"},
        {",", {}, ""},
        {" - ", {"", ""}, " - "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stlutils::join(c.separator, c.elements.begin(), c.elements.end()), c.expected);
        EXPECT_EQ(stlutils::join(std::string(c.separator), c.elements.cbegin(), c.elements.cend()),
                  c.expected);
    }
}

TEST(StlutilsJoinTest, ReversedRangeThrows)
{
    const Pieces elements = {"a", "b"};
    try {
        stlutils::join(",", elements.end(), elements.begin());
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "stlutils::join : end must be reachable from begin");
    }
}

TEST(StlutilsSplitTest, SplitsInBothModes)
{
    struct Case {
        bool wholeDelimiter;
        std::string text;
        std::string delimiter;
        Pieces expected;
    };
    const Case cases[] = {
        // Any character of the set; no empty piece.
        {false, ",a,,b,", ",", {"a", "b"}},
        {false, "a b;;c", " ;", {"a", "b", "c"}},
        {false, ",,,", ",", {}},
        {false, "", ",", {}},
        {false, "abc", "", {"abc"}},
        {false, "a::b", "::", {"a", "b"}},
        // Whole delimiter; a leading one is skipped, the others keep empty pieces.
        {true, ",a,,b,", ",", {"a", "", "b", ""}},
        {true, "a::b", "::", {"a", "b"}},
        {true, "a:b", "::", {"a:b"}},
        {true, "::::a", "::", {"", "a"}},
        {true, "a::", "::", {"a", ""}},
        {true, "", "::", {""}},
        {true, "a,b", "", {"a,b"}},
    };
    for (const Case& c : cases) {
        Pieces out = {"kept"};
        stlutils::split(out, c.wholeDelimiter, c.text, c.delimiter);
        Pieces expected = {"kept"};
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(out, expected) << (c.wholeDelimiter ? "whole" : "any") << " '" << c.text << "' on '"
                                 << c.delimiter << "'";
    }
}

TEST(StlutilsSplitTest, ViewsPointIntoTheText)
{
    const std::string text = ";x;;yz;";
    std::vector<std::string_view> views;
    stlutils::split_views(views, text, ";");
    ASSERT_THAT(views, ElementsAre("x", "yz"));
    EXPECT_EQ(views[0].data(), text.data() + 1);
    EXPECT_EQ(views[1].data(), text.data() + 4);
}

TEST(StlutilsReplaceTest, ReplacesEveryOccurrenceWithoutRescanning)
{
    struct Case {
        std::string text;
        std::string search;
        std::string replacement;
        std::string expected;
        bool replaced;
    };
    const Case cases[] = {
        {"aaa", "a", "aa", "aaaaaa", true},
        {"aaa", "x", "y", "aaa", false},
        {"aaa", "", "y", "aaa", false},
        {"a.b.c", ".", "", "abc", true},
        {"abab", "ab", "b", "bb", true},
        {"", "a", "b", "", false},
        {"", "", "y", "", false},
        // Overlapping occurrences: the search goes on behind the one replaced.
        {"aaaa", "aa", "b", "bb", true},
        {"aaa", "aa", "b", "ba", true},
        // The replacement, alone or with the text around it, is not searched again.
        {"abc", "b", "xbx", "axbxc", true},
        {"ab", "ab", "abab", "abab", true},
        {"aabb", "ab", "", "ab", true},
        {"aab", "ab", "b", "ab", true},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(stlutils::replace_all(text, c.search, c.replacement), c.replaced) << c.text;
        EXPECT_EQ(text, c.expected) << c.text << " [" << c.search << " -> " << c.replacement << "]";
        EXPECT_EQ(stlutils::replace_all_copy(c.text, c.search, c.replacement), c.expected);
    }
}

TEST(StlutilsTrimTest, RemovesTheSixWhiteSpaceCharacters)
{
    EXPECT_EQ(stlutils::trim(" \t\n\v\f\rab c\r\n"), "ab c");
    EXPECT_EQ(stlutils::trim(" \t \t"), "");
    EXPECT_EQ(stlutils::trim(""), "");
    EXPECT_EQ(stlutils::trim("x"), "x");
}

TEST(StlutilsIsNumberTest, WholeTextMustReadAsOneNumber)
{
    const std::pair<const char*, bool> cases[] = {
        {"12", true},   {"-3", true},   {".5", true}, {"1e5", true},   {"+2.5e-3", true}, {"12a", false},
        {" 12", false}, {"12 ", false}, {"", false},  {"1e50", false}, {"abc", false},    {"-", false},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(stlutils::is_number(text), expected) << "'" << text << "'";
}

TEST(StlutilsNaturalLessTest, ComparesDigitRunsByValueAndLettersWithoutCase)
{
    struct Case {
        const char* a;
        const char* b;
        bool aBeforeB;
        bool bBeforeA;
    };
    const Case cases[] = {
        {"item2", "item10", true, false},
        {"ITEM2", "item2", false, false},
        {"a01", "a1", true, false},
        {"a1b", "a1c", false, false},  // the comparison ends at the numbers
        {"", "a", true, false},
        {"", "", false, false},
        {"abc", "abd", true, false},
        {"ab", "abc", true, false},
        {"B", "a", false, true},
        {"a9", "ab", true, false},
        {"x99999999999999999999", "x5", false, true},  // beyond 64 bits counts as the largest
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stlutils::natural_less(c.a, c.b), c.aBeforeB) << c.a << " < " << c.b;
        EXPECT_EQ(stlutils::natural_less(c.b, c.a), c.bBeforeA) << c.b << " < " << c.a;
    }
}

TEST(StlutilsNaturalLessTest, RunBeyondSixtyFourBitsIsLogged)
{
    Velmara::Testing::LogCapture log({"common"});
    EXPECT_TRUE(stlutils::natural_less("v1", "v123456789012345678901234"));
    const std::vector<std::string> lines = log.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], HasSubstr("common"));
    EXPECT_THAT(lines[0], EndsWith(" Conversion from string to Long Long Int reached out of range.\n"));
}

TEST(StlutilsNaturalLessTest, SortsAsAUserExpects)
{
    Pieces names = {"Track 10", "track 9", "Track 1", "bass", "Track 100"};
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return stlutils::natural_less(a, b); });
    EXPECT_THAT(names, ElementsAre("bass", "Track 1", "track 9", "Track 10", "Track 100"));
}

TEST(StlutilsReplaceConstantsTest, ReplacesReferencesInsideOut)
{
    const std::map<std::string, std::string> constants = {
        {"w", "100"}, {"i", "1"}, {"n1", "first"}, {"ref", "${w}"}, {"empty", ""}};
    const std::pair<const char*, const char*> cases[] = {
        {"${w}", "100"},
        {"w=${w}px ${w}", "w=100px 100"},
        {"${n${i}}", "first"},
        {"${ref}", "${w}"},  // an inserted value is not scanned again
        {"a}b $w {w}", "a}b $w {w}"},
        {"$${w}$", "$100$"},
        {"${n${i}}}", "first}"},
        {"[${empty}]", "[]"},
        {"", ""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(stlutils::replace_constants(text, constants), expected) << text;
}

TEST(StlutilsReplaceConstantsTest, AcceptsAnyMapAndALookup)
{
    const std::unordered_map<std::string, std::string> constants = {{"h", "5"}};
    EXPECT_EQ(stlutils::replace_constants("${h}", constants), "5");
    const std::string value = "7";
    EXPECT_EQ(stlutils::replace_constants(
                  "${q}", stlutils::ConstantLookup([&](const std::string&) { return &value; })),
              "7");
}

TEST(StlutilsReplaceConstantsTest, FailuresNameTheTextAndTheConstant)
{
    const std::map<std::string, std::string> constants = {{"w", "100"}};
    const std::pair<const char*, std::string> cases[] = {
        {"a ${x} b", "In string \"a ${x} b\", constant not found: x("},
        {"${w${x}}", "In string \"${w${x}}\", constant not found: x("},
        {"${w", "Brackets mismatch in string: ${w("},
        {"${${w}", "Brackets mismatch in string: ${${w}("},
    };
    for (const auto& [text, expected] : cases) {
        try {
            stlutils::replace_constants(text, constants);
            ADD_FAILURE() << "no exception for " << text;
        } catch (const Velmara::CException& e) {
            EXPECT_THAT(e.what(), StartsWith(expected));
        }
    }
}

TEST(StlutilsReplaceKeysTest, ReplacesKeysInAscendingOrderExceptExcluded)
{
    const std::map<std::string, std::uint64_t> keys = {{"W", 5}, {"WH", 7}, {"PW", 3}, {"X", 2}};
    EXPECT_EQ(stlutils::replace_keys("WH W X", keys, {}), "5H 5 2");
    EXPECT_EQ(stlutils::replace_keys("PW X", keys, {"PW", "W"}), "PW 2");
    EXPECT_EQ(stlutils::replace_keys("none", keys, {}), "none");
}

TEST(StlutilsRandomFromPatternTest, ReplacesOnlyPercentSigns)
{
    EXPECT_EQ(stlutils::random_from_pattern("plain-text"), "plain-text");
    const std::string result = stlutils::random_from_pattern("id-%%%%%%%%-x");
    ASSERT_EQ(result.size(), 13u);
    EXPECT_EQ(result.substr(0, 3), "id-");
    EXPECT_EQ(result.substr(11), "-x");
    EXPECT_EQ(result.substr(3, 8).find_first_not_of("0123456789abcdef"), std::string::npos);
}

TEST(StlutilsUppercaseDriveLetterTest, OnlyALetterColonSeparatorPrefixChanges)
{
    const std::pair<const char*, const char*> cases[] = {
        {"c:\\data", "C:\\data"}, {"d:/x", "D:/x"}, {"c:", "c:"}, {"c:x", "c:x"}, {"/c:/", "/c:/"}, {"", ""},
    };
    for (const auto& [text, expected] : cases) {
        std::string path = text;
        stlutils::uppercase_drive_letter(path);
        EXPECT_EQ(path, expected);
    }
}

TEST(StlutilsForEachLineTest, CallsOncePerLineWithoutLineBreaks)
{
    Velmara::Testing::TempFolder folder;
    const std::string path = folder.WriteFile("lines.txt", "one\ntwo\r\n\nthree");
    Pieces lines;
    stlutils::for_each_line(path, [&](const std::string& line) { lines.push_back(line); });
    EXPECT_THAT(lines, ElementsAre("one", "two", "", "three"));
}

TEST(StlutilsForEachLineTest, MissingFileCallsNothing)
{
    Velmara::Testing::TempFolder folder;
    Velmara::Testing::LogCapture log({"internal"});
    bool called = false;
    const std::string path = folder / "missing.txt";
    stlutils::for_each_line(path, [&](const std::string&) { called = true; });
    EXPECT_FALSE(called);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_THAT(log.Lines()[0], EndsWith(" Unable to open file: " + path + "\n"));
}

}  // namespace
