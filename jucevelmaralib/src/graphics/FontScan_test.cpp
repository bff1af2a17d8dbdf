// JUCE's list of installed fonts (patched, docs/juce-patches.md) is made on the first look-up that
// needs it, not with the first typeface: a font file of ours, read into memory, opens no installed
// font. Each case runs in a fresh process, before which nothing has made that list, with
// JUCE_FONT_PATH on a folder of its own.

#include "jucevelmaralib/src/graphics/AFont.h"
#include "jucevelmaralib/src/graphics/ResourcePath.h"

#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>
#include <juce_graphics/juce_graphics.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace Velmara::JuceVelmaraLib {
namespace {

// Copies a font of the resource folder's "fonts/" into `folder`.
void CopyShippedFont(const std::string& name, const std::string& folder)
{
    std::string found;
    if (!ResourcePath::Find("fonts/" + name, found, false, true))
        throw std::runtime_error("no shipped font " + name);
    std::filesystem::copy_file(found + "fonts/" + name, std::filesystem::path(folder) / name);
}

// With JUCE_FONT_PATH on a new folder holding `before`: our Inter file loaded through the font
// cache, Velmara.ttf put in the folder, then `lookUp`'s answer.
bool LooksUpAfterAFontFromMemory(const char* before, const std::function<bool()>& lookUp)
{
    Testing::TempFolder folder;
    const std::string installed = folder.MakeFolder("installed");
    if (before != nullptr)
        CopyShippedFont(before, installed);
    setenv("JUCE_FONT_PATH", installed.c_str(), 1);
    if (AFont::GetInstance()->GetFont("Inter-Regular.ttf").getTypefaceName() != "Inter")
        return false;
    CopyShippedFont("Velmara.ttf", installed);
    return lookUp();
}

struct Case {
    const char* what;
    const char* before;  // a font in the folder from the start
    std::function<bool()> lookUp;
};

TEST(FontScan, AFontFromMemoryLeavesTheInstalledFontsUnscanned)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const Case cases[] = {
        {"the family list", nullptr, [] { return juce::Font::findAllTypefaceNames().contains("Velmara"); }},
        {"a family's styles", nullptr,
         [] { return !juce::Font::findAllTypefaceStyles("Velmara").isEmpty(); }},
        {"a face by its family", nullptr,
         [] {
             return juce::Font("Velmara", 12.0f, juce::Font::plain).getTypefacePtr()->getName() == "Velmara";
         }},
        {"an added folder", nullptr,
         [] {
             Testing::TempFolder added;
             CopyShippedFont("fontawesome-webfont.ttf", added.Path().string());
             juce::Typeface::scanFolderForFonts(juce::File(added.Path().string()));
             const juce::StringArray families = juce::Font::findAllTypefaceNames();
             return families.contains("Velmara") && families.contains("FontAwesome");
         }},
        {"a font installed from the start", "fontawesome-webfont.ttf",
         [] {
             const juce::StringArray families = juce::Font::findAllTypefaceNames();
             return families.contains("Velmara") && families.contains("FontAwesome");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EXIT(std::_Exit(LooksUpAfterAFontFromMemory(c.before, c.lookUp) ? 0 : 1),
                    testing::ExitedWithCode(0), "");
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
