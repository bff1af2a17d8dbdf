/*
 * Checks how AFont finds, caches and names fonts, and how CaseChecker verifies the spelling of a
 * path. FontCacheTest starts each test with a new singleton, so a font cached by one test can't
 * hide a load in the next. Glyph tests compare outlines, because a character the font lacks may
 * still draw something. Caching tests count log lines, which are written only when a request gets
 * past the cache.
 */
#include "jucevelmaralib/src/graphics/AFont.h"

#include "basictools/system/Resources.h"
#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"
#include "declarativecore/testing/XmlTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Test::ErrorOf;

// Every glyph the screens draw from the icon font.
constexpr juce::juce_wchar kIconCodePoints[] = {
    0xE900, 0xE905, 0xE908, 0xE90E, 0xE90F, 0xE913, 0xE97D, 0xE999, 0xE9F1, 0xE9F2, 0xE9FE, 0xEA0A,
    0xEA0D, 0xEA12, 0xEA16, 0xEA1A, 0xEA1B, 0xEA1C, 0xEA31, 0xEA46, 0xEA48, 0xEA4A, 0xEA82, 0xEAAC,
    0xEAAD, 0xEB2B, 0xEB4F, 0xF044, 0xF071, 0xF077, 0xF078, 0xF0AC, 0xF0D7, 0xF0D8};

// Destroys the singleton on both sides of a test: before, because earlier code may have created
// it, and after, so that nothing loaded here is left behind.
class FontCacheTest : public ::testing::Test {
protected:
    FontCacheTest()
    {
        AFont::DestroyInstance();
        fonts = AFont::GetInstance();
    }
    ~FontCacheTest() override { AFont::DestroyInstance(); }

    AFont* fonts = nullptr;
};

// Lays the character out at the origin, so two characters of the same shape give equal paths when
// the font and height are the same.
juce::Path Outline(const juce::Font& font, juce::juce_wchar character)
{
    juce::GlyphArrangement glyphs;
    glyphs.addLineOfText(font, juce::String::charToString(character), 0, 0);
    juce::Path outline;
    glyphs.createPath(outline);
    return outline;
}

TEST_F(FontCacheTest, TheIconFontHoldsEveryGlyphTheScreensDraw)
{
    const juce::Font icons = fonts->GetFont("Velmara.ttf").withHeight(40.0f);
    EXPECT_EQ(icons.getTypefaceName(), "Velmara");
    const juce::Path missing = Outline(icons, 0xE901);  // the font's "missing glyph" box
    // Confirms the reference: two code points without a glyph must give the same outline.
    // Otherwise 0xE901 could be a real glyph and the comparisons in the loop would prove nothing,
    // hence the ASSERT.
    ASSERT_EQ(Outline(icons, 0xE902), missing);
    for (const juce::juce_wchar code : kIconCodePoints) {
        const juce::Path glyph = Outline(icons, code);
        // Both checks are needed, as a missing character might draw nothing or draw the box.
        EXPECT_FALSE(glyph.isEmpty()) << std::hex << static_cast<int>(code);
        EXPECT_NE(glyph, missing) << std::hex << static_cast<int>(code);
    }
}

TEST_F(FontCacheTest, TheShippedTextFontsLoad)
{
    EXPECT_EQ(fonts->GetFont("Inter-Regular.ttf").getTypefaceName(), "Inter");
    EXPECT_EQ(fonts->GetFont("fontawesome-webfont.ttf").getTypefaceName(), "FontAwesome");
}

TEST_F(FontCacheTest, AFileIsReadOnceAndItsFirstNameIsTheAlias)
{
    Testing::LogCapture log({"gui"});
    const juce::Font first = fonts->GetFont("Velmara.ttf");
    const juce::Font again = fonts->GetFont("Velmara.ttf");
    // Two requests and one line mean that the second was answered from the cache; the shared
    // typeface pointer confirms it.
    EXPECT_EQ(log.LinesWith("Font Velmara.ttf not available on the system").size(), 1u);
    EXPECT_EQ(first.getTypefacePtr(), again.getTypefacePtr());
    EXPECT_EQ(fonts->GetFontAlias(first), "Velmara.ttf");
}

TEST_F(FontCacheTest, SystemNamesAreNotLookedUpInTheFontsFolder)
{
    const juce::Font sans = fonts->GetFont("<Sans-Serif>");
    EXPECT_EQ(sans.getTypefaceName(), "<Sans-Serif>");
    EXPECT_EQ(fonts->GetFontAlias(sans), "<Sans-Serif>");
}

TEST_F(FontCacheTest, AMissingFontFileIsAnErrorAndNothingIsCached)
{
    Testing::LogCapture log({"gui"});
    EXPECT_EQ(ErrorOf([&] { fonts->GetFont("NoSuchFont.ttf"); }),
              "Font NoSuchFont.ttf not existing on folder fonts/");
    EXPECT_EQ(ErrorOf([&] { fonts->GetFont("NoSuchFont.ttf"); }),
              "Font NoSuchFont.ttf not existing on folder fonts/");
    // Two lines show that the failed request left no entry behind and the second one searched
    // again.
    EXPECT_EQ(log.LinesWith("Font NoSuchFont.ttf not available on the system").size(), 2u);
}

TEST(CaseCheck, APathSpelledInAnotherCaseIsRefusedWithTheNameOnDisk)
{
    Testing::TempFolder folder;
    folder.WriteFile("Fonts/Icon.ttf", "x");
    struct Checker : CaseChecker {
        using CaseChecker::CheckPath;
    } checker;
    // The path is misspelled and the file absent, yet a disabled checker accepts it.
    EXPECT_NO_THROW(checker.Check(folder / "fonts/missing.ttf"));  // off by default
    checker.SetEnabled(true);
    const std::string wrong = folder / "fonts/Icon.ttf";
    EXPECT_EQ(ErrorOf([&] { checker.Check(wrong); }),
              "Path " + folder / "fonts" + " doesn't have the right case: expected Fonts");
    // The folder is spelled correctly here, so the absent file gets its own message.
    EXPECT_EQ(ErrorOf([&] { checker.Check(folder / "Fonts/none.ttf"); }),
              "Internal error: path doesn't exist: " + folder / "Fonts/none.ttf");
    const std::string right = folder / "Fonts/Icon.ttf";
    checker.Check(right);
    // With the folder gone, a new walk over the path would fail, so the next check can only pass
    // from the remembered result.
    std::filesystem::remove_all(folder / "Fonts");
    EXPECT_NO_THROW(checker.Check(right));  // verified once, not walked again
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
