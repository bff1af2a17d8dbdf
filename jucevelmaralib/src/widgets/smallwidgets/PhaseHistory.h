#pragma once

#include <cstddef>
#include <deque>

namespace Velmara::JuceVelmaraLib {

// The last phases of a running clock as angles in radians, newest first, at most 16. When the
// phase wraps past a full turn, the older angles move down by 2 pi so that the trail through
// 12 o'clock stays continuous.
class PhaseHistory {
public:
    static constexpr std::size_t kCapacity = 16;

    // A normalised phase: 0 and 1 are 12 o'clock, 0.25 is 3 o'clock.
    void Push(float phase);
    const std::deque<float>& Angles() const { return mAngles; }

private:
    std::deque<float> mAngles;
};

}  // namespace Velmara::JuceVelmaraLib
