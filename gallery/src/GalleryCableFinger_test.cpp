// The cable finger settings page under the X server's pointer: resting just under a cable's lowest
// point, the pointer pushes the cable up, further with a wider or a stronger finger; with the finger
// off it leaves the cable where it hangs and fades it instead.
#include "gallery/src/testing/GalleryClockedPointerTest.h"

#include "jucevelmaralib/src/widgets/Pads/Cable.h"
#include "jucevelmaralib/src/widgets/Pads/CableManager.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

class GalleryCableFingerTest : public GalleryClockedPointerTest {
protected:
    void SetUp() override
    {
        GalleryClockedPointerTest::SetUp();
        ShowPageTitled(OpenWithPointer(), "Cable finger settings");
        // Four simulated seconds with the pointer away: every cable hangs still.
        mClock.Advance(4000);
    }
    JuceVelmaraLib::CableStyle& Style(const std::string& bay)
    {
        return dynamic_cast<JuceVelmaraLib::CableManager&>(PageComponent(bay)).GetCable(0).GetStyle();
    }
    // The cable's lowest drawn point, in the bay's coordinates.
    juce::Point<int> Lowest(const std::string& bay)
    {
        const auto& points = Style(bay).GetScreenPoints();
        const auto lowest = std::max_element(
            points.begin(), points.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
        return lowest == points.end() ? juce::Point<int>() : juce::Point<int>(lowest->first, lowest->second);
    }
    // The shown colour's distance from the bay's panel, over the three channels.
    int FromPanel(const std::string& bay, juce::Point<int> at)
    {
        const juce::Colour shown = ScreenPicture(PageComponent(bay)).getPixelAt(at.x, at.y);
        const juce::Colour panel = PageColour("COLOR_PANEL");
        return std::abs(shown.getRed() - panel.getRed()) + std::abs(shown.getGreen() - panel.getGreen()) +
               std::abs(shown.getBlue() - panel.getBlue());
    }
    // The pointer rested 4 pixels under the cable's lowest point for a simulated second: how far the
    // lowest point rose at most.
    int RiseUnderPointer(const std::string& bay)
    {
        const juce::Point<int> rest = Lowest(bay);
        PointAt(PageComponent(bay), rest + juce::Point<int>(0, 4));
        int rise = 0;
        for (int tick = 0; tick < 40; ++tick) {
            mClock.Advance(25);
            rise = std::max(rise, rest.y - Lowest(bay).y);
        }
        return rise;
    }
};

TEST_F(GalleryCableFingerTest, ThePointerPushesTheCableByItsFingerOrFadesIt)
{
    const int pushed = RiseUnderPointer("Pushing Bay");
    EXPECT_GT(pushed, 2);
    EXPECT_GT(RiseUnderPointer("Wide Finger Bay"), pushed);
    EXPECT_GT(RiseUnderPointer("Strong Finger Bay"), pushed);

    const juce::Point<int> lowest = Lowest("Fading Bay");
    const int opaque = FromPanel("Fading Bay", lowest);
    EXPECT_FLOAT_EQ(Style("Fading Bay").getAlpha(), 0.8f);
    EXPECT_EQ(RiseUnderPointer("Fading Bay"), 0);
    EXPECT_FLOAT_EQ(Style("Fading Bay").getAlpha(), 0.2f);
    EXPECT_TRUE(mPointer.RunUntil([&] { return FromPanel("Fading Bay", lowest) < opaque / 2; }))
        << opaque << " " << FromPanel("Fading Bay", lowest) << " at " << lowest.toString();
    EXPECT_FLOAT_EQ(Style("Pushing Bay").getAlpha(), 1.0f);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
