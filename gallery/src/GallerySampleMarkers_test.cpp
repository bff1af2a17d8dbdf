// The sample markers of the sample widgets page under the X server's pointer: with "Snap to zero"
// on, a dragged sample start lands on a zero crossing of the decaying tone, and the markers draw
// the tune position and the playing position as lines of their own.
#include "gallery/src/testing/SampleWidgetsPointerTest.h"

#include <cmath>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

// Both channels of the tone (220 Hz and 330 Hz with their second harmonics) are silent together
// every 1/220 s: every 1/440 of its two seconds.
constexpr double kCommonZeros = 440.0;

class GallerySampleMarkersTest : public SampleWidgetsPointerTest {
protected:
    // The distance of a position from the nearest common zero of the channels, in zeros.
    static double OffZero(double position)
    {
        const double zeros = position * kCommonZeros;
        return std::abs(zeros - std::round(zeros));
    }
    // Drags the sample start's flag (at the top, right of its line) to that x.
    void DragStartTo(int x)
    {
        juce::Component& markers = PageComponent("Sample Markers");
        const int flag = static_cast<int>(Plain("Sample Start") * markers.getWidth()) + 3;
        DragOn(markers, {flag, 4}, {x, 4}, 4);
    }
};

TEST_F(GallerySampleMarkersTest, WithSnappingOnADraggedStartLandsOnAZeroCrossing)
{
    const int width = PageComponent("Sample Markers").getWidth();
    DragStartTo(width / 5 + 1);
    const double free = Plain("Sample Start");
    EXPECT_NEAR(free, 0.2, 3.0 / width);
    EXPECT_GT(OffZero(free), 0.01) << "the pointer's own position is between zeros";

    ClickOn(PageComponent("Snap Button"));
    ASSERT_EQ(Plain("Snap"), 1.0);
    DragStartTo(width / 4 + 1);
    const double snapped = Plain("Sample Start");
    EXPECT_NEAR(snapped, 0.25, 3.0 / width);
    EXPECT_LT(OffZero(snapped), 1e-3);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySampleMarkersTest, TheTuneAndPlayingPositionsAreDrawnAsLines)
{
    juce::Component& markers = PageComponent("Sample Markers");
    const juce::Image picture = markers.createComponentSnapshot(markers.getLocalBounds());
    const int middle = picture.getHeight() / 2;
    for (const char* position : {"Tune", "Playhead"}) {
        const int x = static_cast<int>(Plain(position) * picture.getWidth());
        EXPECT_NE(picture.getPixelAt(x, middle), picture.getPixelAt(x + 6, middle)) << position;
        EXPECT_EQ(picture.getPixelAt(x - 6, middle), picture.getPixelAt(x + 6, middle)) << position;
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
