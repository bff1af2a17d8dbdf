/*
 * Checks the path from parameter value to wave index, sampled cycle and pixel rows. Shapes are
 * compared at the four quarter points of a cycle, where their values are easy to work out by hand.
 * Rows are checked first with exact numbers and then as a range for every wave.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/WaveShape.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace Velmara::JuceVelmaraLib {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

TEST(BasicWave, AParameterValueOfOneSelectsTheSquareAndLargerIndicesNoWave)
{
    EXPECT_EQ(BasicWaveIndexOf(0.0f), 0);
    EXPECT_EQ(BasicWaveIndexOf(0.49f), 1);
    EXPECT_EQ(BasicWaveIndexOf(0.999f), 3);
    // Only the top of the normalised range reaches index 4; 0.999 still truncates to 3.
    EXPECT_EQ(BasicWaveIndexOf(1.0f), 4);
    EXPECT_EQ(BasicWaveAt(4), BasicWave::square);
    EXPECT_EQ(BasicWaveAt(0), BasicWave::sine);
    EXPECT_EQ(BasicWaveAt(5), std::nullopt);
    EXPECT_EQ(BasicWaveAt(-1), std::nullopt);
}

TEST(BasicWave, EachShapeAtTheQuarterCyclesCentredAndNot)
{
    struct Case {
        const char* what;
        BasicWave wave;
        bool centred;
        float phase;
        std::vector<float> quarters;  // the values at x = 0, 1/4, 1/2, 3/4
    };
    // Uncentred triangle, for example: x = 0 is shifted to 0.5, where 3 - 4 x 0.5 gives 1. A phase
    // of 0.5 turns the centred square into the uncentred one.
    const Case cases[] = {
        {"sine centred", BasicWave::sine, true, 0.0f, {0, 1, 0, -1}},
        {"sine mirrored", BasicWave::sine, false, 0.0f, {0, -1, 0, 1}},
        {"sine a quarter later", BasicWave::sine, true, 0.25f, {1, 0, -1, 0}},
        {"triangle centred", BasicWave::triangle, true, 0.0f, {-1, 0, 1, 0}},
        {"triangle", BasicWave::triangle, false, 0.0f, {1, 0, -1, 0}},
        {"rising saw centred", BasicWave::risingSaw, true, 0.0f, {0, 0.5f, -1, -0.5f}},
        {"rising saw", BasicWave::risingSaw, false, 0.0f, {-1, -0.5f, 0, 0.5f}},
        {"falling saw centred", BasicWave::fallingSaw, true, 0.0f, {0, -0.5f, 1, 0.5f}},
        {"square centred", BasicWave::square, true, 0.0f, {1, 1, -1, -1}},
        {"square", BasicWave::square, false, 0.0f, {-1, -1, 1, 1}},
        {"square half a cycle later", BasicWave::square, true, 0.5f, {-1, -1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A width of 4 puts the columns exactly at x = 0, 1/4, 1/2 and 3/4.
        const std::vector<float> values = SampleWaveCycle(c.wave, c.phase, c.centred, 4);
        // The sine of a rounded multiple of pi is not exactly 0, so an exact comparison would
        // fail.
        EXPECT_THAT(values, Pointwise(FloatNear(1e-5f), c.quarters));
    }
}

TEST(BasicWave, NoColumnsGiveNoValues)
{
    EXPECT_TRUE(SampleWaveCycle(BasicWave::sine, 0.0f, true, 0).empty());
    EXPECT_TRUE(SampleWaveCycle(BasicWave::sine, 0.0f, true, -3).empty());
}

TEST(WaveRows, PositiveValuesLieBelowTheMiddleWithinFivePixelsOfTheEdges)
{
    EXPECT_THAT(WaveRows({-1.0f, 0.0f, 1.0f}, 110), ElementsAre(5, 55, 105));
    EXPECT_THAT(WaveRows({0.0f, 0.0f}, 110), Each(55)) << "no wave still gives a flat middle line";
    EXPECT_THAT(WaveRows({0.5f, -0.5f}, 110), ElementsAre(80, 30)) << "a weak wave is not stretched";
    // The peak is 4, so the values become 1 and -0.5: (1 + 1) x 50 + 5 = 105 and (-0.5 + 1) x 50 +
    // 5 = 30.
    EXPECT_THAT(WaveRows({4.0f, -2.0f}, 110), ElementsAre(105, 30)) << "a strong one is scaled to the band";
}

TEST(WaveRows, EverySampledWaveStaysInTheBand)
{
    for (int index = 0; index <= 4; ++index) {
        SCOPED_TRACE(index);
        // Indices 0 to 4 all name a wave, so the optional holds a value, and 200 columns give
        // min_element and max_element a non-empty range. At height 64 the band is 27, which limits
        // rows to 5 through 59.
        const std::vector<int> rows = WaveRows(SampleWaveCycle(*BasicWaveAt(index), 0.3f, true, 200), 64);
        EXPECT_GE(*std::min_element(rows.begin(), rows.end()), 5);
        EXPECT_LE(*std::max_element(rows.begin(), rows.end()), 64 - 5);
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
