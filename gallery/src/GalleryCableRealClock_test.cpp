// The pad settings page on JUCE's own timers (no widget clock installed), as the program runs it:
// the patched cable, laid straight at the page's build, hangs once real time passes.
#include "gallery/src/testing/GalleryTestSupport.h"

#include "jucevelmaralib/src/graphics/opengl/testing/GLViewFixture.h"
#include "jucevelmaralib/src/widgets/Pads/Cable.h"
#include "jucevelmaralib/src/widgets/Pads/CableManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

class GalleryCableRealClockTest : public GalleryTest {
protected:
    // The window's pixel at a point of the component (in its own coordinates).
    juce::Colour Shown(const juce::Component& component, std::pair<int, int> at)
    {
        const juce::Point<int> point =
            mView->getLocalPoint(&component, juce::Point<int>(at.first, at.second));
        return Snapshot().getPixelAt(point.x, point.y);
    }
};

// The ends lie at one height: the middle of the straight cable is drawn where, once it hangs, the
// panel shows through, and the cable is drawn at its lowest point instead.
TEST_F(GalleryCableRealClockTest, ACableLaidStraightHangsAsRealTimePasses)
{
    ShowPageTitled(OpenShipped(), "Pad settings");
    auto& manager = dynamic_cast<JuceVelmaraLib::CableManager&>(PageComponent("Default Bay"));
    JuceVelmaraLib::CableStyle& style = manager.GetCable(0).GetStyle();
    ASSERT_TRUE(style.isShowing());
    const std::vector<std::pair<int, int>> straight = style.GetScreenPoints();
    ASSERT_EQ(straight.front().second, straight.back().second) << "ends at one height";
    const std::pair<int, int> middle = straight[straight.size() / 2];
    ASSERT_EQ(middle.second, straight.front().second) << "laid straight";
    const juce::Colour panel = PageColour("COLOR_PANEL");
    EXPECT_NE(Shown(manager, middle), panel) << "the straight cable is drawn";

    const auto lowest = [&style] {
        const auto& points = style.GetScreenPoints();
        return *std::max_element(points.begin(), points.end(),
                                 [](const auto& a, const auto& b) { return a.second < b.second; });
    };
    ASSERT_TRUE(JuceVelmaraLib::Testing::PumpMessagesUntil([&] {
        return lowest().second > middle.second + 2 * style.GetThickness();
    })) << "the cable hangs no lower than "
        << lowest().second - middle.second;
    EXPECT_EQ(style.GetScreenPoints().front(), straight.front()) << "its end stays on the input";
    EXPECT_EQ(Shown(manager, middle), panel) << "the panel shows where the straight cable was";
    EXPECT_NE(Shown(manager, lowest()), panel) << "the cable is drawn where it hangs";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
