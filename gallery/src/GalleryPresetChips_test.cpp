// The preset browser page's active-filter chips under the X server's pointer, over the gallery's
// fixture library: filters picked in the types grid show as chips, every one whole on the display
// above the button that clears them (those past the strip's rows reached by the wheel), and a click
// on a chip's cross removes its filter.
#include "gallery/src/testing/GalleryPresetTypesTest.h"

#include "jucevelmaralib/src/PresetDatabase/ActiveFilterList.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetWidgets/ActiveFiltersComponent.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using Names = std::vector<std::string>;

class GalleryPresetChipsTest : public GalleryPresetTypesTest {
protected:
    JuceVelmaraLib::ActiveFiltersComponent& Chips()
    {
        return dynamic_cast<JuceVelmaraLib::ActiveFiltersComponent&>(PageComponent("Active Filters"));
    }
    // The filter values of the browser's active filter list.
    Names ActiveFilters()
    {
        Names values;
        for (const auto& entry : mView->GetPresetLibrary().GetBrowser().GetActiveFilters().Entries())
            values.push_back(entry.value);
        return values;
    }
    // The pointer's clicks in the opened types grid, then the chips of their filters.
    void PickFilters(const std::vector<std::function<void()>>& clicks, std::size_t chips)
    {
        ASSERT_NO_FATAL_FAILURE(OpenTypes());
        for (const auto& click : clicks)
            ASSERT_NO_FATAL_FAILURE(click());
        ASSERT_TRUE(RunUntil([&] { return ShownItems(Chips()).size() == chips; }))
            << ShownItems(Chips()).size();
        EXPECT_EQ(ShownItems(Chips()), ActiveFilters());
    }
    // The screen area in which the chips show: the view they scroll in, else their own.
    juce::Rectangle<int> StripOnScreen()
    {
        const juce::Viewport* view = Chips().findParentComponentOfClass<juce::Viewport>();
        return view != nullptr ? view->getScreenBounds() : Chips().getScreenBounds();
    }
    // Where the display shows the chip: whole in the strip, above the button that clears them,
    // nothing over it.
    ::testing::AssertionResult ShowsInTheStrip(juce::Component& chip)
    {
        const juce::Rectangle<int> onScreen = chip.getScreenBounds();
        const juce::Rectangle<int> strip = StripOnScreen();
        const int clearTop = PageComponent("Clear Filters").getScreenY();
        if (!strip.contains(onScreen) || onScreen.getBottom() > clearTop)
            return ::testing::AssertionFailure()
                   << chip.getName() << " at " << onScreen.toString() << ", the strip at " << strip.toString()
                   << ", the button from y " << clearTop;
        return ShowsUncoveredOnScreen(chip);
    }
    // A click of the pointer on the chip's cross; the chip's filter leaves the active filters.
    void ClickCross(const std::string& name)
    {
        JuceVelmaraLib::Button* cross = GridItem(Chips(), name).GetDeleteButton();
        ASSERT_NE(cross, nullptr) << name;
        ASSERT_TRUE(cross->isShowing()) << name;
        PointerTo(*cross, cross->getLocalBounds().getCentre());
        ClickPointer();
        EXPECT_TRUE(RunUntil([&] {
            const Names active = ActiveFilters();
            return std::find(active.begin(), active.end(), name) == active.end();
        })) << name;
        EXPECT_THAT(ShownItems(Chips()), ::testing::Not(::testing::Contains(name)));
    }
    // Away from the chips, which would show their hover look.
    void PointerAway() { PointerTo(PageComponent("Result Count"), {1, 1}); }
};

TEST_F(GalleryPresetChipsTest, SixChipsShowWholeAboveTheClearButtonAndEachCrossRemovesItsFilter)
{
    ASSERT_NO_FATAL_FAILURE(
        PickFilters({[this] { ClickSubtype("Pad", "Dark"); }, [this] { ClickType("Bass"); },
                     [this] { ClickType("Keys"); }, [this] { ClickType("Lead"); },
                     [this] { ClickSubtype("Lead", "Airy"); }, [this] { ClickType("Pad"); }},
                    6));
    PointerAway();
    for (const std::string& name : ShownItems(Chips()))
        EXPECT_TRUE(ShowsInTheStrip(GridItem(Chips(), name)));

    Names left = ShownItems(Chips());
    while (!left.empty()) {
        SCOPED_TRACE(left.front());
        ASSERT_NO_FATAL_FAILURE(ClickCross(left.front()));
        left.erase(left.begin());
        EXPECT_EQ(ShownItems(Chips()), left);
        EXPECT_EQ(ActiveFilters(), left);
    }
    EXPECT_EQ(Listed().size(), 16u) << "no filter left";
    EXPECT_EQ(Errors(), Names{});
}

TEST_F(GalleryPresetChipsTest, TheWheelBringsTheChipsPastTheStripsRowsIntoView)
{
    std::vector<std::function<void()>> clicks;
    for (const char* type : {"Bass", "Keys", "Lead", "Pad"})
        clicks.push_back([this, type] { ClickType(type); });
    for (const char* subtype : {"Dark", "Plucked Bass", "Sub Bass"})
        clicks.push_back([this, subtype] { ClickSubtype("Bass", subtype); });
    clicks.push_back([this] { ClickSubtype("Lead", "Airy"); });
    ASSERT_NO_FATAL_FAILURE(PickFilters(clicks, 8));
    JuceVelmaraLib::EditableButton& last = GridItem(Chips(), ShownItems(Chips()).back());
    ASSERT_FALSE(StripOnScreen().contains(last.getScreenBounds())) << "more rows than the strip shows";

    PointerTo(Chips(), {Chips().getWidth() - 2, 2});
    for (int notch = 0; notch < 10 && !StripOnScreen().contains(last.getScreenBounds()); ++notch) {
        const int before = last.getScreenY();
        TurnWheel(5);
        EXPECT_TRUE(RunUntil([&] { return last.getScreenY() != before; })) << "notch " << notch;
    }
    PointerAway();
    EXPECT_TRUE(ShowsInTheStrip(last));
    ASSERT_NO_FATAL_FAILURE(ClickCross(last.GetText()));
    EXPECT_EQ(ShownItems(Chips()).size(), 7u);
    EXPECT_EQ(Errors(), Names{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
