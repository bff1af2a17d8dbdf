// The geometry of the OpenGL drawing routines: point lists only, no GL calls.

#include "jucevelmaralib/src/graphics/opengl/OpenGLGraphicalUtility.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

namespace {

using Vec = juce::Point<float>;

// A zero vector stays zero instead of becoming NaN, so repeated points in a path give a zero
// direction.
Vec Normalised(Vec v)
{
    const float length = v.getDistanceFromOrigin();
    return length > 0.0f ? v / length : Vec{};
}

// A quarter turn: direction (1, 0) gives the normal (0, 1).
Vec NormalOf(Vec direction)
{
    return {-direction.y, direction.x};
}

// The miter offset at a joint between two segment normals, for half thickness h.
Vec Miter(Vec normalBefore, Vec normalAfter, Vec normalCurrent, float h)
{
    const Vec miter = Normalised(normalBefore + normalAfter);
    const float along = miter.getDotProduct(normalCurrent);
    // Opposite normals cancel out when the path turns straight back; the division below would then
    // blow up, so the plain normal is used.
    if (std::abs(along) < 1e-6f)
        return normalCurrent * h;
    // Lengthened so that the edge stays h away from the segment: at a right angle `along` is 0.707
    // and the offset 1.414 * h.
    return miter * (h / along);
}

void Append(FloatList& out, Vec p)
{
    out.push_back(p.x);
    out.push_back(p.y);
}

}  // namespace

// Appends count + 1 points, both ends included, and keeps what the list already holds. Angles are
// in radians; an empty or reversed range or a count below 1 adds nothing.
void OpenGLGraphicalUtility::MakeArcPoints(PointList& points, int count, float radius, float startAngle,
                                           float endAngle, float centreX, float centreY)
{
    if (startAngle >= endAngle || count < 1)
        return;
    points.reserve(static_cast<std::size_t>(count) + points.size() + 1);
    for (int i = 0; i <= count; ++i) {
        // Worked out from i rather than summed up, so rounding errors do not build up towards the
        // end angle.
        const float angle = startAngle +
                            (endAngle - startAngle) * static_cast<float>(i) / static_cast<float>(count);
        points.emplace_back(centreX + radius * std::cos(angle), centreY + radius * std::sin(angle));
    }
}

int OpenGLGraphicalUtility::EllipseSegmentCount(float radiusX, float radiusY)
{
    // Half the larger radius, at least 20, with the fraction cut off: radius 61 gives 30, radius
    // 41 gives 20.
    return static_cast<int>(std::max(20.0f, std::max(radiusX, radiusY) / 2.0f));
}

PointList OpenGLGraphicalUtility::FlattenBezier(const std::vector<CubicSegment>& segments)
{
    PointList out;
    out.reserve(segments.size() * 20 + 1);
    for (const CubicSegment& s : segments) {
        float t = 0.0f;
        // Stops at t = 0.95, because the end of a segment is expected to be the start of the next;
        // just the last end is added after the loop. Three segments give 61 points.
        for (int i = 0; i < 20; ++i, t += 0.05f) {
            const float u = 1.0f - t;
            out.push_back(s.start * (u * u * u) + s.control1 * (3.0f * t * u * u) +
                          s.control2 * (3.0f * t * t * u) + s.end * (t * t * t));
        }
    }
    if (!segments.empty())
        out.push_back(segments.back().end);
    return out;
}

