/*
 * Tests the cutting of single tokens with a table of cases, and then the check of whole texts with
 * the real dictionary from the resources.
 */
#include "jucevelmaralib/src/Preset/Guideline/SpellCheckText.h"

#include "basictools/system/SpellChecker.h"

#include <gtest/gtest.h>

#include <sstream>

namespace Velmara::JuceVelmaraLib {
namespace {

// One token and the exact words expected from it, in order.
struct TokenCase {
    std::string token;
    std::vector<std::string> words;
};

class SpellingToken : public ::testing::TestWithParam<TokenCase> {};

TEST_P(SpellingToken, GivesTheWordsToCheck)
{
    // Starts with a stale entry, so a case passes only if the function clears the list first.
    std::vector<std::string> words{"left over"};
    SplitSpellingToken(words, GetParam().token);
    EXPECT_EQ(words, GetParam().words) << GetParam().token;
}

// "(pad]" keeps its brackets because they do not form a pair, and "a/b/c" is split at the first
// slash alone. "!" and "()" give one empty word, not an empty list.
INSTANTIATE_TEST_SUITE_P(Cases, SpellingToken,
                         ::testing::Values(TokenCase{"pad,", {"pad"}}, TokenCase{"pad;", {"pad"}},
                                           TokenCase{"(pad)", {"pad"}}, TokenCase{"[pad]", {"pad"}},
                                           TokenCase{"\"pad\"", {"pad"}}, TokenCase{"'pad'", {"pad"}},
                                           TokenCase{"(pad).", {"pad"}}, TokenCase{"(pad]", {"(pad]"}},
                                           TokenCase{"'pad", {"'pad"}}, TokenCase{"it's", {"it's"}},
                                           TokenCase{"bass/lead", {"bass", "lead"}},
                                           TokenCase{"/lead", {"/lead"}}, TokenCase{"bass/", {"bass/"}},
                                           TokenCase{"a/b/c", {"a", "b/c"}}, TokenCase{"!", {""}},
                                           TokenCase{"()", {""}}, TokenCase{"x", {"x"}}));

class SpellCheckTextTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so Check never dereferences a
    // null checker.
    void SetUp() override { ASSERT_NE(mChecker, nullptr); }

    bool Check(const std::string& text, std::vector<std::string>& misspelled) const
    {
        std::istringstream in(text);
        return SpellCheckText(in, *mChecker, misspelled);
    }

    std::unique_ptr<SpellChecker> mChecker = SpellChecker::FromResources();
};

TEST_F(SpellCheckTextTest, ACorrectCommentAppendsNothing)
{
    std::vector<std::string> misspelled;
    // The lone "-" becomes an empty word and is skipped, "(LFO)," loses its comma before its
    // brackets, and "bright/dark!" is checked as two words.
    EXPECT_FALSE(Check("A warm pad (LFO), for Soundbay and Orgella - bright/dark!", misspelled));
    EXPECT_EQ(misspelled, std::vector<std::string>{});
}

TEST_F(SpellCheckTextTest, EachMisspelledWordIsAppendedInOrder)
{
    // The entry already present must stay in front, which shows that the function appends.
    std::vector<std::string> misspelled{"kept"};
    EXPECT_TRUE(Check("A wram pad,\nwith (brigth) tones.", misspelled));
    ASSERT_EQ(misspelled.size(), 3u);
    EXPECT_EQ(misspelled[0], "kept");
    // Just the start is compared, because suggestions from the dictionary may follow the word.
    EXPECT_EQ(misspelled[1].substr(0, 4), "wram");
    EXPECT_EQ(misspelled[2].substr(0, 6), "brigth");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
