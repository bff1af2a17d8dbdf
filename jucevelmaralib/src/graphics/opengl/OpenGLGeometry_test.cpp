/*
 * Checks the point lists the drawing routines are built on, by comparing them with coordinates
 * worked out by hand, so no GL context is needed. Thick polylines come back as flat floats, which
 * AsPoints pairs up again before they are compared through ExpectNear or by their distance from a
 * joint.
 */
#include "jucevelmaralib/src/graphics/opengl/OpenGLGraphicalUtility.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Velmara::JuceVelmaraLib {
namespace {

using G = OpenGLGraphicalUtility;
using P = juce::Point<float>;
constexpr float kPi = juce::MathConstants<float>::pi;

// Compares with a tolerance because sines, square roots and summed steps do not come out exact.
void ExpectNear(P actual, P expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// The vertex pairs of a thick polyline as points.
PointList AsPoints(const FloatList& floats)
{
    PointList points;
    for (std::size_t i = 0; i + 1 < floats.size(); i += 2)
        points.emplace_back(floats[i], floats[i + 1]);
    return points;
}

TEST(OpenGLGeometry, ArcPointsRunFromTheStartToTheEndAngle)
{
    // The point already in the list shows that arc points are appended: one plus five makes six,
    // and the arc starts at index 1.
    PointList points{{-1.0f, -1.0f}};
    G::MakeArcPoints(points, 4, 10.0f, 0.0f, kPi / 2, 100.0f, 50.0f);
    ASSERT_EQ(points.size(), 6u);
    ExpectNear(points[1], {110.0f, 50.0f});
    // Index 3 is step 2 of 4, halfway through the quarter circle at 45 degrees.
    ExpectNear(points[3], {100.0f + 10.0f * std::cos(kPi / 4), 50.0f + 10.0f * std::sin(kPi / 4)});
    ExpectNear(points[5], {100.0f, 60.0f});

    // An empty and a reversed range both add nothing.
    for (const auto& [start, end] : {std::pair{1.0f, 1.0f}, std::pair{2.0f, 1.0f}}) {
        PointList none;
        G::MakeArcPoints(none, 4, 10.0f, start, end, 0.0f, 0.0f);
        EXPECT_TRUE(none.empty()) << start << " " << end;
    }
}

TEST(OpenGLGeometry, EllipseSegmentsGrowWithTheLargerRadiusFromTwenty)
{
    struct Case {
        float rx, ry;
        int segments;
    };
    // 41 and 61 halve to 20.5 and 30.5, which shows that the fraction is cut off rather than
    // rounded.
    for (const Case& c :
         {Case{10, 8, 20}, Case{100, 50, 50}, Case{50, 100, 50}, Case{41, 0, 20}, Case{61, 3, 30}})
        EXPECT_EQ(G::EllipseSegmentCount(c.rx, c.ry), c.segments) << c.rx << "x" << c.ry;
}

TEST(OpenGLGeometry, BezierFlatteningGivesTwentyPointsPerSegmentAndTheLastEnd)
{
    const std::vector<CubicSegment> segments{{{0, 0}, {0, 10}, {10, 10}, {10, 0}},
                                             {{10, 0}, {10, -10}, {20, -10}, {20, 0}},
                                             {{20, 0}, {25, 5}, {30, 5}, {35, 2}}};
    const PointList points = G::FlattenBezier(segments);
    ASSERT_EQ(points.size(), 61u);
    ExpectNear(points.front(), {0, 0});
    // Index 20 is the start of the second segment, which stands in for the end of the first.
    ExpectNear(points[20], {10, 0});
    // t = 0.5 of the first segment: 0.125 P0 + 0.375 C1 + 0.375 C2 + 0.125 P3.
    ExpectNear(points[10], {5.0f, 7.5f});
    ExpectNear(points.back(), {35, 2});
    EXPECT_TRUE(G::FlattenBezier({}).empty());
}

TEST(OpenGLGeometry, AnOpenPolylineGetsSquareEnds)
{
    FloatList out;
    // Thickness 2 puts the edges 1 above and 1 below the line. They stop at x = 0 and x = 10, with
    // no cap beyond the ends.
    G::MakeThickPolyline({{0, 0}, {10, 0}}, out, 2.0f);
    const PointList v = AsPoints(out);
    ASSERT_EQ(v.size(), 4u);
    ExpectNear(v[0], {0, 1});
    ExpectNear(v[1], {0, -1});
    ExpectNear(v[2], {10, 1});
    ExpectNear(v[3], {10, -1});

    FloatList none;
    // A single point has no direction, so there is nothing to draw.
    G::MakeThickPolyline({{3, 3}}, none, 2.0f);
    EXPECT_TRUE(none.empty());
}

TEST(OpenGLGeometry, AClosedSquareIsMitredAtEveryCornerWithoutAGapAtTheStart)
{
    FloatList out;
    // The last point repeats the first within 1e-4.
    G::MakeThickPolyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0.00005f, 0}}, out, 2.0f);
    const PointList v = AsPoints(out);
    // Four sides plus the first side again, four vertices each.
    ASSERT_EQ(v.size(), 20u);
    // Half the thickness is 1, and at a right angle the miter is 1 / cos 45° = 1.414 long.
    const float miter = std::sqrt(2.0f);
    const std::vector<P> corners{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    for (std::size_t side = 0; side < 5; ++side) {
        const P a = corners[side % 4];
        const P b = corners[(side + 1) % 4];
        EXPECT_NEAR(v[4 * side].getDistanceFrom(a), miter, 1e-3f) << side;
        EXPECT_NEAR(v[4 * side + 1].getDistanceFrom(a), miter, 1e-3f) << side;
        EXPECT_NEAR(v[4 * side + 2].getDistanceFrom(b), miter, 1e-3f) << side;
        EXPECT_NEAR(v[4 * side + 3].getDistanceFrom(b), miter, 1e-3f) << side;
    }
    // The fifth side has to match the first exactly, or the closing joint would show a step.
    for (std::size_t i = 0; i < 4; ++i)
        ExpectNear(v[16 + i], v[i]);
}

