#pragma once

// The geometry the filter screens share, without drawing: the logarithmic frequency grid, the
// vertical mapping of response values and the adaptive top of the dB axis.

#include "basictools/math/mapping/MappedRange.h"

#include <span>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// `count` frequencies from minHz upwards, evenly spaced on a log scale; the last one lies one step
// below maxHz. Each is limited to minHz .. maxHz.
std::vector<float> LogFrequencyGrid(int count, float minHz, float maxHz);

// The height above the bottom edge at which a value is drawn: its place on the axis times the
// height, -10 below the axis' minimum and height + 10 above its maximum.
float CurveHeight(float value, const MappingTools::MappedRange& axis, float height);

// The top of an adaptive dB axis: 3 dB above the response's peak, never below the base maximum.
float AdaptiveTop(std::span<const float> response, float baseMaximum);

// A linear range from min to max.
MappingTools::MappedRange LinearRange(float min, float max);

}  // namespace Velmara::JuceVelmaraLib
