// The pads page's patch bay under the X server's pointer: the oscillator input's connection menu
// offers "Bypass Default Connection" while it is unconnected (its jack's bypass index) and "Remove
// Connection" once bypassed, each writing its index.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryRealMenus.h"

#include "jucevelmaralib/src/widgets/SmallEditors/CableJacks.h"

#include <juce_gui_basics/juce_gui_basics.h>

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

}  // namespace
}  // namespace Velmara::Gallery::Testing
