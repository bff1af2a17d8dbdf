#pragma once

#include <vector>

namespace Velmara::JuceVelmaraLib {

// The loop of a loopable envelope: the indices of its start and end points.
struct LoopBounds {
    int start = 0;
    int end = 1;
};

struct LoopRules {
    bool supportEmptyLoop = false;  // the start may reach the end
    bool loopOnLastPoint = false;   // the end may be the last point
};

// The last point index the loop end may take among `count` points.
int LastLoopEnd(int count, const LoopRules& rules);

// The loop after a point was inserted at k: boundaries at or after k move up with their points.
LoopBounds LoopAfterInsert(LoopBounds loop, int k);
// The loop after point k (k > 0) was removed, leaving `count` points: boundaries after it move
// down; a loop that would become empty at (or past) the new last point moves back one, its start never
// below 0.
LoopBounds LoopAfterRemove(LoopBounds loop, int k, int count);

// The point whose centre is nearest to x, the first on a tie; -1 without points.
int NearestPoint(const std::vector<int>& centres, int x);
// Where a dragged pin puts its boundary when the point nearest to it is `nearest`.
int StartPinTarget(int nearest, const LoopBounds& loop, const LoopRules& rules);
int EndPinTarget(int nearest, const LoopBounds& loop, int count, const LoopRules& rules);

}  // namespace Velmara::JuceVelmaraLib
