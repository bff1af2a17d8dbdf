// The parameter blocks page's links and envelope panels: Link joins the two bars so that one moves
// the other by its step (unless Shift is held), an input held by one combobox is greyed in the
// other but Off is free to both, and the tabs with Sync choose which envelope panel shows.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/RealPointer/testing/RealKeyboard.h"
#include "jucevelmaralib/src/widgets/comboboxes/Combobox.h"

#include <gmock/gmock.h>

namespace Velmara::Gallery::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;

// "In 1" to "In 4", then "Off", which both comboboxes may hold.
constexpr int kRouteItems = 5;

// The normalised value of a route's item.
float RouteItem(int item)
{
    return static_cast<float>(item) / static_cast<float>(kRouteItems - 1);
}

class GalleryLinksAndPanelsTest : public GalleryTest {
protected:
    void SetUp() override
    {
        GalleryView& view = OpenShipped();
        ShowPageTitled(view, "Parameter blocks");
    }
    ParameterHost& Host() { return mView->GetPage()->GetHost(); }
    std::uint32_t Id(const std::string& name) { return *Host().FindId(name); }
    void Set(const std::string& name, float value) { Host().SetNormalised(Id(name), value); }
    float Value(const std::string& name) { return Host().GetNormalised(Id(name)); }
    std::vector<int> Disabled(const std::string& combobox)
    {
        auto& box = dynamic_cast<JuceVelmaraLib::Combobox&>(PageComponent(combobox));
        std::vector<int> items;
        for (int item = 0; item < kRouteItems; ++item)
            if (box.IsItemDisabled(item))
                items.push_back(item);
        return items;
    }
    std::vector<bool> PanelsShown()
    {
        std::vector<bool> shown;
        for (const char* panel : {"Env ADSR Panel", "Env Multi Panel", "Env Free Panel", "Env Synced Panel"})
            shown.push_back(PageComponent(panel).isVisible());
        return shown;
    }
};

TEST_F(GalleryLinksAndPanelsTest, LinkedBarsMoveByOneStepAndComeBack)
{
    Set("Link A", 0.4f);
    EXPECT_FLOAT_EQ(Value("Link B"), 0.9f) << "not linked yet";
    Set("Link A", 0.2f);
    Click(PageComponent("Link Join"));
    Set("Link A", 0.4f);
    EXPECT_FLOAT_EQ(Value("Link B"), 1.0f);
    Set("Link A", 0.2f);
    EXPECT_THAT(Value("Link B"), FloatNear(0.9f, 1e-6f));
    Click(PageComponent("Link Split"));
    Set("Link A", 0.6f);
    EXPECT_THAT(Value("Link B"), FloatNear(0.9f, 1e-6f));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryLinksAndPanelsTest, AnInputHeldByOneComboboxIsGreyedInTheOther)
{
    Set("Route A", RouteItem(2));
    EXPECT_THAT(Disabled("Route B Combo"), ElementsAre(2));
    Set("Route B", RouteItem(3));
    Set("Route A", RouteItem(0));
    EXPECT_THAT(Disabled("Route A Combo"), ElementsAre(0, 3));
    EXPECT_THAT(Disabled("Route B Combo"), ElementsAre(0, 3));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryLinksAndPanelsTest, OffStaysFreeToBothComboboxes)
{
    Set("Route A", RouteItem(0));
    Set("Route B", RouteItem(3));
    Set("Route A", RouteItem(4));
    EXPECT_THAT(Disabled("Route B Combo"), ElementsAre(3)) << "A leaves In 1 for Off, which stays free";
    Set("Route B", RouteItem(4));
    EXPECT_THAT(Disabled("Route A Combo"), ElementsAre()) << "both hold Off";
    EXPECT_THAT(Disabled("Route B Combo"), ElementsAre());
    EXPECT_EQ(Value("Route A"), 1.0f);
    EXPECT_EQ(Value("Route B"), 1.0f);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryLinksAndPanelsTest, TheTabsAndSyncChooseTheEnvelopePanel)
{
    EXPECT_THAT(PanelsShown(), ElementsAre(true, false, false, false));
    Click(PageComponent("Env Tab Free"));
    EXPECT_THAT(PanelsShown(), ElementsAre(false, false, true, false));
    Click(PageComponent("Env Sync"));
    EXPECT_THAT(PanelsShown(), ElementsAre(false, false, false, true));
    Click(PageComponent("Env Tab Multi"));
    EXPECT_THAT(PanelsShown(), ElementsAre(false, true, false, false));
    SaveWhenAsked("ParameterBlocks-links");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The linked bars dragged under the X server's pointer, with the keyboard's Shift held or not.
class GalleryLinkShiftTest : public GalleryPointerTest {
protected:
    GalleryLinkShiftTest() : GalleryPointerTest("Parameter blocks") {}
    ~GalleryLinkShiftTest() override { mKeyboard.LetGo("Shift_L"); }

    // Link A's bar dragged from its middle by that many pixels to the right (to the left when
    // negative).
    void DragLinkA(int pixels)
    {
        juce::Component& bar = PageComponent("Link A Bar");
        const juce::Point<int> middle = bar.getLocalBounds().getCentre();
        DragPointer(bar, middle, middle + juce::Point<int>(pixels, 0));
    }

    JuceVelmaraLib::Testing::RealKeyboard mKeyboard;
};

TEST_F(GalleryLinkShiftTest, ALinkedBarDraggedWithShiftHeldMovesAlone)
{
    ASSERT_TRUE(mKeyboard.IsOpen());
    ASSERT_TRUE(PointerClick(PageComponent("Link Join"))) << PointerState();

    mKeyboard.Hold("Shift_L");
    const float aBefore = Value("Link A");
    DragLinkA(60);
    mKeyboard.LetGo("Shift_L");
    EXPECT_GT(Value("Link A"), aBefore) << "the drag moves A";
    EXPECT_FLOAT_EQ(Value("Link B"), 0.9f) << "with Shift held B stays";

    const float aShifted = Value("Link A");
    DragLinkA(-60);
    const float step = Value("Link A") - aShifted;
    EXPECT_LT(step, 0.0f) << "the drag to the left lowers A";
    EXPECT_THAT(Value("Link B"), FloatNear(0.9f + step, 1e-5f)) << "without Shift B follows A's step";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
