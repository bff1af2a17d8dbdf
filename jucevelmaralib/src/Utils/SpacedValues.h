#pragma once

namespace Velmara::JuceVelmaraLib {

// Fills `count` values from `from` towards `to`: mode 0 evenly spaced, mode 1 evenly spaced in
// base-2 logarithms, any other mode in base-10 logarithms (the logarithmic modes need positive
// bounds). Each value grows from the previous one in single precision, so the last may differ
// slightly from `to`. With fewer than two values only out[0] is written (when count is 1).
void FillSpacedValues(int mode, float* out, float from, float to, unsigned count);

}  // namespace Velmara::JuceVelmaraLib
