// The filter and LFO screens page's mode boxes under the X server's pointer: an item chosen in a
// box sets its screen's mode, count or structure and the screen draws its new curve; the LFO phase
// bar dragged shifts the LFO shape.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryRealMenus.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "jucevelmaralib/src/widgets/ShapeScreens/filterScreen/BiquadScreens.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/filterScreen/ClusterFilterScreen.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/filterScreen/FilterResponses.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/filterScreen/IFilterScreen.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::BiquadKind;
using JuceVelmaraLib::ClusterFilterScreen;
using JuceVelmaraLib::IFilterScreen;
using JuceVelmaraLib::MultiModeBiquadScreen;
using JuceVelmaraLib::SurgeonFilterScreen;

// One choice in one box: the titles of the box and its screen, the text of the menu item, and a
// test of the screen's state after the choice.
struct ModeCase {
    const char* box;
    const char* item;
    const char* screen;
    // What the screen holds once the item is chosen.
    std::function<bool(IFilterScreen&)> holds;
};

// The cases run in this order on one open page, so each starts from what the earlier ones left.
// Where the test simply returns true, the box's text and the changed picture are what is checked.
const ModeCase kModeCases[] = {
    {"Multi Mode Combo", "eAllPass12", "Multi-mode Screen",
     [](IFilterScreen& screen) {
         const auto& multi = dynamic_cast<MultiModeBiquadScreen&>(screen);
         return multi.GetModeIndex() == 14 && multi.GetKind() == BiquadKind::AllPass && multi.ShowsPhase();
     }},
    {"Multi Mode Combo", "eHP24", "Multi-mode Screen",
     [](IFilterScreen& screen) {
         // Follows the all-pass case on the same screen, so this also proves that the phase curve
         // is switched off again.
         const auto& multi = dynamic_cast<MultiModeBiquadScreen&>(screen);
         return multi.GetModeIndex() == 6 && multi.GetKind() == BiquadKind::HighPass &&
                multi.GetSlope() == 1 && !multi.ShowsPhase();
     }},
    {"Surgeon Mode Combo", "eNotch", "Surgeon Screen",
     [](IFilterScreen& screen) { return dynamic_cast<SurgeonFilterScreen&>(screen).GetModeIndex() == 2; }},
    {"Cluster Mode Combo", "eBP24", "Cluster Screen", [](IFilterScreen&) { return true; }},
    {"Cluster Count Combo", "5", "Cluster Screen",
     [](IFilterScreen& screen) { return dynamic_cast<ClusterFilterScreen&>(screen).GetCount() == 5; }},
    {"Comb Structure Combo", "Feedback", "Comb Screen", [](IFilterScreen&) { return true; }},
};

class GalleryFilterModesTest : public GalleryPointerTest {
protected:
    GalleryFilterModesTest() : GalleryPointerTest("Filter and LFO screens") {}

    // Paints the component into an image at the moment of the call, so a picture shows the current
    // state without waiting for a repaint of the window.
    static juce::Image Picture(juce::Component& component)
    {
        return component.createComponentSnapshot(component.getLocalBounds());
    }
    std::string Shown(const std::string& box)
    {
        return dynamic_cast<JuceVelmaraLib::DeclarativeUI::SmartComponent&>(PageComponent(box)).GetText();
    }
    void Choose(const std::string& box, const std::string& item)
    {
        // The choice is set up before the click, because the click is what opens the menu. A
        // failed assertion here leaves only this helper, and the calling test carries on with its
        // own checks.
        mMenus.Choose({item});
        ASSERT_TRUE(PointerClick(PageComponent(box))) << PointerState();
        ASSERT_TRUE(mMenus.chosen) << PointerState();
    }

    // Built from the base class's pointer, which is ready by then because bases are constructed
    // before members.
    GalleryRealMenus mMenus{Pointer()};
};

TEST_F(GalleryFilterModesTest, AnItemChosenInAModeBoxSetsItsScreensModeAndTheScreenDrawsIt)
{
    for (const ModeCase& mode : kModeCases) {
        SCOPED_TRACE(std::string(mode.box) + " " + mode.item);
        auto& screen = dynamic_cast<IFilterScreen&>(PageComponent(mode.screen));
        // Fails only if the state and the box's text both match beforehand, as choosing the item
        // would then prove nothing. For the cases that always hold, the text alone decides.
        ASSERT_FALSE(mode.holds(screen) && Shown(mode.box) == mode.item) << "chosen already";
        const juce::Image before = Picture(screen);
        Choose(mode.box, mode.item);
        EXPECT_EQ(Shown(mode.box), mode.item);
        // More than 100 pixels must differ, so a change of a few stray pixels does not pass for a
        // new curve.
        EXPECT_GT(DifferentPixels(before, Picture(screen)), 100) << "the screen draws its new curve";
        EXPECT_TRUE(mode.holds(screen));
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryFilterModesTest, TheMultiModeAxisTopFollowsItsResonantPeakDownToItsBase)
{
    auto& screen = dynamic_cast<IFilterScreen&>(PageComponent("Multi-mode Screen"));
    juce::Component& bar = PageComponent("Resonance Bar");
    const int y = bar.getHeight() / 2;
    // From the middle to two pixels short of the right edge: on a bar 200 wide, from x 100 to x
    // 198.
    DragPointer(bar, {bar.getWidth() / 2, y}, {bar.getWidth() - 2, y});
    // The picture itself is not used; taking it paints the screen with the new resonance before
    // the axis is read.
    Picture(screen);
    EXPECT_GT(screen.GetDbAxis().mMax, 12.0f) << "the peak and 3 dB above it";
    DragPointer(bar, {bar.getWidth() / 2, y}, {2, y});
    Picture(screen);
    // Near the left end the top must come back to exactly 12, not merely fall below the earlier
    // value.
    EXPECT_FLOAT_EQ(screen.GetDbAxis().mMax, 12.0f) << "the page's top";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryFilterModesTest, TheLfoPhaseBarDraggedShiftsTheShape)
{
    juce::Component& bar = PageComponent("LFO Phase Bar");
    juce::Component& screen = PageComponent("LFO Screen");
    const juce::Image before = Picture(screen);
    const int y = bar.getHeight() / 2;
    DragPointer(bar, {2, y}, {bar.getWidth() / 2, y});
    // A loose lower bound: the drag ends in the middle of the bar, and the test asks only that the
    // phase moved clearly, not for an exact value.
    EXPECT_GT(Value("LFO Phase"), 0.1f);
    EXPECT_GT(DifferentPixels(before, Picture(screen)), 50);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
