#include "basictools/stlutils/JsonBounds.h"

#include <gtest/gtest.h>

namespace Velmara {
namespace {

constexpr JsonBounds kBounds{3, 5};

struct BoundsCase {
    const char* what;
    std::string text;
    bool withinBounds;
};

TEST(JsonBoundsTest, DepthAndFieldLengthsAreBoundedOutsideAndInsideStrings)
{
    const BoundsCase cases[] = {
        {"depth at the bound", R"({"a":[{"b":1}]})", true},
        {"depth one past the bound", R"({"a":[{"b":[]}]})", false},
        {"siblings do not add up", R"([[[]],[[]],[[]]])", true},
        {"brackets inside a string", R"([["[[{{"]])", true},
        {"escaped quote keeps the string open", R"(["\"[[["])", true},
        {"string at the bound", R"(["12345"])", true},
        {"string one past the bound", R"(["123456"])", false},
        {"escapes count as written", R"(["\n\n\n"])", false},
        {"key one past the bound", R"({"abcdef":1})", false},
        {"number at the bound", "[12345, -1e10]", true},
        {"number one past the bound", "[123456]", false},
        {"literal one past the bound", "[truetrue]", false},
        {"unterminated long string", R"(["123456)", false},
        {"unbalanced closers", "]]]]{[[[", false},
        {"empty text", "", true},
    };
    for (const BoundsCase& test : cases)
        EXPECT_EQ(!FindJsonBoundExceeded(test.text, kBounds), test.withinBounds) << test.what;
}

TEST(JsonBoundsTest, DescribesTheBoundExceeded)
{
    EXPECT_EQ(FindJsonBoundExceeded("[[[[", kBounds), "objects and arrays nest deeper than 3");
    EXPECT_EQ(FindJsonBoundExceeded(R"(["123456"])", kBounds), "a field is longer than 5 bytes");
}

}  // namespace
}  // namespace Velmara
