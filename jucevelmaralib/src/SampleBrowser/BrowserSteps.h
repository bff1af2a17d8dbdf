#pragma once

#include <cstddef>
#include <functional>
#include <optional>

namespace Velmara::JuceVelmaraLib {

// The row a list steps to from its selection s (-1 for none) among n rows for a target: with no
// selection target - 1 (0 for a target of 0 or less); from row 0 the target itself, n giving
// n - 1; otherwise (s + target) modulo n on unsigned 32-bit values, so -1 steps back by one. The
// caller ignores an answer of n or more.
std::size_t WrapStep(int selected, int target, int count);

// The bank a step leaves for: direction -1 gives the previous bank (the first when none is
// selected, the last from the first), +1 the next (the first when none is selected, wrapping
// after the last).
int NeighbourBank(int selected, int count, int direction);

// Chooses banks one after the other in the direction from the selected one, until choose (which
// shows the bank and tells whether it holds samples) answers true; at most count + 1 choices.
// The bank reached, or nothing when every choice was empty.
std::optional<int> StepToBankWithSamples(int selected, int count, int direction,
                                         const std::function<bool(int bank)>& choose);

// Sample parameters hold a path of at most this many bytes.
constexpr std::size_t kMaxSamplePathBytes = 256;

}  // namespace Velmara::JuceVelmaraLib
