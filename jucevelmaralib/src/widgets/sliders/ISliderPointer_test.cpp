// A real gesture on a slider in a window: the X server's pointer, driven through XTest, under the
// display CTest gives the test (xvfb-run).

#include "jucevelmaralib/src/widgets/sliders/ISlider.h"
#include "jucevelmaralib/src/widgets/sliders/testing/RealPointer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

namespace Velmara::JuceVelmaraLib {
namespace {

// Counts the releases the slider receives.
class WatchedSlider : public ISlider {
public:
    using ISlider::ISlider;
    // Counts after the base class has finished, so a test that sees the count rise knows the
    // release, pointer warp included, has been handled.
    void mouseUp(const juce::MouseEvent& e) override
    {
        ISlider::mouseUp(e);
        ++releases;
    }
    int releases = 0;
};

using Testing::RealPointer;

// Each step waits for its effect before the next one is sent, because window and pointer events
// arrive asynchronously through the message loop.
TEST_F(RealPointer, ADragMovesTheValueAndTheReleaseWarpsThePointerToTheMiddle)
{
    generator.setups[1].value = 0.2f;
    ISliderAttribute settings;
    settings.mDragReleasePos = DragReleasePos::Middle;
    WatchedSlider slider("fader", settings, &generator, std::vector<int>{1});
    slider.setBounds(100, 100, 40, 400);
    slider.setVisible(true);
    slider.addToDesktop(0);
    ASSERT_TRUE(RunUntil([&] { return slider.isShowing() && slider.getPeer() != nullptr; }));
    // Read only once the window is showing, since its final screen position is not settled before
    // that.
    const juce::Point<int> origin = slider.getScreenPosition();

    MovePointer(origin + juce::Point<int>{20, 350});
    ASSERT_TRUE(RunUntil([&] { return slider.isMouseOver(false); })) << PointerState();
    Button(true);
    ASSERT_TRUE(RunUntil([&] { return slider.isMouseButtonDown(false); }));
    // 100 pixels above the press at y = 350, so the default sensitivity brings 0.2 to 0.6.
    MovePointer(origin + juce::Point<int>{20, 250});
    ASSERT_TRUE(RunUntil([&] { return std::abs(generator.made.at(1)->value - 0.6f) < 1e-5f; }))
        << generator.made.at(1)->value;
    Button(false);
    ASSERT_TRUE(RunUntil([&] { return slider.releases == 1; }));

    // The button was released at y = 250, so finding the pointer at y = 200 shows that the slider
    // moved it.
    const juce::Point<int> middle = origin + juce::Point<int>(20, 200);
    EXPECT_EQ(juce::Desktop::getMousePosition(), middle);
    EXPECT_THAT(generator.made.at(1)->gestures, ::testing::ElementsAre("begin", "end"));
    slider.removeFromDesktop();
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
