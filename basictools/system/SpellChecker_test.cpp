#include "basictools/system/SpellChecker.h"

#include "basictools/system/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Velmara {
namespace {

TEST(SpellCheckerTest, ResourcesCheckerKnowsEnglishAndTheMakersWords)
{
    const std::unique_ptr<SpellChecker> checker = SpellChecker::FromResources();
    ASSERT_NE(checker, nullptr);
    EXPECT_TRUE(checker->IsCorrect("sound"));
    EXPECT_TRUE(checker->IsCorrect("Velmara"));
    EXPECT_FALSE(checker->IsCorrect("sonud"));
    const std::vector<std::string> suggestions = checker->Suggest("sonud");
    EXPECT_NE(std::find(suggestions.begin(), suggestions.end(), "sound"), suggestions.end());
}

TEST(SpellCheckerTest, MissingFilesGiveNoChecker)
{
    EXPECT_EQ(SpellChecker::Open("/nonexistent/en_US.aff", "/nonexistent/en_US.dic"), nullptr);
}

TEST(SpellCheckerTest, MissingExtraDictionaryIsRefused)
{
    const std::unique_ptr<SpellChecker> checker = SpellChecker::FromResources();
    ASSERT_NE(checker, nullptr);
    EXPECT_FALSE(checker->AddDictionary("/nonexistent/extra.dic"));
}

}  // namespace
}  // namespace Velmara
