// The hover tabs of the panels and positions page under the X server's pointer: entering a tab opens
// its page, "Previous" goes back to the page open before, "First" to the first page, and "Hide tab 3"
// and "Show tab 3" hide and show the third tab with its page without changing the open one.
#include "gallery/src/testing/GalleryPointerTest.h"

#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

class GalleryHoverTabsTest : public GalleryPointerTest {
protected:
    GalleryHoverTabsTest() : GalleryPointerTest("Panels and positions") {}
    // Which of the three pages show, as "1", "12", ...
    std::string ShownPages()
    {
        std::string shown;
        for (const char page : std::string("123"))
            if (PageComponent(std::string("Hover Page ") + page).isVisible())
                shown += page;
        return shown;
    }
    bool TabOn(int tab)
    {
        return dynamic_cast<JuceVelmaraLib::ButtonBase&>(PageComponent("Hover Tab " + std::to_string(tab)))
            .GetToggleState();
    }
    void ClickButton(const std::string& title)
    {
        juce::Component& button = PageComponent(title);
        PointerTo(button, button.getLocalBounds().getCentre());
        ClickPointer();
    }
};

TEST_F(GalleryHoverTabsTest, EnteringATabOpensItsPageAndTheButtonsGoBackHideAndShow)
{
    ASSERT_EQ(ShownPages(), "1");
    juce::Component& second = PageComponent("Hover Tab 2");
    PointerTo(second, second.getLocalBounds().getCentre());
    EXPECT_TRUE(RunUntil([&] { return ShownPages() == "2"; })) << ShownPages();
    EXPECT_TRUE(TabOn(2));
    EXPECT_FALSE(TabOn(1));
    juce::Component& third = PageComponent("Hover Tab 3");
    PointerTo(third, third.getLocalBounds().getCentre());
    EXPECT_TRUE(RunUntil([&] { return ShownPages() == "3"; })) << ShownPages();

    ClickButton("Hover Previous");
    EXPECT_EQ(ShownPages(), "2") << "the page open before";
    EXPECT_TRUE(TabOn(2));
    ClickButton("Hover Previous");
    EXPECT_EQ(ShownPages(), "2") << "a second Previous does nothing";
    ClickButton("Hover First");
    EXPECT_EQ(ShownPages(), "1");

    ClickButton("Hover Hide 3");
    EXPECT_FALSE(third.isVisible());
    EXPECT_EQ(ShownPages(), "1");
    ClickButton("Hover Show 3");
    EXPECT_TRUE(third.isVisible());
    EXPECT_EQ(ShownPages(), "13") << "the tab and its page show, the open page stays";
    EXPECT_TRUE(TabOn(1));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
