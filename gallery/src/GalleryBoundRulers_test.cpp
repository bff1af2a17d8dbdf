// The sample widgets page's bound synced rulers, worked with the X server's pointer: the grid ruler
// takes its subdivision from the parameter its combobox chooses, and the switch turns the syncable
// ruler's synced scale on.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryRealMenus.h"

#include "jucevelmaralib/src/widgets/SampleWidgets/SyncedTimeRuler.h"

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

// Sets parameters through the page's combobox and switch and checks how the rulers bound to them
// follow. For a combobox choice the menu's answer is set first, then the click opens the menu, and
// only then is the ruler read. The menu helper works through the base fixture's pointer, which
// exists before it because bases are constructed before members.
class GalleryBoundRulersTest : public GalleryPointerTest {
protected:
    GalleryBoundRulersTest() : GalleryPointerTest("Sample widgets") {}

    GalleryRealMenus mMenus{Pointer()};
};

TEST_F(GalleryBoundRulersTest, TheGridRulerTakesTheChosenSubdivision)
{
    auto& ruler = dynamic_cast<JuceVelmaraLib::SyncedTimeRulerControlled&>(PageComponent("Grid Ruler"));
    EXPECT_EQ(ruler.GetResolution(), 16) << "1/16";
    EXPECT_EQ(ruler.GetTicksShown(), 64) << "four bars of sixteenths";
    struct Case {
        const char* grid;
        int resolution;
        int ticks;
    };
    // Ticks are four bars times the resolution: 4 * 4 = 16, 4 * 32 = 128, 4 * 6 = 24. No case
    // repeats the starting resolution of 16, so a choice that did nothing would fail.
    for (const Case& c : {Case{"1/4", 4, 16}, Case{"1/32", 32, 128}, Case{"1/6", 6, 24}}) {
        SCOPED_TRACE(c.grid);
        mMenus.Choose({c.grid});
        ASSERT_TRUE(PointerClick(PageComponent("Grid Combo"))) << PointerState();
        ASSERT_TRUE(mMenus.chosen) << PointerState();
        EXPECT_EQ(ruler.GetResolution(), c.resolution);
        EXPECT_EQ(ruler.GetTicksShown(), c.ticks);
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryBoundRulersTest, TheSwitchTurnsTheSyncedScaleOnAndOff)
{
    auto& ruler = dynamic_cast<JuceVelmaraLib::SyncableTimeRuler&>(PageComponent("Syncable Ruler"));
    EXPECT_FALSE(ruler.IsSynced()) << "the plain scale while Ruler Synced is off";
    // On, then off, so the ruler is unsynced again before the grid choice below, which must not
    // turn the scale on by itself.
    for (const bool synced : {true, false}) {
        ASSERT_TRUE(PointerClick(PageComponent("Synced Switch"))) << PointerState();
        EXPECT_EQ(Value("Ruler Synced"), synced ? 1.0f : 0.0f);
        EXPECT_EQ(ruler.IsSynced(), synced);
    }
    mMenus.Choose({"1/8"});
    ASSERT_TRUE(PointerClick(PageComponent("Grid Combo"))) << PointerState();
    ASSERT_TRUE(mMenus.chosen) << PointerState();
    EXPECT_FALSE(ruler.IsSynced()) << "its second parameter changes nothing";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
