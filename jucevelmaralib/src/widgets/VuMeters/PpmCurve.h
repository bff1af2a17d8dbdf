#pragma once

namespace Velmara::JuceVelmaraLib {

// The display position (0 at -70 dB, 0.5 at -20 dB, 1 at 0 dB, piecewise in the logarithm) of a
// linear level; levels above 0 dB give positions above 1, and 0, negative levels and NaN give 0.
float PpmCurve(float level);

// A level in dB as a linear level.
float DbToLinear(double db);

}  // namespace Velmara::JuceVelmaraLib
