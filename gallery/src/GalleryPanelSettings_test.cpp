// The panel settings page under the X server's pointer: tabs that close their page, tabs that start
// on their first page with a button that shows them all, stacked cards and tabs brought to the
// front (read on the screen), tabs that stop following their parameter once loaded until
// "Refresh", sliding tabs that take the shorter way round (on the widget clock), and a tip glued
// above a bar at the bar's width that "Reposition" glues again after it grew.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "jucevelmaralib/src/graphics/testing/ImagePixels.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

class GalleryPanelSettingsTest : public GalleryPointerTest {
protected:
    GalleryPanelSettingsTest() : GalleryPointerTest("Panel settings") {}

    // Which of the group's pages "<group> Page 1".. show, as "1", "23", ...
    std::string ShownPages(const std::string& group, int pages = 3)
    {
        std::string shown;
        for (int page = 1; page <= pages; ++page)
            if (PageComponent(group + " Page " + std::to_string(page)).isVisible())
                shown += std::to_string(page);
        return shown;
    }
    void ClickOn(const std::string& title)
    {
        ASSERT_TRUE(PointerClick(PageComponent(title))) << title << ": " << PointerState();
    }
    // Whether the screen shows that colour at the component's point, within the wait of RunUntil.
    bool ShowsColourAt(const std::string& title, juce::Point<int> at, juce::Colour colour)
    {
        return RunUntil([&] {
            const juce::Image picture = ScreenPicture(PageComponent(title));
            return JuceVelmaraLib::Testing::ImagePixels(picture).At(at.x, at.y) == colour;
        });
    }
};

TEST_F(GalleryPanelSettingsTest, AClosingTabHidesItsPageAndShowsTheOthers)
{
    EXPECT_EQ(ShownPages("Close"), "23") << "the first tab's page is closed";
    const struct {
        const char* tab;
        const char* shown;
    } steps[] = {{"Close Tab 2", "13"}, {"Close Tab 3", "12"}, {"Close Tab 1", "23"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.tab);
        ClickOn(step.tab);
        EXPECT_EQ(ShownPages("Close"), step.shown);
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryPanelSettingsTest, TabsLeftOnTheirFirstPageShowEveryPageOnShowAll)
{
    EXPECT_EQ(ShownPages("All"), "1") << "the default page 2 is not chosen at the start";
    EXPECT_TRUE(dynamic_cast<JuceVelmaraLib::ButtonBase&>(PageComponent("All Tab 1")).GetToggleState());
    ClickOn("All Show");
    EXPECT_EQ(ShownPages("All"), "123");
    ClickOn("All Tab 3");
    EXPECT_EQ(ShownPages("All"), "3");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The cards lie over each other and every one stays shown; the chosen card and its tab come to the
// front, so the corner all three cards share, and the part of the tab the next one covered, take
// their colour.
TEST_F(GalleryPanelSettingsTest, ATabBringsItsCardAndItselfToTheFront)
{
    const juce::Point<int> sharedCorner(85, 95);    // in card 1, under cards 2 and 3
    const juce::Point<int> overlappedPart(84, 12);  // of a tab, under the next tab
    const struct {
        const char* tab;
        juce::Colour card;
    } steps[] = {
        {"Front Tab 2", PageColour("COLOR_BUTTON")},
        {"Front Tab 3", PageColour("COLOR_ACCENT")},
        {"Front Tab 1", PageColour("COLOR_PANEL_ALT")},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.tab);
        ClickOn(step.tab);
        EXPECT_EQ(ShownPages("Front"), "123");
        EXPECT_TRUE(ShowsColourAt("Front Page 1", sharedCorner, step.card));
        if (std::string(step.tab) != "Front Tab 3") {
            EXPECT_TRUE(ShowsColourAt(step.tab, overlappedPart, PageColour("COLOR_ACCENT")))
                << "the tab, on, over its neighbour";
        }
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryPanelSettingsTest, TheLoadedTabsLeaveTheirPageToTabsAndRefresh)
{
    ASSERT_EQ(ShownPages("Kept"), "1");
    ClickOn("Kept Third");
    EXPECT_FLOAT_EQ(Value("Kept Page"), 1.0f);
    EXPECT_EQ(ShownPages("Kept"), "1") << "the parameter no longer moves the page";
    ClickOn("Kept Refresh");
    EXPECT_EQ(ShownPages("Kept"), "3") << "RefreshParameter reads it again";
    ClickOn("Kept Tab 2");
    EXPECT_EQ(ShownPages("Kept"), "2") << "a tab still chooses its page";
    EXPECT_FLOAT_EQ(Value("Kept Page"), 0.5f);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// Half-way through a slide the page that leaves lies left of the frame going forward and right of
// it going backward; the ring of four pages goes the shorter way, forward on equal distances.
TEST_F(GalleryPanelSettingsTest, TheSlidingTabsTakeTheShorterWayRound)
{
    const struct {
        const char* tab;
        int leaving;
        int coming;
        bool backward;
    } slides[] = {
        {"Ring Tab 4", 1, 4, true},
        {"Ring Tab 1", 4, 1, false},
        {"Ring Tab 3", 1, 3, false},
    };
    for (const auto& slide : slides) {
        SCOPED_TRACE(slide.tab);
        juce::Component& leaving = PageComponent("Ring Page " + std::to_string(slide.leaving));
        juce::Component& coming = PageComponent("Ring Page " + std::to_string(slide.coming));
        ClickOn(slide.tab);
        mClock.Advance(150);
        if (slide.backward) {
            EXPECT_GT(leaving.getX(), 0);
            EXPECT_LT(coming.getX(), 0);
        } else {
            EXPECT_LT(leaving.getX(), 0);
            EXPECT_GT(coming.getX(), 0);
        }
        mClock.Advance(250);
        EXPECT_EQ(coming.getPosition(), juce::Point<int>(0, 0));
        EXPECT_EQ(ShownPages("Ring", 4), std::to_string(slide.coming));
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryPanelSettingsTest, TheTipTakesTheBarsWidthAndRepositionGluesItAgain)
{
    const juce::Component& tip = PageComponent("Glue Tip");
    const juce::Component& bar = PageComponent("Glue Bar");
    const auto glued = [&] { return tip.getBottom() == bar.getY() && tip.getX() == bar.getX(); };
    EXPECT_TRUE(glued());
    EXPECT_EQ(tip.getWidth(), 200) << "the bar's width, not its own 100";
    for (const auto& [button, width] : {std::pair{"Glue Wide", 360}, std::pair{"Glue Narrow", 120}}) {
        ClickOn(button);
        EXPECT_EQ(tip.getWidth(), width) << button;
        EXPECT_TRUE(glued()) << button;
    }
    ClickOn("Glue Tall");
    ASSERT_EQ(tip.getHeight(), 48);
    EXPECT_EQ(tip.getBottom(), bar.getY() + 24) << "the tip grew down over the bar";
    ClickOn("Glue Again");
    EXPECT_TRUE(glued());
    EXPECT_EQ(tip.getHeight(), 48);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
