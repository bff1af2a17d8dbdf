/*
 * Edits a ring of gate steps with the ties between them, and turns a mouse drag around the ring
 * into such edits. GateDrag holds only the state of the drag and a snapshot for undoing: the
 * caller passes the same pattern to Press, then Move, then Release, and a true result tells it
 * that the step was acted on.
 */
#include "jucevelmaralib/src/widgets/SmallEditors/TranceGatePattern.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

int TranceGatePattern::CountFromValue(float value)
{
    // Item k of 31 arrives as k/30, and k/30 * 31 is not below k, so truncation keeps the item:
    // 14/30 gives 14.47, hence 14 and 16 steps.
    const int c = static_cast<int>(value * 31.0f);
    return c < 1 ? 2 : c < 30 ? c + 2 : 32;
}

void TranceGatePattern::ClearTiesAround(int step)
{
    if (step > 0)
        Tie(step - 1, false);
    Tie(step, false);
}

void TranceGatePattern::Rotate(bool left)
{
    // A tie that rotates onto the last step stays stored there, where Runs ignores it.
    for (GateBytes* bytes : {&steps, &ties}) {
        const auto end = bytes->begin() + count;
        if (left)
            std::rotate(bytes->begin(), bytes->begin() + 1, end);
        else
            std::rotate(bytes->begin(), end - 1, end);
    }
}

bool TranceGatePattern::Duplicate()
{
    // A longer pattern would not fit twice into the 32 entries.
    if (count > 16)
        return false;
    std::copy_n(steps.begin(), count, steps.begin() + count);
    std::copy_n(ties.begin(), count, ties.begin() + count);
    // Needs the old count, so it comes before the doubling.
    Tie(count - 1, false);
    count *= 2;
    return true;
}

std::vector<std::pair<int, int>> TranceGatePattern::Runs() const
{
    std::vector<std::pair<int, int>> runs;
    for (int i = 0; i < count; ++i) {
        int last = i;
        if (IsOn(i))
            while (last + 1 < count && ties[static_cast<std::size_t>(last)] != 0 && IsOn(last + 1))
                ++last;
        runs.emplace_back(i, last);
        i = last;
    }
    return runs;
}

bool GateDrag::Press(TranceGatePattern& pattern, int step, bool rightButton)
{
    mPressed = mStep = step;
    mMode = 0;
    if (step < 0)
        return false;
    mPressedWasOn = pattern.IsOn(step);
    if (!mPressedWasOn && !rightButton) {
        pattern.Set(step, true);
        return true;
    }
    if (mPressedWasOn && rightButton) {
        pattern.Set(step, false);
        pattern.ClearTiesAround(step);
        return true;
    }
    // A left press on an on step changes nothing yet: Move may make it a tie drag, Release a click
    // that switches it off.
    return false;
}

bool GateDrag::Move(TranceGatePattern& pattern, int step, bool rightButton)
{
    const int previous = mStep;
    mStep = step;
    const int n = pattern.count;
    const bool forwards = previous >= 0 && step == (previous + 1) % n;
    const bool backwards = previous >= 0 && step == (previous + n - 1) % n;
    if (mPressed < 0 || (!forwards && !backwards))
        return false;
    if (mMode == 0) {
        mMode = rightButton ? 3 : mPressedWasOn ? 2 : 1;
        mUndoing = false;
        // Taken after the press's own change, so it holds the pressed step as Press left it.
        mSnapshot = pattern;
    } else if (backwards != mBackwards) {
        mUndoing = !mUndoing;
    }
    mBackwards = backwards;
    if (mUndoing) {
        Undo(pattern, previous, backwards);
        if (step == mPressed)
            mUndoing = false;
    } else {
        Paint(pattern, step, backwards);
    }
    return true;
}

// No tie is set when the move wraps between the last step and step 0.
void GateDrag::Paint(TranceGatePattern& pattern, int step, bool backwards) const
{
    pattern.Set(step, mMode != 3);
    if (mMode == 3)
        pattern.ClearTiesAround(step);
    else if (mMode == 2 && backwards && step < pattern.count - 1)
        pattern.Tie(step, true);
    else if (mMode == 2 && !backwards && step > 0)
        pattern.Tie(step - 1, true);
}

// Restores the step just left and the tie between it and the step moved to: going back from 2 to
// 1, that is tie 1.
void GateDrag::Undo(TranceGatePattern& pattern, int left, bool backwards) const
{
    const bool wasOn = mSnapshot.IsOn(left);
    pattern.Set(left, wasOn);
    if (!wasOn)
        pattern.ClearTiesAround(left);
    const auto tied = [&](int i) { return mSnapshot.ties[static_cast<std::size_t>(i)] != 0; };
    if (backwards && left > 0)
        pattern.Tie(left - 1, tied(left - 1));
    else if (!backwards)
        pattern.Tie(left, left < mSnapshot.count - 1 && tied(left) && left < pattern.count - 1);
}

bool GateDrag::Release(TranceGatePattern& pattern, int step, bool rightButton)
{
    const bool click = mMode == 0 && mPressed >= 0 && mPressedWasOn && !rightButton && step == mPressed;
    if (click) {
        pattern.Set(step, false);
        pattern.ClearTiesAround(step);
    }
    mMode = 0;
    mPressed = -1;
    return click;
}

}  // namespace Velmara::JuceVelmaraLib
