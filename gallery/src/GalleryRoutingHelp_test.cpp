// The Tutorials page's routing help follows the host picked in the page's "Host" box, with the X
// server's pointer: the list's "Routing Help" group offers the host's own help ("Ableton Live",
// "Cakewalk") or "Unknown Host" for a host that has none, "Routing help" starts that help from its
// first step (the runner's "TutoHelpLaunched" shows beside it) and "Close help" ends it.
#include "gallery/src/testing/GalleryModalMenus.h"
#include "gallery/src/testing/GalleryTutorialsTest.h"

namespace Velmara::Gallery::Testing {
namespace {

struct HostCase {
    const char* item;  // of the page's host parameter
    const char* help;  // the help tutorial it chooses
};

const HostCase kHosts[] = {
    {"Cakewalk", "Cakewalk"},
    {"Steinberg Cubase 13", "Unknown Host"},
    {"Another host", "Unknown Host"},
    {"Ableton Live 11", "Ableton Live"},
};

class GalleryRoutingHelpTest : public GalleryTutorialsTest {
protected:
    // The host's box clicked, the item chosen in its list.
    void ChooseHost(const std::string& item)
    {
        GalleryModalMenus menus(pointer,
                                mView->getScreenBounds().getBottomLeft() + juce::Point<int>(20, -20));
        menus.Choose(item);
        ASSERT_TRUE(menus.OpenWith(PageComponent("Tour Host Combo"))) << pointer.State();
        ASSERT_TRUE(menus.chosen) << pointer.State();
        JuceVelmaraLib::DeclarativeUI::Testing::DeliverPostedCalls();
    }
};

TEST_F(GalleryRoutingHelpTest, TheHostPickedChoosesTheHelpThatTheListOffersAndRoutingHelpStarts)
{
    ShowThePageWelcomed();
    EXPECT_EQ(GroupButtons("Routing Help"), std::vector<std::string>{"Ableton Live"})
        << "the host shown first";
    EXPECT_EQ(Smart("TutoHelpLaunched Shown").GetText(), "");
    for (const HostCase& host : kHosts) {
        SCOPED_TRACE(host.item);
        ChooseHost(host.item);
        EXPECT_EQ(Smart("Tour Host Combo").GetText(), host.item);
        EXPECT_EQ(GroupButtons("Routing Help"), std::vector<std::string>{host.help});

        PointerClick(PageComponent("Routing Help Button"));
        ASSERT_TRUE(TourRuns());
        EXPECT_EQ(Smart("Tutorial_Title").GetText(), host.help);
        EXPECT_EQ(Counter(), "1/2");
        EXPECT_EQ(Smart("Tutorial_TextDisplay").FindOwnedChild("TutoTextDisplay_header_1")->GetText(),
                  host.help);
        EXPECT_EQ(Smart("TutoHelpLaunched Shown").GetText(), "emitted");

        PointerClick(PageComponent("tuto_TextBox_Next"));
        EXPECT_EQ(Counter(), "2/2");
        PointerClick(PageComponent("Close Help Button"));
        EXPECT_FALSE(TourRuns()) << "Close help ends the help";
    }
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// The list's button of the help starts it as "Routing help" does; the page's tour is no help.
TEST_F(GalleryRoutingHelpTest, TheListStartsTheHelpAndOnlyTheHelpSaysSo)
{
    ShowThePageWelcomed();
    PickInTheList("Gallery", "Gallery");
    ASSERT_TRUE(TourRuns());
    EXPECT_EQ(Smart("TutoHelpLaunched Shown").GetText(), "") << "the tour is no help";
    while (TourRuns())
        PointerClick(PageComponent("tuto_TextBox_Next"));

    PickInTheList("Routing Help", "Ableton Live");
    ASSERT_TRUE(TourRuns());
    EXPECT_EQ(Smart("Tutorial_Title").GetText(), "Ableton Live");
    EXPECT_EQ(Smart("TutoHelpLaunched Shown").GetText(), "emitted");
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
