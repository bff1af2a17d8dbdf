// The loops, wedges and presets page under the X server's pointer: the controlled preset browser
// loads the preset chosen in its menu into the envelope that the "Edited Envelope" box picks, and
// leaves the other envelope alone; the browser with a target offset of 1 loads into envelope A
// whichever envelope the box picks.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryRealMenus.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

class GalleryControlledPresetsTest : public GalleryPointerTest {
protected:
    GalleryControlledPresetsTest() : GalleryPointerTest("Loops, wedges and presets") {}

    void Choose(const std::string& opener, std::vector<std::string> path)
    {
        mMenus.Choose(std::move(path));
        ASSERT_TRUE(PointerClick(PageComponent(opener))) << PointerState();
        ASSERT_TRUE(mMenus.chosen) << PointerState();
    }
    std::vector<float> Envelope(const std::string& letter)
    {
        const std::string prefix = "Env " + letter + " ";
        return {Value(prefix + "Attack"), Value(prefix + "Decay"), Value(prefix + "Release")};
    }

    GalleryRealMenus mMenus{Pointer()};
};

TEST_F(GalleryControlledPresetsTest, ThePresetChosenLoadsIntoTheEnvelopeTheBoxPicks)
{
    const std::vector<float> start = Envelope("A");
    ASSERT_EQ(Envelope("B"), start);

    Choose("Edited Envelope Combo", {"Envelope B"});
    Choose("Controlled Presets", {"Pluck"});
    EXPECT_EQ(Envelope("B"), (std::vector<float>{0.0f, 0.2f, 0.1f})) << "Pluck";
    EXPECT_EQ(Envelope("A"), start) << "untouched";

    Choose("Edited Envelope Combo", {"Envelope A"});
    Choose("Controlled Presets", {"Drone"});
    EXPECT_EQ(Envelope("A"), (std::vector<float>{0.5f, 0.9f, 1.0f})) << "Drone";
    EXPECT_EQ(Envelope("B"), (std::vector<float>{0.0f, 0.2f, 0.1f})) << "still Pluck";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryControlledPresetsTest, TheOffsetBrowserLoadsIntoTheFirstEnvelopeWhicheverIsPicked)
{
    const std::vector<float> start = Envelope("B");
    const std::vector<float> pluck{0.0f, 0.2f, 0.1f};
    const std::vector<float> drone{0.5f, 0.9f, 1.0f};
    const std::vector<std::pair<std::string, std::string>> cases{{"Envelope B", "Pluck"},
                                                                 {"Envelope A", "Drone"}};
    for (const auto& [picked, preset] : cases) {
        SCOPED_TRACE(picked);
        Choose("Edited Envelope Combo", {picked});
        Choose("Offset Presets", {preset});
        EXPECT_EQ(Envelope("A"), preset == "Pluck" ? pluck : drone);
        EXPECT_EQ(Envelope("B"), start) << "untouched";
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
