#pragma once

#include <optional>

namespace Velmara::JuceVelmaraLib {

struct SampleData;

// The zero crossing nearest to a position of the sample (a fraction of its length, limited to
// 0 .. 1 first), as a fraction again. The search leaves the position's frame one pair at a time,
// forward then backward, forward first; a pair (g, g + 1) whose values have opposite signs, or a
// zero, crosses at the interpolated point between them. A stereo pair crosses where both channels
// do (the first channel's point), or where one does and the other is below 0.001 there. No sample,
// no channel or no crossing gives the limited position back.
float SnapToZeroCrossing(const SampleData* sample, float position);

// Where the stereo sample crosses zero between frames g and g + 1, in frames; none when it does
// not (the rule above). g + 1 must lie inside the sample.
std::optional<float> FindStereoZeroCrossing(const SampleData& sample, unsigned g);

}  // namespace Velmara::JuceVelmaraLib
