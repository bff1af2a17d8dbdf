/*
 * Checks the outline's point count, direction and bounds, then the triangles built from it. The
 * triangle tests use a plain square of four points, so each bar is four triangles or 12 vertices
 * and its extent is simple arithmetic.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/BarGeometry.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cfloat>

namespace Velmara::JuceVelmaraLib {
namespace {

// Twice the signed area: positive for a counter-clockwise outline.
float TwiceArea(const std::vector<Vertex2D>& outline)
{
    // Sums the cross products of neighbouring points, with the modulo joining the last to the
    // first; the plain square of side 6 gives 72.
    float area = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vertex2D& a = outline[i];
        const Vertex2D& b = outline[(i + 1) % outline.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

TEST(BarOutline, ARoundedSquareRunCounterClockwiseFromTheTopOfItsLeftEdge)
{
    struct Case {
        float side;
        float corner;
        std::size_t points;
    };
    const Case cases[] = {
        {6, 0, 4},     // the plain square
        {6, 2, 12},    // r 2: two segments per corner plus one
        {6, 100, 16},  // limited to just under half the side: a full pill cap
        {10, 4, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.side) + " / " + std::to_string(c.corner));
        std::vector<Vertex2D> outline;
        BuildBarOutline(c.side, c.corner, outline);
        ASSERT_EQ(outline.size(), c.points);
        // The test's own limit is exactly half the side; the tolerances below absorb the
        // difference from the radius the code uses.
        const float radius = std::min(c.side / 2, c.corner);
        EXPECT_NEAR(outline.front().x, radius, 1e-5f);
        EXPECT_NEAR(outline.front().y, c.side / 2, 1e-5f);
        EXPECT_GT(TwiceArea(outline), 0.0f);
        // The small slack covers the rounding of sines, cosines and repeated rotation.
        for (const Vertex2D& point : outline) {
            EXPECT_GE(point.x, -1e-5f);
            EXPECT_LE(point.x, c.side + 1e-5f);
            EXPECT_LE(std::abs(point.y), c.side / 2 + 1e-5f);
        }
    }
    // Without rounding the corners are exact and run (0, 3), (0, -3), (6, -3), (6, 3), so plain
    // equality works.
    std::vector<Vertex2D> square;
    BuildBarOutline(6, 0, square);
    EXPECT_EQ(square[1].x, 0.0f);
    EXPECT_EQ(square[1].y, -3.0f);
    EXPECT_EQ(square[2].x, 6.0f);
    EXPECT_EQ(square[3].y, 3.0f);
}

class BarTriangles : public testing::Test {
protected:
    BarTriangles() { BuildBarOutline(6, 0, outline); }

    // The lowest and highest y of the bar's triangles.
    std::pair<float, float> Extent(const std::vector<WaveformBar>& bars) const
    {
        std::vector<Vertex2D> vertices;
        BuildBarTriangles(bars, outline, frame, vertices);
        // Holds while every bar passed in has something to draw; a bar with upper below lower adds
        // no vertices.
        EXPECT_EQ(vertices.size(), bars.size() * 12);
        float low = FLT_MAX;
        float high = -FLT_MAX;
        for (const Vertex2D& v : vertices) {
            low = std::min(low, v.y);
            high = std::max(high, v.y);
        }
        return {low, high};
    }

    std::vector<Vertex2D> outline;
    BarFrame frame{6, 4, 100, 0};  // amplitude scale (100 - 6) / 2 = 47
};

TEST_F(BarTriangles, EachBarIsTheOutlineStretchedOverItsExtremes)
{
    EXPECT_EQ(Extent({{0, 10, 0.0f, 0.0f}}), std::make_pair(47.0f, 53.0f))
        << "silence: a square on the middle";
    // The half extent is 47 x 0.5 = 23.5 around the middle 50, plus 3 for the square: 50 - 26.5
    // and 50 + 26.5.
    EXPECT_EQ(Extent({{0, 10, 0.5f, -0.5f}}), std::make_pair(23.5f, 76.5f));
    // Equal extremes stretch nothing: the square is centred on (47 + 100) / 2 = 73.5 and reaches 3
    // each way.
    EXPECT_EQ(Extent({{0, 10, 0.5f, 0.5f}}), std::make_pair(70.5f, 76.5f));
}

TEST_F(BarTriangles, BarsFollowEachOtherAtTheirPitchAndAnEmptyOneIsLeftOut)
{
    std::vector<Vertex2D> vertices;
    // The middle bar's upper value is below its lower one, the sign of a bar over no column.
    BuildBarTriangles({{0, 10, 0, 0}, {10, 20, -FLT_MAX, FLT_MAX}, {20, 30, 0, 0}}, outline, frame, vertices);
    ASSERT_EQ(vertices.size(), 24u);
    EXPECT_EQ(vertices[0].x, 3.0f) << "the first bar's centre";
    // Index 12 starts the second bar drawn. Its x of 2 x 10 + 3 shows that the skipped bar still
    // took up a pitch.
    EXPECT_EQ(vertices[12].x, 23.0f) << "the third bar two pitches on";
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
