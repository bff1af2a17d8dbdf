// The step sequencer options page: the sequencer lays its steps out itself, 10 pixels apart; "Erase
// all", pressed with the X server's pointer, sets every step to its reset value 0.2; its axis glows
// into the gaps between the steps and the trail behind the playing step is strong. A second
// sequencer keeps every step background at one opacity and draws no trail.
#include "gallery/src/model/ParameterHost.h"
#include "gallery/src/testing/GalleryClockedPointerTest.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

constexpr int kSteps = 8;
constexpr int kMargin = 10;

class GalleryStepSequencerOptionsTest : public GalleryClockedPointerTest {
protected:
    void SetUp() override
    {
        GalleryClockedPointerTest::SetUp();
        ShowPageTitled(OpenWithPointer(), "Step sequencer options");
    }
    ParameterHost& Host() { return mView->GetPage()->GetHost(); }
    juce::Component& Sequencer(const std::string& name = "Options")
    {
        return PageComponent(name + " Sequencer");
    }
    juce::Component& Step(int step, const std::string& prefix = "Opt")
    {
        return PageComponent(prefix + " Step " + std::to_string(step));
    }
    juce::Image Picture(const std::string& name = "Options")
    {
        return Sequencer(name).createComponentSnapshot(Sequencer(name).getLocalBounds());
    }
    // The middle column of the gap after that step (from 1).
    int GapAfter(int step, const std::string& prefix = "Opt")
    {
        return Step(step, prefix).getRight() + kMargin / 2;
    }
};

TEST_F(GalleryStepSequencerOptionsTest, TheStepsAreLaidOutEvenlyTenPixelsApart)
{
    EXPECT_EQ(Step(1).getX(), 0);
    for (int step = 1; step < kSteps; ++step) {
        EXPECT_EQ(Step(step + 1).getX() - Step(step).getRight(), kMargin) << step;
        EXPECT_NEAR(Step(step + 1).getWidth(), Step(step).getWidth(), 1) << step;
    }
    EXPECT_LE(Step(kSteps).getRight(), Sequencer().getWidth());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryStepSequencerOptionsTest, EraseAllSetsEveryStepToTheResetValue)
{
    ClickOn(PageComponent("Options Erase"));
    for (int step = 1; step <= kSteps; ++step)
        EXPECT_NEAR(Host().GetPlain(*Host().FindId("Opt Step " + std::to_string(step))), 0.2, 1e-6) << step;
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryStepSequencerOptionsTest, TheAxisGlowsIntoTheGapsAndTheTrailBehindThePlayingStepIsStrong)
{
    const juce::Image picture = Picture();
    const int height = picture.getHeight();
    // The playing step is the sixth (0.7 of eight); the gap after the seventh is beyond its trail,
    // where only the axis and its glow show: the axis line is two pixels thick.
    const int gap = GapAfter(7);
    EXPECT_GT(picture.getPixelAt(gap, height / 2 + 4).getAlpha(), 0) << "the glow four pixels off the axis";
    EXPECT_EQ(picture.getPixelAt(gap, height / 4).getAlpha(), 0);
    // The gap before the playing step lies near the trail's strong end (0.9 of opaque there).
    EXPECT_GT(picture.getPixelAt(GapAfter(5), height / 4).getAlpha(), 128);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryStepSequencerOptionsTest, UniformStepBackgroundsAndNoTrail)
{
    const juce::Image picture = Picture("Plain");
    // Above the bars, where the half-transparent step background shows the sequencer's fill: the
    // second group of four steps is as opaque as the first.
    const auto background = [&](int step) {
        return picture.getPixelAt(Step(step, "Plain").getBounds().getCentreX(),
                                  Step(step, "Plain").getY() + 4);
    };
    EXPECT_EQ(background(5).getARGB(), background(1).getARGB());
    EXPECT_GT(background(1).getAlpha(), 0);
    // The gap before the playing step (the sixth) is where the trail would be strongest.
    EXPECT_EQ(picture.getPixelAt(GapAfter(5, "Plain"), picture.getHeight() / 4).getAlpha(), 0);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