TEST(OpenGLGeometry, AUTurnGetsABevelTriangleAtTheTurn)
{
    FloatList out;
    // The directions are (1, 0) and about (-0.995, 0.0995); their product of -0.995 is below the
    // limit of -0.75, so the turn is not mitred.
    G::MakeThickPolyline({{0, 0}, {10, 0}, {0, 1}}, out, 2.0f);
    const PointList v = AsPoints(out);
    // Four vertices for the first segment, the triangle at 4 to 6, then four for the second
    // segment.
    ASSERT_EQ(v.size(), 4u + 3u + 4u);
    // The triangle ends on the joint itself; the second segment starts at plain offsets there.
    ExpectNear(v[6], {10, 0});
    EXPECT_NEAR(v[7].getDistanceFrom({10, 0}), 1.0f, 1e-4f);
    EXPECT_NEAR(v[8].getDistanceFrom({10, 0}), 1.0f, 1e-4f);
    // The first segment's end at the turn is not mitred to a spike either.
    EXPECT_NEAR(v[2].getDistanceFrom({10, 0}), 1.0f, 1e-4f);
}

TEST(OpenGLGeometry, FringePointsLieThreePixelsOutsideAClosedPath)
{
    const PointList square{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    // At (0, 0) the averaged direction is (0.707, -0.707), which moves the point to about (-2.12,
    // -2.12), outside the square.
    const PointList fringe = G::MakeFringePoints(square, 3.0f);
    ASSERT_EQ(fringe.size(), square.size());
    // Mid-side point direction (1, 0): moved by (3 * 0, -3 * 1).
    const PointList line{{0, 0}, {5, 0}, {10, 0}};
    ExpectNear(G::MakeFringePoints(line, 3.0f)[1], {5, -3});
    // The closing corner averages its two sides.
    ExpectNear(fringe.front(), fringe.back());
    EXPECT_NEAR(fringe.front().getDistanceFrom({0, 0}), 3.0f, 1e-4f);
    // Two points are below the minimum of three.
    EXPECT_TRUE(G::MakeFringePoints({{0, 0}, {1, 1}}, 3.0f).empty());
}

TEST(OpenGLGeometry, CurveBandsTileTheRangeWithOverlappingData)
{
    PointList hundred;
    for (int i = 0; i < 100; ++i)
        hundred.emplace_back(static_cast<float>(i), 0.0f);
    // Short lists for the single-band cases: one well below the limit of 64 points and one exactly
    // on it.
    PointList ten(hundred.begin(), hundred.begin() + 10);
    PointList sixtyFour(hundred.begin(), hundred.begin() + 64);

    struct Case {
        // A reference, so the lists above must outlive the cases.
        const PointList& points;
        int count;
        std::vector<SegmentBand> bands;
    };
    // In the first case both bands meet at 59, but the second takes its data from point 55 on: 45
    // points up to 99. The last band ends the margin of 4 past its last point, at 103.
    const std::vector<Case> cases{
        {hundred, 100, {{0, 64, 0.0f, 59.0f, 0}, {55, 45, 59.0f, 103.0f, 1}}},
        {ten, 10, {{0, 10, 0.0f, 13.0f, 0}}},
        {sixtyFour, 64, {{0, 64, 0.0f, 67.0f, 0}}},
        {hundred, 0, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(G::ComputeSegmentBands(4, c.points, c.count), c.bands) << c.count;
}

TEST(OpenGLGeometry, PointsBecomeFlatFloats)
{
    EXPECT_EQ(G::PointsToFloats({{1, 2}, {3, 4}}), (FloatList{1, 2, 3, 4}));
    FloatList reused{9, 9, 9, 9, 9, 9};
    // The longer list shrinks from six values to two, so nothing of its old contents is left.
    G::PointsToFloats({{5, 6}}, reused);
    EXPECT_EQ(reused, (FloatList{5, 6}));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
