#include "jucevelmaralib/src/Tutorials/FocusMask.h"

#include <algorithm>
#include <cstddef>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr int kEdgeBand = 4;

bool Overlaps(const FocusRect& a, const FocusRect& b)
{
    return !a.IsEmpty() && !b.IsEmpty() && a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() &&
           b.y < a.Bottom();
}

bool Within(int value, int low, int high)
{
    return value >= low && value <= high;
}

using Cluster = std::vector<FocusRect>;

bool Touches(const Cluster& cluster, const FocusRect& hole)
{
    return std::any_of(cluster.begin(), cluster.end(), [&](const FocusRect& member) {
        return Overlaps({member.x - 1, member.y - 1, member.width + 2, member.height + 2}, hole);
    });
}

std::vector<Cluster> MakeClusters(const std::vector<FocusRect>& holes)
{
    std::vector<Cluster> clusters;
    for (const FocusRect& hole : holes) {
        auto found = std::find_if(clusters.begin(), clusters.end(),
                                  [&](const Cluster& cluster) { return Touches(cluster, hole); });
        if (found == clusters.end())
            clusters.push_back({hole});
        else
            found->push_back(hole);
    }
    return clusters;
}

enum class Direction { Up, Right, Down, Left };

struct TraceStep {
    const FocusRect* rect;
    OutlinePoint point;
    Direction direction;
};

// One move along the current rectangle's edge: to its corner, or to the nearest member edge that
// crosses it (the later member on equal distance).
TraceStep Advance(const Cluster& cluster, const TraceStep& at)
{
    const FocusRect& r = *at.rect;
    const OutlinePoint p = at.point;
    TraceStep next{&r, {}, Direction::Up};
    switch (at.direction) {
        case Direction::Up:
            next = {&r, {r.x, r.y}, Direction::Right};
            for (const FocusRect& q : cluster)
                if (!(q == r) && Within(r.x, q.x, q.Right()) && Within(q.Bottom(), r.y, r.Bottom()) &&
                    q.Bottom() <= p.y && q.Bottom() >= next.point.y)
                    next = {&q, {r.x, q.Bottom()}, q.x < r.x ? Direction::Left : Direction::Up};
            break;
        case Direction::Right:
            next = {&r, {r.Right(), r.y}, Direction::Down};
            for (const FocusRect& q : cluster)
                if (!(q == r) && Within(r.y, q.y, q.Bottom()) && Within(q.x, r.x, r.Right()) && q.x >= p.x &&
                    q.x <= next.point.x)
                    next = {&q, {q.x, r.y}, q.y < r.y ? Direction::Up : Direction::Right};
            break;
        case Direction::Down:
            next = {&r, {r.Right(), r.Bottom()}, Direction::Left};
            for (const FocusRect& q : cluster)
                if (!(q == r) && Within(r.Right(), q.x, q.Right()) && Within(q.y, r.y, r.Bottom()) &&
                    q.y >= p.y && q.y <= next.point.y)
                    next = {
                        &q, {r.Right(), q.y}, r.Right() == q.Right() ? Direction::Down : Direction::Right};
            break;
        case Direction::Left:
            next = {&r, {r.x, r.Bottom()}, Direction::Up};
            for (const FocusRect& q : cluster)
                if (!(q == r) && Within(r.Bottom(), q.y, q.Bottom()) && Within(q.Right(), r.x, r.Right()) &&
                    q.Right() <= p.x && q.Right() >= next.point.x)
                    next = {&q,
                            {q.Right(), r.Bottom()},
                            r.Bottom() < q.Bottom() ? Direction::Down : Direction::Left};
            break;
    }
    return next;
}

OutlineContour TraceCluster(const Cluster& cluster)
{
    const auto start = std::min_element(cluster.begin(), cluster.end(),
                                        [](const FocusRect& a, const FocusRect& b) { return a.x < b.x; });
    const OutlinePoint origin{start->x, start->Bottom()};
    OutlineContour contour{origin};
    // A deterministic walk over n members visits at most n × (4 + 4n) points × 4 directions
    // before it repeats itself.
    const std::size_t n = cluster.size();
    const std::size_t bound = 16 * n * (n + 1);
    TraceStep at{&*start, origin, Direction::Up};
    for (std::size_t step = 0; step < bound; ++step) {
        at = Advance(cluster, at);
        if (at.point == origin)
            break;
        if (!(at.point == contour.back()))
            contour.push_back(at.point);
    }
    return contour;
}

}  // namespace

void AddHole(std::vector<FocusRect>& holes, const FocusRect& hole, int overlayWidth, int overlayHeight)
{
    if (hole.IsEmpty())
        return;
    const int dx = hole.x <= kEdgeBand ? kEdgeBand - hole.x : 0;
    const int dy = hole.y <= kEdgeBand ? kEdgeBand - hole.y : 0;
    FocusRect inset{hole.x + dx, hole.y + dy, hole.width - dx, hole.height - dy};
    if (hole.x + inset.width >= overlayWidth - kEdgeBand)
        inset.width -= kEdgeBand;
    if (hole.y + inset.height >= overlayHeight - kEdgeBand)
        inset.height -= kEdgeBand;
    holes.push_back(inset);
}

void SubtractRect(std::vector<FocusRect>& rects, const FocusRect& area)
{
    std::vector<FocusRect> kept;
    kept.reserve(rects.size() + 4);
    for (const FocusRect& r : rects) {
        if (!Overlaps(r, area)) {
            kept.push_back(r);
            continue;
        }
        const int top = std::max(r.y, area.y);
        const int bottom = std::min(r.Bottom(), area.Bottom());
        const FocusRect pieces[] = {{r.x, r.y, r.width, top - r.y},
                                    {r.x, bottom, r.width, r.Bottom() - bottom},
                                    {r.x, top, area.x - r.x, bottom - top},
                                    {area.Right(), top, r.Right() - area.Right(), bottom - top}};
        for (const FocusRect& piece : pieces)
            if (!piece.IsEmpty())
                kept.push_back(piece);
    }
    rects = std::move(kept);
}

std::vector<FocusRect> SubtractHoles(int overlayWidth, int overlayHeight, const std::vector<FocusRect>& holes)
{
    std::vector<FocusRect> mask;
    if (overlayWidth >= 1 && overlayHeight >= 1)
        mask.push_back({0, 0, overlayWidth, overlayHeight});
    for (const FocusRect& hole : holes)
        SubtractRect(mask, hole);
    return mask;
}

std::vector<OutlineContour> BuildOutlineContours(const std::vector<FocusRect>& holes)
{
    std::vector<OutlineContour> contours;
    for (const Cluster& cluster : MakeClusters(holes))
        contours.push_back(TraceCluster(cluster));
    return contours;
}

}  // namespace Velmara::JuceVelmaraLib
