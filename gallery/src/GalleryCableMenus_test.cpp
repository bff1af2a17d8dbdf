// The pads page's patch bay under the X server's pointer: the oscillator input's connection menu
// offers "Bypass Default Connection" while it is unconnected (its jack's bypass index) and "Remove
// Connection" once bypassed, each writing its index; the buttons above the bay grey out an item or a
// submenu of the jacks' menus.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryRealMenus.h"
#include "jucevelmaralib/src/PresetWidgets/testing/MenuTestSupport.h"

#include "jucevelmaralib/src/widgets/SmallEditors/CableJacks.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

class GalleryCableMenusTest : public GalleryPointerTest {
protected:
    GalleryCableMenusTest() : GalleryPointerTest("Pads, cables and small controls") {}

    // The jack right-clicked, the item chosen in the menu it opens.
    void ChooseOnJack(const std::string& jack, const std::string& item)
    {
        mMenus.Choose({item});
        juce::Component& component = PageComponent(jack);
        PointerTo(component, component.getLocalBounds().getCentre());
        ClickPointer(3);
        ASSERT_TRUE(mMenus.chosen) << item << ": " << PointerState();
    }
    // The lines of the menu the jack opens at a right click, dismissed.
    std::vector<std::string> MenuOfJack(const std::string& jack)
    {
        mMenus.Choose({});
        juce::Component& component = PageComponent(jack);
        PointerTo(component, component.getLocalBounds().getCentre());
        ClickPointer(3);
        return JuceVelmaraLib::Testing::MenuLines(mMenus.shown);
    }
    // The discrete index of the oscillator input's parameter (five items).
    int Oscillator() { return juce::roundToInt(Value("Cable Osc") * 4.0f); }

    GalleryRealMenus mMenus{Pointer()};
};

TEST_F(GalleryCableMenusTest, AnUnconnectedInputIsBypassedByItsMenuAndTheBypassRemovedAgain)
{
    ASSERT_EQ(dynamic_cast<JuceVelmaraLib::CableInput&>(PageComponent("Patch Bay In 1")).GetBypassIndex(), 4);
    ASSERT_EQ(Oscillator(), 0) << "unconnected";
    ChooseOnJack("Patch Bay In 1", "Bypass Default Connection");
    EXPECT_EQ(Oscillator(), 4) << "the jack's bypass index";
    ChooseOnJack("Patch Bay In 1", "Remove Connection");
    EXPECT_EQ(Oscillator(), 0) << "the manager's none index";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// Each button greys out an item or a submenu of the jacks' menus, counted across the submenus: the
// outputs' second item is the Modulators' Envelope, their second submenu Sources; the inputs' second
// item is the Filter's.
TEST_F(GalleryCableMenusTest, TheButtonsGreyOutItemsAndSubmenusOfTheJacksMenus)
{
    const struct {
        const char* button;
        const char* jack;
        const char* shown;
        const char* greyed;
    } cases[] = {
        {"Cable No Envelope", "Patch Bay In 1", "  Envelope", "  (off) Envelope"},
        {"Cable No Sources", "Patch Bay In 1", "Sources", "(off) Sources"},
        {"Cable No Filter", "Patch Bay Out 2", "  Cable Filter", "  (off) Cable Filter"},
        {"Cable No Inputs", "Patch Bay Out 2", "Inputs", "(off) Inputs"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(MenuOfJack(c.jack), ::testing::Contains(c.shown)) << c.button;
        ASSERT_TRUE(PointerClick(PageComponent(c.button))) << PointerState();
        const std::vector<std::string> lines = MenuOfJack(c.jack);
        EXPECT_THAT(lines, ::testing::Contains(c.greyed)) << c.button;
        EXPECT_THAT(lines, ::testing::Not(::testing::Contains(c.shown))) << c.button;
    }
    EXPECT_THAT(MenuOfJack("Patch Bay In 1"), ::testing::Contains("  LFO")) << "the other items stay";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
