// The lo-fi screen of the tracers page under the X server's pointer: its wide Nyquist marker and its
// filter curve take their hover colours under the pointer, their disabled colours while "Disabled"
// is on, and the colours its "Red curves" and "Blue marker" buttons give them.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryTestSupport.h"
#include "gallery/src/testing/InkColumns.h"

#include "jucevelmaralib/src/widgets/LiveDisplays/LoFiFilterScreen.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::LoFiFilterScreen;

class GalleryLoFiColoursTest : public GalleryPointerTest {
protected:
    GalleryLoFiColoursTest() : GalleryPointerTest("Tracers and lo-fi screen") {}

    // The ink columns of the colour in the row under the frequency labels around the marker.
    std::pair<int, int> MarkerInk(LoFiFilterScreen& screen, const juce::Image& picture, juce::Colour colour)
    {
        const auto centre = juce::roundToInt(screen.FrequencyToPosition(screen.GetNyquist()));
        const int row = static_cast<int>(screen.Text().GetFontSize()) + 2;
        return InkColumns(picture, colour, row, 1, centre - 8, centre + 9);
    }
    // Whether the post-filter's line, flat at 90 % of the height below its cut-off, shows the colour.
    static bool CurveInk(const LoFiFilterScreen& screen, const juce::Image& picture, juce::Colour colour)
    {
        const int flat = screen.getHeight() / 10;
        const auto [first, last] =
            InkColumns(picture, colour, flat - 3, 7, screen.getWidth() * 3 / 10, screen.getWidth() * 4 / 10);
        return first <= last;
    }
};

TEST_F(GalleryLoFiColoursTest, TheMarkerAndTheCurvesTakeTheirHoverDisabledAndSlotColours)
{
    auto& screen = PageWidget<LoFiFilterScreen>("LoFi Screen");
    ASSERT_TRUE(RunUntil([&] {
        mClock.Advance(screen.GetPullPeriod());
        return screen.ShowsNyquistMarker();
    }));
    juce::Component& disable = PageComponent("LoFi Disable");
    struct Case {
        const char* step;
        std::function<void()> act;
        juce::Colour marker;
        juce::Colour curve;
    };
    const std::vector<Case> cases{
        {"as the page opens", [] {}, PageColour("COLOR_WARNING"), PageColour("COLOR_TEXT")},
        {"under the pointer",
         [&] {
             PointerTo(screen, {screen.getWidth() / 2, screen.getHeight() / 2});
         },
         juce::Colour(0xff40ff80), juce::Colour(0xffc080ff)},
        {"disabled", [&] { ASSERT_TRUE(PointerClick(disable)) << PointerState(); }, juce::Colour(0xff808080),
         juce::Colour(0xff606060)},
        {"enabled and recoloured",
         [&] {
             ASSERT_TRUE(PointerClick(disable)) << PointerState();
             ASSERT_TRUE(PointerClick(PageComponent("LoFi Red Curves"))) << PointerState();
             ASSERT_TRUE(PointerClick(PageComponent("LoFi Blue Marker"))) << PointerState();
         },
         juce::Colour(0xff3080ff), juce::Colour(0xffff3030)},
    };
    for (const Case& state : cases) {
        SCOPED_TRACE(state.step);
        state.act();
        std::pair<int, int> marker;
        EXPECT_TRUE(RunUntil([&] {
            const juce::Image picture = ScreenPicture(screen);
            marker = MarkerInk(screen, picture, state.marker);
            return marker.first <= marker.second && CurveInk(screen, picture, state.curve);
        })) << "marker "
            << marker.first << " to " << marker.second;
        // "nyquist-thickness" 4: four columns wide.
        EXPECT_NEAR(marker.second - marker.first + 1, 4, 1);
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
