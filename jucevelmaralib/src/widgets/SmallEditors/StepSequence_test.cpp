/*
 * Checks the sequencer arithmetic with literal inputs, mostly at values where a rounding, clamping
 * or range rule changes the result. Several tests run a table of cases and add a trace, so that a
 * failure shows its input. No widget is created, so the expectations rest on the functions alone.
 */
#include "jucevelmaralib/src/widgets/SmallEditors/StepSequence.h"

#include "basictools/core/CException.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

TEST(StepParameterIndices, EachPresentGroupFollowsTheOneBeforeAndAnAbsentOneTakesNoPlace)
{
    struct Case {
        bool links;
        bool accents;
        StepParameterIndices indices;
    };
    // With 8 steps one group fills 2 to 9, so the grids move to 10 and 11; with both, the accents
    // fill 10 to 17. Without links the accents start at 2, where the links would otherwise be.
    for (const Case& c : {Case{true, true, {2, 10, 18, 19}}, Case{false, false, {-1, -1, 2, 3}},
                          Case{true, false, {2, -1, 10, 11}}, Case{false, true, {-1, 2, 10, 11}}}) {
        SCOPED_TRACE(std::to_string(c.links) + std::to_string(c.accents));
        const StepParameterIndices got = StepParameterIndices::For(8, c.links, c.accents);
        EXPECT_EQ(got.firstLink, c.indices.firstLink);
        EXPECT_EQ(got.firstAccent, c.indices.firstAccent);
        EXPECT_EQ(got.horizontalGrid, c.indices.horizontalGrid);
        EXPECT_EQ(got.verticalGrid, c.indices.verticalGrid);
    }
}

TEST(StepSequence, LengthAndPlayingStepComeFromTheirValues)
{
    EXPECT_EQ(SequenceLength(0.0f, 16, 2), 2);
    EXPECT_EQ(SequenceLength(1.0f, 16, 2), 16);
    EXPECT_EQ(SequenceLength(0.25f, 16, 2), 6) << "5.5 rounds away from zero";
    EXPECT_EQ(PlayingStep(1.0f, 8), 7);
    // 0.49 * 8 is 3.92, which is cut to 3 and not rounded to 4.
    EXPECT_EQ(PlayingStep(0.49f, 8), 3);
    EXPECT_EQ(PlayingStep(-0.5f, 8), 0);
}

TEST(GridLineFactor, MarksTheBeatsOfEachGrid)
{
    struct Case {
        int divisions;
        int line;
        float factor;
    };
    for (const Case& c : {Case{11, 3, 1.0f}, Case{12, 3, 1.0f}, Case{12, 4, 0.35f}, Case{16, 4, 1.0f},
                          Case{16, 6, 0.35f}, Case{32, 8, 1.0f}, Case{32, 12, 0.675f}, Case{32, 2, 0.35f},
                          Case{24, 8, 1.0f}, Case{24, 4, 0.35f}}) {
        SCOPED_TRACE(std::to_string(c.divisions) + ":" + std::to_string(c.line));
        EXPECT_FLOAT_EQ(GridLineFactor(c.divisions, c.line), c.factor);
    }
}

TEST(StepSequence, RotatesByOneEitherWay)
{
    EXPECT_EQ(RotateByOne({1, 2, 3}, true), (std::vector<float>{2, 3, 1}));
    EXPECT_EQ(RotateByOne({1, 2, 3}, false), (std::vector<float>{3, 1, 2}));
    EXPECT_EQ(RotateByOne({1}, false), (std::vector<float>{1}));
}

TEST(StepSequence, TheLineRunsFromTheLowerStepToTheHigherWhicheverWasPressed)
{
    const std::vector<std::pair<int, float>> ramp{{2, 0.2f}, {3, 0.3f}, {4, 0.4f}, {5, 0.5f}, {6, 0.6f}};
    for (const auto& line : {LineBetween(2, 0.2f, 6, 0.6f), LineBetween(6, 0.6f, 2, 0.2f)}) {
        ASSERT_EQ(line.size(), ramp.size());
        for (std::size_t k = 0; k < ramp.size(); ++k) {
            EXPECT_EQ(line[k].first, ramp[k].first);
            EXPECT_NEAR(line[k].second, ramp[k].second, 1e-6f);
        }
    }
    // On a single step the current value 0.1 wins over the anchor's 0.9.
    EXPECT_EQ(LineBetween(3, 0.9f, 3, 0.1f), (std::vector<std::pair<int, float>>{{3, 0.1f}}));
}

TEST(StepSequence, StepAtFindsTheStepWhoseNextStartsRightOfX)
{
    const std::vector<int> lefts{0, 25, 50, 75};
    struct Case {
        int x;
        int step;
    };
    // 24 and 25 lie on either side of an edge: a step includes its own left edge.
    for (const Case& c : {Case{-10, 0}, Case{24, 0}, Case{25, 1}, Case{74, 2}, Case{75, 3}, Case{500, 3}}) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(StepAt(lefts, c.x), c.step);
    }
}

TEST(StepSequence, GridChoicesAreTheItemNumbersAndAnythingElseFails)
{
    EXPECT_EQ(GridChoices({"4", "8", "16"}), (std::vector<std::uint8_t>{4, 8, 16}));
    // EXPECT_THROW checks the type alone, so the inner handler looks at the text and rethrows for
    // the outer check. The text is compared as a prefix, which leaves room for further text after
    // the message.
    EXPECT_THROW(
        {
            try {
                GridChoices({"4", "eight"});
            } catch (const CException& e) {
                EXPECT_EQ(std::string(e.what()).rfind("invalid stoi argument", 0), 0u) << e.what();
                throw;
            }
        },
        CException);
    // Eleven digits exceed a 32-bit int, which takes the out_of_range path.
    EXPECT_THROW(GridChoices({"99999999999"}), CException);
}

TEST(StepSequence, EvenPlacesSpreadTheStepsWithTheMarginBetween)
{
    const auto places = EvenStepPlaces(100.0f, 4, 4, 0.0f);
    ASSERT_EQ(places.size(), 4u);
    // (100 - 3 * 4) / 4 is 22 per step, and the last one ends exactly at the full width.
    EXPECT_EQ(places.front(), (std::pair<int, int>{0, 22}));
    EXPECT_EQ(places.back().first + places.back().second, 100);
    EXPECT_TRUE(EvenStepPlaces(10.0f, 4, 4, 0.0f).empty()) << "steps that do not fit keep their places";
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
