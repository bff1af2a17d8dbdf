// The preset browser page's types grid under the X server's pointer, over the gallery's fixture
// library: a subtype picked narrows the result list to the presets of that subtype, a type picked
// beside it keeps the type's own subtypes, and a type without it keeps all its presets; each type's
// subtypes show inside its cell.
#include "gallery/src/testing/GalleryPresetTypesTest.h"

#include "jucevelmaralib/src/PresetWidgets/EditableButton.h"
#include "jucevelmaralib/src/PresetWidgets/SmartFilledTypes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using Names = std::vector<std::string>;
using GalleryPresetSubtypesTest = GalleryPresetTypesTest;

TEST_F(GalleryPresetSubtypesTest, ASubtypePickedInTheTypesGridNarrowsTheListedPresets)
{
    ASSERT_EQ(Listed().size(), 16u);
    EXPECT_EQ(Text("Result Count"), "16 presets");
    ASSERT_NO_FATAL_FAILURE(OpenTypes());

    struct Step {
        const char* what;
        std::function<void()> click;
        Names listed;
    };
    const std::vector<Step> steps = {
        {"Dark, of every type",
         [this] { ClickSubtype("Pad", "Dark"); },
         {"Acid Line", "Dusty Organ", "Reese Growl", "Slow Horizon"}},
        {"Dark again: no filter", [this] { ClickSubtype("Pad", "Dark"); }, {}},
        {"Airy", [this] { ClickSubtype("Lead", "Airy"); }, {"Frozen Lake", "Glass Choir", "Whistle Sine"}},
        {"the type Pad: its Airy presets", [this] { ClickType("Pad"); }, {"Frozen Lake", "Glass Choir"}},
        {"the type Keys, which has no Airy: all its presets",
         [this] { ClickType("Keys"); },
         {"Bell Keys", "Dusty Organ", "Electric Piano", "Frozen Lake", "Glass Choir"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.click();
        const std::size_t count = step.listed.empty() ? 16 : step.listed.size();
        EXPECT_TRUE(RunUntil([&] { return Listed().size() == count; })) << Listed().size();
        if (!step.listed.empty()) {
            EXPECT_EQ(Listed(), step.listed);
        }
        EXPECT_EQ(Text("Result Count"), std::to_string(count) + " presets");
    }
    // The three filters' chips show whole in their row, above the button that clears them.
    auto& chips = dynamic_cast<JuceVelmaraLib::SimpleFilledComponent&>(PageComponent("Active Filters"));
    EXPECT_EQ(ShownItems(chips), (Names{"Pad", "Keys", "Airy"}));
    juce::Component& clear = PageComponent("Clear Filters");
    for (const std::string& chip : ShownItems(chips)) {
        juce::Component& item = GridItem(chips, chip);
        EXPECT_TRUE(chips.getLocalBounds().contains(chips.getLocalArea(&item, item.getLocalBounds())))
            << chip;
        EXPECT_LE(clear.getLocalArea(&item, item.getLocalBounds()).getBottom(), 0) << chip;
    }
    SaveWhenAsked("PresetBrowserSubtypes");
    EXPECT_EQ(Errors(), Names{});
}

TEST_F(GalleryPresetSubtypesTest, EachTypesSubtypesShowWholeInsideItsCell)
{
    ASSERT_NO_FATAL_FAILURE(OpenTypes());
    JuceVelmaraLib::SmartFilledTypes& types = Types();
    const juce::Image shown = ScreenPicture(types);
    ASSERT_TRUE(shown.isValid());
    const int count = types.GetItemCount();
    ASSERT_EQ(count, 4);
    for (int i = 0; i < count; ++i) {
        const JuceVelmaraLib::EditableButton& type = types.GetItem(i);
        SCOPED_TRACE(type.GetText());
        JuceVelmaraLib::SmartFilledComponent* subtypes = types.GetSubtypeGrid(type.GetText());
        ASSERT_NE(subtypes, nullptr);
        for (int s = 0; s < subtypes->GetItemCount(); ++s) {
            const juce::Component& subtype = subtypes->GetItem(s);
            EXPECT_TRUE(type.getBounds().contains(types.getLocalArea(&subtype, subtype.getLocalBounds())))
                << subtype.getName();
        }
        // The band below the cell, to the next cell or the grid's bottom, shows nothing but the
        // background: no subtype there and none cut off.
        const int bandEnd = i + 1 < count ? types.GetItem(i + 1).getY() : types.getHeight();
        ASSERT_LT(type.getBottom(), bandEnd);
        for (int y = type.getBottom(); y < bandEnd; ++y)
            for (int x = 0; x < shown.getWidth(); ++x)
                ASSERT_EQ(shown.getPixelAt(x, y), shown.getPixelAt(0, y)) << "at " << x << ", " << y;
    }
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
