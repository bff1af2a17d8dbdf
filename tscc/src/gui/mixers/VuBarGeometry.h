#pragma once

#include <juce_graphics/juce_graphics.h>

#include <optional>
#include <vector>

namespace Velmara::Tessaro {

// What the application's level meter draws of one bar, in view coordinates with y upwards: the
// low-level segment (optional), the signal segment up to the load threshold, the load segment above
// it and the peak marker. Thresholds are display positions (0..1 of the height).
struct VuBarStyle {
    juce::Colour signal{0xFF0000FF};
    juce::Colour load{0xFFFFA500};
    std::optional<juce::Colour> lowLoad;
    float loadThreshold = 0.0f;
    float lowThreshold = 0.0f;
    float scale = 1.0f;                    // the component's scale factor
    float peakCursorSize = 0.0f;           // the marker's thickness as a fraction of the height
    std::optional<juce::Colour> disabled;  // set when the meter or a parent is disabled
};

struct VuBarSegment {
    juce::Colour colour;
    float bottom = 0.0f;
    float top = 0.0f;
};

// The segments of a bar of height h from y for the level and the peak (both clamped to 0..1).
std::vector<VuBarSegment> VuBarSegments(float level, float peak, float y, float h, const VuBarStyle& style);

// A band of the bar's height (y upwards) whose rows are all covered by the same segments: their
// colours in drawing order, the last drawn on top.
struct VuBarRun {
    std::vector<juce::Colour> stack;
    float bottom = 0.0f;
    float top = 0.0f;
};

// The bar's covered height cut where the set of covering segments changes, bottom up; a segment
// drawn from a top below its bottom covers the span between them, an empty one nothing. Adjacent
// bands with the same segments are one band; uncovered spans have none.
std::vector<VuBarRun> VuBarRuns(const std::vector<VuBarSegment>& segments);

// The lighter middle column of a segment: each of red, green and blue 37.5% of the way to 255.
juce::Colour VuBarTint(juce::Colour colour);

// The load threshold in dB of a load-threshold choice (0..4); nothing for another index.
std::optional<float> LoadThresholdDb(int index);

}  // namespace Velmara::Tessaro
