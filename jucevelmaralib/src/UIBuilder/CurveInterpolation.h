#pragma once

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// The value at x of the segment (x1, y1)-(x2, y2) bent by `curve`: a straight line for 0 (which
// extrapolates), an exponential for other factors (clamped between y1 and y2), y1 from 1000 up,
// y2 from -1000 down; the mean of y1 and y2 when x1 = x2.
float InterpolateCurve(float x1, float y1, float x2, float y2, float x, float curve);

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
