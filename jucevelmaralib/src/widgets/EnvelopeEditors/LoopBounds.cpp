/*
 * Index arithmetic that keeps a loop's two boundaries on their points as the chain grows and
 * shrinks, and limits where a dragged pin may put them. The functions hold no state: bounds, rules
 * and point count come in and new values go out, so the caller stores and publishes the result.
 */
#include "jucevelmaralib/src/widgets/EnvelopeEditors/LoopBounds.h"

#include <algorithm>
#include <cstdlib>

namespace Velmara::JuceVelmaraLib {
namespace {

int MinimumSpan(const LoopRules& rules)
{
    return rules.supportEmptyLoop ? 0 : 1;
}

}  // namespace

int LastLoopEnd(int count, const LoopRules& rules)
{
    return count - 1 - (rules.loopOnLastPoint ? 0 : 1);
}

LoopBounds LoopAfterInsert(LoopBounds loop, int k)
{
    if (k < 0)
        return loop;
    if (k <= loop.end)
        ++loop.end;
    if (k <= loop.start)
        ++loop.start;
    return loop;
}

LoopBounds LoopAfterRemove(LoopBounds loop, int k, int count)
{
    if (k <= 0)
        return loop;
    if (k <= loop.start)
        loop.start = std::max(loop.start - 1, 0);
    if (k > loop.end)
        return loop;
    // The start has already moved by here, so its new place is compared. {2, 3} losing point 3
    // with 3 left meets 3 >= 2 and becomes {1, 2}; with {1, 2} losing point 2 and 4 left, the end
    // stays at 2.
    if (loop.end - 1 != loop.start)
        --loop.end;
    else if (loop.end >= count - 1)
        loop = {std::max(loop.start - 1, 0), loop.start};
    return loop;
}

int NearestPoint(const std::vector<int>& centres, int x)
{
    int nearest = -1;
    for (int i = 0; i < static_cast<int>(centres.size()); ++i)
        if (nearest < 0 || std::abs(centres[i] - x) < std::abs(centres[nearest] - x))
            nearest = i;
    return nearest;
}

int StartPinTarget(int nearest, const LoopBounds& loop, const LoopRules& rules)
{
    return std::max(std::min(nearest, loop.end - MinimumSpan(rules)), 0);
}

int EndPinTarget(int nearest, const LoopBounds& loop, int count, const LoopRules& rules)
{
    const int low = loop.start + MinimumSpan(rules);
    return std::max(std::min(nearest, LastLoopEnd(count, rules)), low);
}

}  // namespace Velmara::JuceVelmaraLib