// Appends x, y pairs for a triangle strip, four vertices per segment and three more at a sharp
// turn. Fewer than two points add nothing.
void OpenGLGraphicalUtility::MakeThickPolyline(const PointList& points, FloatList& out, float thickness)
{
    if (points.size() < 2)
        return;
    const float h = thickness / 2.0f;
    PointList q = points;
    // Ends within 1e-4 count as closed. The points A B C D A become D A B C D A B C, so the loop
    // draws the four sides and then AB again, which covers the joint at the start.
    if (q.size() >= 3 && q.front().getDistanceFrom(q.back()) <= 1e-4f) {
        q.back() = q.front();
        // Read before the list grows, while the index still counts from the original end.
        const Vec secondToLast = q[q.size() - 2];
        q.push_back(q[1]);
        q.push_back(q[2]);
        q.insert(q.begin(), secondToLast);
    } else {
        // Mirrors the neighbour beyond each end, so the direction carries on and the end offset is
        // the plain normal: (0, 0), (10, 0) gets (-10, 0) and (20, 0).
        const Vec first = q[0] * 2.0f - q[1];
        const Vec last = q[q.size() - 1] * 2.0f - q[q.size() - 2];
        q.insert(q.begin(), first);
        q.push_back(last);
    }
    // q[i - 1] and q[i + 2] supply the directions for the joints; the added outer points are not
    // drawn as segments of their own.
    for (std::size_t i = 1; i + 2 < q.size(); ++i) {
        const Vec a = q[i];
        const Vec b = q[i + 1];
        const Vec dPrev = Normalised(a - q[i - 1]);
        const Vec dCur = Normalised(b - a);
        const Vec dNext = Normalised(q[i + 2] - b);
        const Vec nPrev = NormalOf(dPrev);
        const Vec nCur = NormalOf(dCur);
        const Vec nNext = NormalOf(dNext);
        Vec offsetA = Miter(nPrev, nCur, nCur, h);
        Vec offsetB = Miter(nCur, nNext, nCur, h);
        // Beyond a turn of about 139 degrees a miter would be longer than 2.8 * h, so the outer
        // side gets a triangle instead.
        if (dPrev.getDotProduct(dCur) < -0.75f) {
            const float cross = dPrev.x * dCur.y - dPrev.y * dCur.x;
            // A positive cross product is a turn towards the normal, which puts the outer side
            // opposite to it.
            const float side = cross > 0.0f ? -1.0f : 1.0f;
            Append(out, a + nPrev * (side * h));
            Append(out, a + nCur * (side * h));
            Append(out, a);
            offsetA = nCur * h;
        }
        // The same limit at the far end: this segment stops square, and the next one adds the
        // triangle.
        if (dCur.getDotProduct(dNext) < -0.75f)
            offsetB = nCur * h;
        Append(out, a + offsetA);
        Append(out, a - offsetA);
        Append(out, b + offsetB);
        Append(out, b - offsetB);
    }
}

FloatList OpenGLGraphicalUtility::PointsToFloats(const PointList& points)
{
    FloatList out;
    PointsToFloats(points, out);
    return out;
}

void OpenGLGraphicalUtility::PointsToFloats(const PointList& points, FloatList& out)
{
    // Replaces the old contents, so a list can be reused between calls.
    out.resize(points.size() * 2);
    for (std::size_t i = 0; i < points.size(); ++i) {
        out[2 * i] = points[i].x;
        out[2 * i + 1] = points[i].y;
    }
}

// Moves each point by exactly `distance` across the averaged direction, without lengthening it at
// corners. The side is the opposite of NormalOf: going along (1, 0), points move towards negative
// y.
PointList OpenGLGraphicalUtility::MakeFringePoints(const PointList& points, float distance)
{
    PointList outer;
    const std::size_t n = points.size();
    if (n < 3)
        return outer;
    const bool closed = points.front() == points.back();
    outer.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        // In a closed path the last point repeats the first, so the neighbour before the first is
        // n - 2. At an open end the point is its own neighbour, and the zero direction leaves the
        // other side to decide.
        Vec previous = i > 0 ? points[i - 1] : (closed ? points[n - 2] : points[i]);
        Vec next = i + 1 < n ? points[i + 1] : (closed ? points[1] : points[i]);
        const Vec d1 = Normalised(points[i] - previous);
        const Vec d2 = Normalised(next - points[i]);
        const Vec g = Normalised(d1 + d2);
        outer.emplace_back(points[i].x + distance * g.y, points[i].y - distance * g.x);
    }
    return outer;
}

// Splits a curve with ascending x into bands of at most 64 points. The bands meet edge to edge
// while their points overlap by about `margin`, so the curve near an edge is known on both sides.
// A count of 0 or less gives none.
std::vector<SegmentBand> OpenGLGraphicalUtility::ComputeSegmentBands(int margin, const PointList& points,
                                                                     int count)
{
    std::vector<SegmentBand> bands;
    count = std::min(count, static_cast<int>(points.size()));
    const auto fMargin = static_cast<float>(margin);
    int start = 0;
    int left = 0;
    for (int remaining = count; remaining > 0; remaining = count - start) {
        const int n = std::min(remaining, 64);
        const int lastOfBand = start + n - 1;
        const bool last = start + n >= count;
        int j = lastOfBand;
        float right = points[static_cast<std::size_t>(j)].x + fMargin;
        if (!last) {
            // Pulls the right edge back until the band's data reaches `margin` past it. With
            // points at x = 0..99 and margin 4, the first band ends in point 63 and its edge falls
            // on 59.
            while (j > left + 1 &&
                   points[static_cast<std::size_t>(lastOfBand)].x - points[static_cast<std::size_t>(j)].x <
                       fMargin)
                --j;
            right = points[static_cast<std::size_t>(j)].x;
        }
        bands.push_back(
            {start, n, points[static_cast<std::size_t>(left)].x, right, static_cast<int>(bands.size())});
        if (last)
            break;
        left = j;
        int next = j;
        // Goes back another margin for the data of the next band: from 59 to point 55, while its
        // left edge stays at 59.
        while (next > start + 1 && right - points[static_cast<std::size_t>(next)].x < fMargin)
            --next;
        start = next;
    }
    return bands;
}

}  // namespace Velmara::JuceVelmaraLib
