/*
 * Checks the toolbar rules with a made-up text width, known hash values and a temporary folder
 * tree. The fixed character widths make each cut of a name something that can be worked out by
 * hand.
 */
#include "jucevelmaralib/src/PresetWidgets/PresetToolbarRules.h"

#include "basictools/testing/TestEnvironment.h"
#include "jucevelmaralib/src/Preset/PresetData.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib::PresetToolbarRules {
namespace {

// Dots 2 pixels wide, every other character 10.
int NarrowDots(const std::string& text)
{
    int width = 0;
    for (const char c : text)
        width += c == '.' ? 2 : 10;
    return width;
}

TEST(PresetToolbarRules, ANameThatDoesNotFitIsCutToTheLongestPrefixThatDoes)
{
    struct Case {
        const char* what;
        std::string name, marker;
        int available;
        std::string shown;
    };
    // "Electric..." takes 8 * 10 + 3 * 2 = 86 pixels, and one more character would need 96 of the
    // 95. With the marker that limit comes one letter sooner. "Organ" needs 50 of 49; "Orga..."
    // would take 46 but is never tried. "...*" is 16 wide, so it fits in 19 and is still returned
    // for 10.
    const Case cases[] = {
        {"fits", "Bass", "", 40, "Bass"},
        {"only the name is measured against the width", "Bass", "*", 40, "Bass*"},
        {"longest prefix that fits", "Electric Piano Dreams", "", 95, "Electric..."},
        {"the marker counts in a cut name", "Electric Piano Dreams", "*", 95, "Electri...*"},
        {"the longest prefix tried is two characters shorter", "Organ", "", 49, "Org..."},
        {"two characters, nothing longer fits", "Ab", "*", 19, "...*"},
        {"nothing fits: the shortest candidate", "Ab", "*", 10, "...*"},
        {"one character is shown unchanged without the marker", "A", "*", 5, "A"},
        {"empty", "", "*", 100, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitPresetName(c.name, c.marker, c.available, NarrowDots), c.shown) << c.what;
}

TEST(PresetToolbarRules, TheHashIsFnv1a)
{
    // With no bytes the loop does not run and the starting value comes back.
    EXPECT_EQ(Fnv1a32(""), 2166136261u);
    EXPECT_EQ(Fnv1a32("a"), 0xe40c292cu);
    EXPECT_EQ(Fnv1a32("foobar"), 0xbf9cf968u);
}

TEST(PresetToolbarRules, APresetKeepsItsPictureFolderWhateverElseIsCounted)
{
    std::unordered_map<std::string, unsigned> counts{{"Bass", 3}, {"Keys", 0}};
    const std::string folder = BackgroundFolder("Bass", "Deep Sub", counts);
    // The expected folder is computed from the hash rather than written out, so this checks the
    // range 1 to 3 and the format; the hash has its own test.
    EXPECT_EQ(folder, "Bass\\" + std::to_string(Fnv1a32("Deep Sub") % 3 + 1) + "\\");
    // Another type's count must not matter. Only a change to the count of "Bass" itself could move
    // the preset to a different folder.
    counts["Pad"] = 7;
    EXPECT_EQ(BackgroundFolder("Bass", "Deep Sub", counts), folder);
    EXPECT_EQ(BackgroundFolder("Keys", "Deep Sub", counts), "") << "no numbered folder";
    EXPECT_EQ(BackgroundFolder("Lead", "Deep Sub", counts), "") << "type not counted";
}

TEST(PresetToolbarRules, TypeFoldersCountTheirFoldersOnlyAndKeepEarlierCounts)
{
    Velmara::Testing::TempFolder root;
    // "Pad" has no folders inside and must still be listed, with 0. "Lead" has one on disk, but
    // its earlier count of 9 has to survive.
    for (const char* folder : {"Bass/1", "Bass/2", "Bass/3", "Keys/1", "Pad", "Lead/1"})
        std::filesystem::create_directories(root.Path() / folder);
    // Loose files at both levels: one inside a type folder, one beside the type folders. Neither
    // may be counted.
    root.WriteFile("Bass/readme.txt", "not a folder");
    root.WriteFile("loose.png", "");
    std::unordered_map<std::string, unsigned> counts{{"Lead", 9}};
    CountTypeFolders(root.Path(), counts);
    EXPECT_EQ(counts,
              (std::unordered_map<std::string, unsigned>{{"Bass", 3}, {"Keys", 1}, {"Pad", 0}, {"Lead", 9}}));

    std::unordered_map<std::string, unsigned> none;
    CountTypeFolders(root.Path() / "missing", none);
    EXPECT_TRUE(none.empty());
}

TEST(PresetToolbarRules, APartToolbarShowsItsPartWhenThePresetHasIt)
{
    PresetData preset;
    preset.id.name = "Whole";
    // Two part records make 2 the highest valid part index, which reads parts[1].
    preset.parts.resize(2);
    preset.parts[0].name = "First";
    preset.parts[1].name = "Second";
    EXPECT_EQ(DisplayedPreset(preset, 0).name, "Whole");
    EXPECT_EQ(DisplayedPreset(preset, 2).name, "Second");
    EXPECT_EQ(DisplayedPreset(preset, 3).name, "Whole") << "fewer part records";
    // With one record left, index 2 is just past the end and falls back to the whole preset.
    preset.parts.resize(1);
    EXPECT_EQ(DisplayedPreset(preset, 2).name, "Whole");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::PresetToolbarRules
