#pragma once

#include "jucevelmaralib/src/widgets/SampleWidgets/WaveformDisplayData.h"

#include <juce_graphics/juce_graphics.h>

#include <vector>

namespace Velmara::JuceVelmaraLib {

// How the sample waveform viewer draws its stroke (y downwards, pixels of the component): a centre
// line at half the line width in the curve colour at half its alpha, the stroke at the line width
// in the curve colour, and a glow of the glow colour's red, green and blue fading from its alpha to
// nothing over glowThickness on both sides (beside each segment of a line, above and below each
// column of column pairs).
struct WaveformLook {
    float width = 0.0f;
    float height = 0.0f;
    float lineWidth = 2.0f;
    float glowThickness = 0.0f;
    juce::Colour curve;
    juce::Colour glow;
    bool line = false;  // the strip is a line through samples, not column pairs
};

// The look's glow alpha: 51 beside a line, 26 around columns.
juce::uint8 GlowAlpha(const WaveformLook& look);

// Software painting.
void PaintWaveform(juce::Graphics& g, const WaveformLook& look, const std::vector<WaveformPoint>& strip);
// The same through the current OpenGL context, under a projection of the component's pixels.
void RenderWaveform(const WaveformLook& look, const std::vector<WaveformPoint>& strip);

}  // namespace Velmara::JuceVelmaraLib
