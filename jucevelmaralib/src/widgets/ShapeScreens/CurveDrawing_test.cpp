/*
 * Checks each curve fill on small arrays with values worked out by hand, then the undo history and
 * the copy into storage. Arrays are often prefilled with a value the fill would not write, so
 * untouched elements show up. The history tests also look into the undo stack, not only at the
 * returned states.
 */
#include "jucevelmaralib/src/widgets/ShapeScreens/CurveDrawing.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

namespace Velmara::JuceVelmaraLib::CurveDrawing {
namespace {

TEST(CurveDrawingTest, ALineRunsFromItsLeftEndToItsRightWhicheverWayItWasDrawn)
{
    for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored);
        // 21 values give the scale 10, so x 0 .. 1 covers indices 10 to 20 and the line climbs 0.1
        // per index. The mirrored call swaps both ends and must give the same values.
        std::vector<float> values(21, 0.5f);
        if (mirrored)
            FillLinear(values, 10.0f, 1.0f, 1.0f, 0.0f, 0.0f);
        else
            FillLinear(values, 10.0f, 0.0f, 0.0f, 1.0f, 1.0f);
        EXPECT_FLOAT_EQ(values[9], 0.5f) << "left of the line";
        for (int i = 10; i <= 20; ++i)
            EXPECT_NEAR(values[static_cast<std::size_t>(i)], 0.1f * static_cast<float>(i - 10), 1e-5f) << i;
    }
}

TEST(CurveDrawingTest, ALineOfNoWidthWritesNothing)
{
    std::vector<float> values(5, 0.5f);
    // Both ends lie at x 0.2, which leaves no width to take a slope from.
    FillLinear(values, 2.0f, 0.2f, -1.0f, 0.2f, 1.0f);
    EXPECT_THAT(values, ::testing::Each(0.5f));
}

TEST(CurveDrawingTest, TheExponentialStretchRisesFromZeroToItsAmplitude)
{
    std::vector<float> values(21, 0.0f);
    FillExponential(values, 0, 20, 1.0f, 0.8f);
    EXPECT_FLOAT_EQ(values[0], 0.0f);
    // Half-way the formula gives (1 - e^-0.5) / (1 - e^-1) = 0.3935 / 0.6321 = 0.6225.
    EXPECT_NEAR(values[10], 0.6225f * 0.8f, 1e-4f) << "curvature 1 reaches 0.6225 A mid-stretch";
    EXPECT_FLOAT_EQ(values[20], 0.8f);
}

TEST(CurveDrawingTest, ASquareOfNineStepsIsLowOnFiveAndHighOnFive)
{
    std::vector<float> values(12, 0.0f);
    // Half of the nine steps is 4.5, so the change falls at 5.5: indices 1 to 5 are low and 6 to
    // 10 high.
    FillSquare(values, 1, 10, 0.5f);
    EXPECT_THAT(std::vector<float>(values.begin() + 1, values.begin() + 6), ::testing::Each(-0.5f));
    EXPECT_THAT(std::vector<float>(values.begin() + 6, values.begin() + 11), ::testing::Each(0.5f));
    EXPECT_FLOAT_EQ(values[11], 0.0f);
}

TEST(CurveDrawingTest, ASineGoesOnceRoundFromZeroBackToZero)
{
    std::vector<float> values(9, 1.0f);
    // Eight steps of an eighth period put the top at index 2 and the bottom at index 6. The last
    // check is looser because the phase is a running sum.
    FillSine(values, 0, 8, 0.5f);
    EXPECT_NEAR(values[0], 0.0f, 1e-6f);
    EXPECT_NEAR(values[2], 0.5f, 1e-6f);
    EXPECT_NEAR(values[6], -0.5f, 1e-6f);
    EXPECT_NEAR(values[8], 0.0f, 1e-5f);
}

TEST(CurveDrawingTest, NoiseStartsOnTheCurveAndKeepsItsState)
{
    const std::vector<float> curve{0.1f, 0.2f, 0.3f};
    std::vector<float> values(3, 0.0f);
    std::uint32_t state = 0;
    FillNoise(values, curve, 0, 2, 1.0f, state);
    EXPECT_FLOAT_EQ(values[0], 0.1f) << "state 0 adds nothing";
    // After one step from 0 the state is 907633515, and times 1e-10 that adds 0.0908.
    EXPECT_NEAR(values[1], 0.2f + 0.0908f, 1e-4f);
    EXPECT_NE(state, 0u);
}

TEST(CurveHistoryTest, UndoStepsBackToTheFirstStateAndRedoGoesForwardAgain)
{
    History history;
    history.Push({0.0f});
    history.Push({0.0f});
    EXPECT_EQ(history.UndoStates().size(), 1u) << "an equal state is not recorded";
    // One recorded state is the current curve itself, with nothing before it to return to.
    EXPECT_EQ(history.Undo(), nullptr) << "never before the first state";
    history.Push({1.0f});
    history.Push({2.0f});

    const std::vector<float>* state = history.Undo();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(*state, std::vector<float>{1.0f});
    ASSERT_NE(history.Redo(), nullptr);
    EXPECT_EQ(history.UndoStates().back(), std::vector<float>{2.0f});
}

TEST(CurveHistoryTest, RedoRightAfterAnEditLeavesTheCurrentCurveTwiceAtTheEnd)
{
    History history;
    history.Push({0.0f});
    history.Push({1.0f});
    // The push of {1} also left {1} as the redo entry, so this redo succeeds and appends it to the
    // undo states again. That empties the redo stack, and the next call returns null.
    const std::vector<float>* state = history.Redo();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(*state, std::vector<float>{1.0f});
    ASSERT_EQ(history.UndoStates().size(), 3u);
    EXPECT_EQ(history.UndoStates()[1], history.UndoStates()[2]);
    EXPECT_EQ(history.Redo(), nullptr);
}

TEST(CurveHistoryTest, AStateIsCopiedOnlyAsFarAsBothItAndTheStorageReach)
{
    struct Case {
        const char* what;
        std::vector<float> state;
        std::vector<float> expected;
    };
    // The storage holds four floats of 9: a state of two leaves the last two alone, and a state of
    // five loses its fifth.
    const Case cases[] = {{"a shorter state", {1.0f, 2.0f}, {1.0f, 2.0f, 9.0f, 9.0f}},
                          {"a longer state", {1.0f, 2.0f, 3.0f, 4.0f, 5.0f}, {1.0f, 2.0f, 3.0f, 4.0f}}};
    for (const Case& c : cases) {
        std::vector<float> storage(4, 9.0f);
        CopyState(c.state, reinterpret_cast<std::uint8_t*>(storage.data()), storage.size() * sizeof(float));
        EXPECT_EQ(storage, c.expected) << c.what;
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::CurveDrawing
