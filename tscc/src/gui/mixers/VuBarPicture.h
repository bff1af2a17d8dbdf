#pragma once

#include "tscc/src/gui/mixers/VuBarGeometry.h"

#include <juce_graphics/juce_graphics.h>

#include <vector>

namespace Velmara::Tessaro {

// The glow the meter's OpenGL pass lays under its bar: the bar blurred along x by the
// "common/BlurX" program, a box of 2r + 1 pixels (r the blur size truncated to 1 .. 32, the
// picture's edge pixels repeated beyond it) times the bloom, each channel clamped to 1.
struct VuBarGlow {
    float blurSize = 4.0f;
    float bloom = 1.4f;
};

// Where the bar lies across the picture: from x, barWidth wide.
struct VuBarColumns {
    float x = 0.0f;
    float width = 0.0f;
};

// The picture (width x height, to be drawn at the meter's origin) of what the meter's OpenGL pass
// draws: the segments (y upwards from the picture's bottom) rasterised as OpenGL does, a pixel
// covered when its centre lies inside, each with its colour at both sides and its tint in the
// middle, blended over the glow of the same bar. Blending the picture over a background gives
// the colours the pass blends there.
juce::Image PaintVuBar(int width, int height, const std::vector<VuBarSegment>& segments, VuBarColumns columns,
                       VuBarGlow glow);

}  // namespace Velmara::Tessaro
