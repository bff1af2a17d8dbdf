#pragma once

#include "jucevelmaralib/src/widgets/SmallEditors/PatternBlocks.h"

#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// A trance gate's pattern: 2 to 32 steps on a ring, each on or off, a tie joining an on step to the
// next on one into one longer gate (meaningful below the last step only).
struct TranceGatePattern {
    int count = 32;
    GateBytes steps{};
    GateBytes ties{};

    // The step count of the "nb-steps" value: 2 at 0, 32 at 1 (31 items).
    static int CountFromValue(float value);

    bool IsOn(int step) const { return steps[static_cast<std::size_t>(step)] != 0; }
    void Set(int step, bool on) { steps[static_cast<std::size_t>(step)] = on ? 1 : 0; }
    void Tie(int step, bool tied) { ties[static_cast<std::size_t>(step)] = tied ? 1 : 0; }
    // Clears the ties into and out of the step.
    void ClearTiesAround(int step);
    // Both arrays rotate by one over the first `count` entries.
    void Rotate(bool left);
    // Repeats the first n steps and ties after them (no tie across the seam) when n <= 16; false
    // (and nothing changed) above.
    bool Duplicate();
    // The drawn runs (first, last step): an on step and the on steps tied after it form one run.
    std::vector<std::pair<int, int>> Runs() const;
};

// One drag around the ring: a press on a step, moves to neighbouring steps and the release.
// Moves paint steps on (a left press on an off step), tie them (a left press on an on step) or
// erase them with their ties (the right button); moving back undoes the steps left, and a move
// that is no neighbour of the last step only moves the drag's anchor.
class GateDrag {
public:
    // True when the press changed the pattern: a left press switches an off step on, a right press
    // switches an on step off with its ties.
    bool Press(TranceGatePattern& pattern, int step, bool rightButton);
    // True when the move to `step` was handled (a neighbour of the last step) and changed things.
    bool Move(TranceGatePattern& pattern, int step, bool rightButton);
    // True when a left click without a drag on an on step, released on it, switched it off.
    bool Release(TranceGatePattern& pattern, int step, bool rightButton);

    int GetMode() const { return mMode; }

private:
    void Paint(TranceGatePattern& pattern, int step, bool backwards) const;
    void Undo(TranceGatePattern& pattern, int left, bool backwards) const;

    int mPressed = -1;
    bool mPressedWasOn = false;
    int mStep = -1;
    int mMode = 0;  // 0 none, 1 paint on, 2 tie, 3 erase
    bool mBackwards = false;
    bool mUndoing = false;
    TranceGatePattern mSnapshot;
};

}  // namespace Velmara::JuceVelmaraLib
