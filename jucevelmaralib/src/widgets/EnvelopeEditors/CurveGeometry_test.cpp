#include "jucevelmaralib/src/widgets/EnvelopeEditors/CurveGeometry.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

struct RangeCase {
    const char* what;
    std::size_t point;
    bool firstFixed;
    bool lastFixed;
    std::pair<int, int> range;
};

TEST(CurveGeometry, APointMovesBetweenItsNeighboursAndPinnedEndsStayAtTheEdges)
{
    const std::vector<int> xs{10, 40, 90};
    const RangeCase cases[] = {
        {"free first", 0, false, false, {0, 40}},    {"pinned first", 0, true, false, {0, 0}},
        {"middle", 1, true, true, {10, 90}},         {"free last", 2, false, false, {40, 100}},
        {"pinned last", 2, false, true, {100, 100}},
    };
    for (const RangeCase& c : cases)
        EXPECT_EQ(AllowedCurveX(xs, c.point, 100, c.firstFixed, c.lastFixed), c.range) << c.what;
}

TEST(CurveGeometry, AGapShortensEverySegmentAndTwoPointsAtOneSpotGiveNone)
{
    const std::vector<CurveSegment> segments = GappedSegments({{0, 50}, {0, 50}, {100, 50}}, 4.0f);
    ASSERT_EQ(segments.size(), 1u);
    EXPECT_EQ(segments[0].ax, 4.0f);
    EXPECT_EQ(segments[0].bx, 96.0f);
    EXPECT_EQ(segments[0].ay, 50.0f);
}

TEST(CurveGeometry, PositionsAreWrittenInStepsOf127)
{
    EXPECT_FLOAT_EQ(QuantiseTo127(0.5f), 64.0f / 127.0f) << "63.5 rounds away from zero";
    EXPECT_FLOAT_EQ(QuantiseTo127(1.0f), 1.0f);
    EXPECT_EQ(QuantiseTo127(0.0f), 0.0f);
}

TEST(CurveGeometry, TheCurveHeightComesFromTheSegmentUnderTheBar)
{
    const std::vector<CurvePixel> points{{0, 100}, {50, 0}, {100, 50}};
    EXPECT_FLOAT_EQ(CurveYAt(points, 25), 50.0f);
    EXPECT_FLOAT_EQ(CurveYAt(points, 75), 25.0f);
    EXPECT_FLOAT_EQ(CurveYAt(points, 120), 70.0f) << "beyond the end: the last segment";
    EXPECT_FLOAT_EQ(CurveYAt({{30, 10}, {30, 90}}, 30), 10.0f) << "a vertical segment";
}

TEST(CurveGeometry, AReportedVelocityFadesOverTwentyTicks)
{
    VelocityFeedback feedback;
    EXPECT_FALSE(feedback.Report(3, 0.0f));
    EXPECT_FALSE(feedback.Report(3, 1.5f));
    ASSERT_TRUE(feedback.Report(3, 1.0f)) << "1 is a velocity";
    EXPECT_EQ(FeedbackAlpha(feedback.GetLife(3)), 255);
    for (int tick = 0; tick < 10; ++tick)
        EXPECT_TRUE(feedback.Tick());
    EXPECT_EQ(FeedbackAlpha(feedback.GetLife(3)), 128);
    for (int tick = 0; tick < 9; ++tick)
        EXPECT_TRUE(feedback.Tick());
    EXPECT_FALSE(feedback.Tick()) << "out after 20 ticks";
    EXPECT_EQ(FeedbackAlpha(feedback.GetLife(3)), 0);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
