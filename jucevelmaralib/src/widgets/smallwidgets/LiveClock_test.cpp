/*
 * Checks the phase history on its own and then the painted clock, by setting the model's parameter
 * and sampling pixels. The paint tests use a 100 by 100 clock with opaque colours, so the centre
 * is at 50, 50 and expected colours can be stated exactly.
 */
#include "jucevelmaralib/src/widgets/smallwidgets/LiveClock.h"
#include "jucevelmaralib/src/widgets/smallwidgets/testing/SmallWidgetsTest.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr float kTurn = 6.2831855f;

std::vector<float> Pushed(const std::vector<float>& phases)
{
    PhaseHistory history;
    for (const float phase : phases)
        history.Push(phase);
    return {history.Angles().begin(), history.Angles().end()};
}

TEST(PhaseHistory, AWrapMovesTheOlderAnglesDownAFullTurn)
{
    // The fall from 0.95 to 0.05 counts as passing 12 o'clock, so the older angles become -0.05
    // and -0.1 turns and the sequence stays continuous.
    EXPECT_THAT(
        Pushed({0.9f, 0.95f, 0.05f}),
        testing::Pointwise(testing::FloatNear(1e-5f),
                           std::vector<float>{0.05f * kTurn, 0.95f * kTurn - kTurn, 0.9f * kTurn - kTurn}));
    EXPECT_THAT(Pushed({0.25f, 0.5f}), testing::ElementsAre(0.5f * kTurn, 0.25f * kTurn));
}

TEST(PhaseHistory, OnlyTheSixteenNewestRemain)
{
    // The phases rise from 0 to 19/40 without a wrap, so no angle is shifted; the first four are
    // pushed out and 4/40 is the oldest left.
    std::vector<float> phases;
    for (int i = 0; i < 20; ++i)
        phases.push_back(static_cast<float>(i) / 40.0f);
    const std::vector<float> angles = Pushed(phases);
    ASSERT_EQ(angles.size(), 16u);
    EXPECT_FLOAT_EQ(angles.front(), 19.0f / 40.0f * kTurn);
    EXPECT_FLOAT_EQ(angles.back(), 4.0f / 40.0f * kTurn);
}

class LiveClockTest : public Testing::SmallWidgetsTest {
protected:
    // Runs before the base fixture's members are destroyed, so the model still exists while the
    // components go.
    ~LiveClockTest() override { DestroyComponents(); }
    LiveClock& BuildClock()
    {
        model.Add(1, 0, 0.0f);
        return BuildOne<LiveClock>(
            R"(<liveclock title="C" x="0" y="0" w="100" h="100" param="1" bg-color="ff707070" fg-color="ff00ff00"/>)",
            "C");
    }
};

TEST_F(LiveClockTest, AWrappingPhaseDrawsOneTrailThroughTwelveOClock)
{
    LiveClock& clock = BuildClock();
    const juce::Image before = Paint(clock);
    // The mark, a 1 px line on the boundary of two pixel columns, half covers each: half-way to 5/7.
    EXPECT_NEAR(before.getPixelAt(50, 30).getRed(), (0x70 + 0x50) / 2, 1) << "the mark";
    EXPECT_EQ(before.getPixelAt(80, 50).getARGB(), 0xff707070u) << "no hand yet";
    for (const float phase : {0.9f, 0.95f, 0.05f})
        model.Set(1, phase);
    const juce::Image image = Paint(clock);
    // Just left and just right of 12 o'clock, inside the face: both in the trail.
    for (const int x : {46, 54}) {
        const juce::Colour pixel = image.getPixelAt(x, 20);
        EXPECT_GT(pixel.getGreen(), 0x90) << x;
        EXPECT_LT(pixel.getRed(), 0x70) << x;
    }
    // A trail drawn backwards from 0.95 to 0.05 would sweep over this pixel.
    EXPECT_EQ(image.getPixelAt(20, 50).getARGB(), 0xff707070u) << "9 o'clock stays outside the trail";
}

TEST_F(LiveClockTest, TheHandPointsAtThePhase)
{
    LiveClock& clock = BuildClock();
    struct Case {
        float phase;
        int x, y;
    };
    // Each point lies 30 pixels from the centre, within the hand's length of 40. A phase of 1 is a
    // full turn and points up again.
    for (const Case& c : {Case{0.25f, 80, 50}, Case{0.5f, 50, 80}, Case{1.0f, 50, 20}}) {
        model.Set(1, c.phase);
        EXPECT_EQ(Paint(clock).getPixelAt(c.x, c.y).getARGB(), 0xff00ff00u) << c.phase;
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
