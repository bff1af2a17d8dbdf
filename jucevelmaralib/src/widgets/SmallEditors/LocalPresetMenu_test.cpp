/*
 * Checks the menu functions on plain lists, without a browser, files or components. The menus are
 * compared entry by entry, or looked up by text, against ids worked out from the combined index,
 * where user presets follow the factory ones.
 */
#include "jucevelmaralib/src/widgets/SmallEditors/LocalPresetMenu.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Velmara::JuceVelmaraLib {
namespace {

using MenuKind = PresetMenuEntry::Kind;

// Index 3 is the second user preset, as two factory presets come before it, so the plain "Mine"
// with id 4 is current and not the one under "Pads". Fields left out of an expected entry take
// their defaults and are compared too.
TEST(LocalPresetMenu, FoldersBecomeHeadersPerListAndOnlyUserPresetsCanBeDeleted)
{
    PresetMenuOptions options;
    options.header = "Presets";
    options.showSave = true;
    options.currentIndex = 3;
    const auto menu = BuildPresetMenu({"Default", "Pads/Warm"}, {"Pads/Mine", "Mine", "Global"}, options);
    const std::vector<PresetMenuEntry> expected{
        {MenuKind::kHeader, 0, "Presets"},
        {MenuKind::kPreset, 1, "Default"},
        {MenuKind::kHeader, 0, "Pads"},
        {MenuKind::kPreset, 2, "Warm"},
        {MenuKind::kSeparator},
        {MenuKind::kHeader, 0, "Pads"},
        {MenuKind::kPreset, 3, "Mine", true},
        {MenuKind::kPreset, 4, "Mine", true, true},
        {MenuKind::kPreset, 5, "Global", true},
        {MenuKind::kSeparator},
        {MenuKind::kCommand, 6, "Save", false, false, true},
        {MenuKind::kCommand, 7, "Save As"},
    };
    EXPECT_EQ(menu, expected);
}

// Index 2 is the first user preset behind A and B. Three presets put Save at 4, Save As at 5 and
// the custom item at 6.
TEST(LocalPresetMenu, SaveIsGreyedOnAFactoryPresetAndGlobalKeepsItsMarkWithoutUseGlobal)
{
    struct Case {
        const char* what;
        int current;
        bool useGlobal;
        bool saveEnabled;
        bool globalDeletable;
    };
    for (const Case& c : {Case{"factory current", 0, false, false, true},
                          Case{"none", -1, true, false, false}, Case{"user current", 2, true, true, false}}) {
        PresetMenuOptions options;
        options.showSave = true;
        options.useGlobal = c.useGlobal;
        options.currentIndex = c.current;
        options.customItem = "More";
        const auto menu = BuildPresetMenu({"A", "B"}, {"Global"}, options);
        // Returns the first entry with that text, which must exist because the iterator is
        // dereferenced unchecked.
        const auto entry = [&](const std::string& text) {
            return *std::find_if(menu.begin(), menu.end(), [&](const auto& e) { return e.text == text; });
        };
        EXPECT_EQ(entry("Save").enabled, c.saveEnabled) << c.what;
        EXPECT_EQ(entry("Global").deletable, c.globalDeletable) << c.what;
        EXPECT_EQ(entry("More").id, 6) << "after Save and Save As";
    }
}

TEST(LocalPresetMenu, StepsWrapAndStartFromNoSelection)
{
    EXPECT_EQ(NextPresetIndex(-1, 5), 0);
    EXPECT_EQ(PreviousPresetIndex(-1, 5), 3);
    EXPECT_EQ(NextPresetIndex(4, 5), 0);
    EXPECT_EQ(PreviousPresetIndex(0, 5), 4);
}

// "B" is in both lists and the factory one wins. "C" is second in the user list: 2 + 1 = 3.
TEST(LocalPresetMenu, ANameIsFoundInTheFactoryListFirst)
{
    EXPECT_EQ(PresetIndexOf("B", {"A", "B"}, {"B"}), 1);
    EXPECT_EQ(PresetIndexOf("C", {"A", "B"}, {"B", "C"}), 3);
    EXPECT_EQ(PresetIndexOf("Z", {"A"}, {"B"}), -1);
}

// Black moves to 0x2a per channel with its alpha 0x80 kept; white has no distance left to move.
TEST(LocalPresetMenu, TheCurrentItemIsLighterThanTheHover)
{
    EXPECT_EQ(CurrentItemColour(0x80000000u), 0x802a2a2au);
    EXPECT_EQ(CurrentItemColour(0xffffffffu), 0xffffffffu);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
