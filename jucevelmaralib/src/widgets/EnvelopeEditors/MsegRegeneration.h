#pragma once

#include <optional>
#include <random>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The random variation of an envelope's levels (0..1, one per point). Switching on keeps the
// current levels as the base and draws a target for each, base + a uniform number in [-1, 1); an
// amount then morphs every level from its base towards its target. The generator is the standard
// mt19937 seeded with 5489 once, so each switch-on draws new targets and the first one after
// construction always draws the same. With linked ends the last point follows the first.
class MsegRegeneration {
public:
    // Nothing when already on.
    void SwitchOn(const std::vector<float>& levels, bool linkedEnds);
    // The levels stay as they were morphed.
    void SwitchOff() { mOn = false; }
    // The morphed levels, clamped to 0..1; none while off or when the amount equals the last one.
    std::optional<std::vector<float>> Morph(float amount, bool linkedEnds);

    bool IsOn() const { return mOn; }
    const std::vector<float>& GetBase() const { return mBase; }
    const std::vector<float>& GetTargets() const { return mTargets; }

private:
    bool mOn = false;
    float mLastAmount = 0.0f;
    std::vector<float> mBase;
    std::vector<float> mTargets;
    std::mt19937 mGenerator{5489u};
};

// One column of an envelope's horizontal grid: its index and its pixel edges.
struct MsegCell {
    int index = 0;
    int left = 0;
    int right = 0;
};

// The cell of `columns` (at least 1) under pixel x of a `width`-pixel editor, x clamped into the
// grid; its edges are int(c / columns x width) and int((c + 1) / columns x width).
MsegCell MsegCellAt(float x, int width, int columns);

// The pixel rows of a cell's two inner points for drawing tool `tool` at row y of a `height`-pixel
// editor: 1 flat at y; 2 from the bottom up to y; 3 from y down to the bottom; any other at the
// bottom.
std::pair<int, int> MsegToolRows(int tool, int y, int height);

// The row of the polyline through `centres` (pixel points in x order) at column x: linear between
// the two centres around x, the end centre's row outside them; `fallback` without centres.
int MsegRowAt(const std::vector<std::pair<int, int>>& centres, int x, int fallback);

}  // namespace Velmara::JuceVelmaraLib
