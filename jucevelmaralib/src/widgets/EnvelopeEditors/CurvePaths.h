#pragma once

#include "jucevelmaralib/src/widgets/EnvelopeEditors/CurveGeometry.h"

#include <juce_graphics/juce_graphics.h>

#include <vector>

namespace Velmara::JuceVelmaraLib {

class BaseLookAndFeel;

// The paths of a curve editor `width` x `height`: the line through the point centres (one piece per
// segment, `gap` pixels short of both points, when gap > 0) and the area under it down to the
// bottom. False, both paths unchanged, for no centres or a gap that leaves no segment.
bool BuildCurvePaths(const std::vector<CurvePixel>& centres, float gap, int width, int height,
                     juce::Path& curve, juce::Path& area);

// The line glowing in `colour` (3 x scale wide, glow 30 x scale; without a library look, no line)
// over the area filled from transparent at the bottom to half the colour's alpha at the top.
void DrawCurvePaths(juce::Graphics& g, BaseLookAndFeel* look, const juce::Path& curve, const juce::Path& area,
                    float scale, juce::Colour colour, int height);

}  // namespace Velmara::JuceVelmaraLib
