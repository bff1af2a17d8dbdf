/*
 * Computes what a level bar shows, without drawing anything. VuBarSegments places the coloured
 * pieces for a level and a peak, and VuBarRuns cuts their result into bands of constant covering,
 * which lets a caller reuse one picture row per band. The tint and the threshold table are
 * independent helpers without state.
 */
#include "tscc/src/gui/mixers/VuBarGeometry.h"

#include <algorithm>
#include <array>

namespace Velmara::Tessaro {

std::vector<VuBarSegment> VuBarSegments(float level, float peak, float y, float h, const VuBarStyle& style)
{
    const float a = std::clamp(level, 0.0f, 1.0f);
    const float b = peak > 0.0f ? std::min(peak, 1.0f) : 0.0f;
    const auto colour = [&](juce::Colour own) { return style.disabled.value_or(own); };
    std::vector<VuBarSegment> segments;

    float low = 0.0f;
    float gap = 0.0f;
    if (style.lowLoad) {
        low = std::min(style.lowThreshold, a) * h;
        if (low > 0.00001f) {
            segments.push_back({colour(*style.lowLoad), y, y + low});
            gap = 2.0f * style.scale;
        } else {
            low = 0.0f;
        }
    }
    // This segment is added even when it is empty, as at level 0.
    segments.push_back({colour(style.signal), y + gap + low, y + std::min(a, style.loadThreshold) * h});
    if (a > style.loadThreshold) {
        // Leaves a gap of two scaled units above the threshold. With level 0.8, threshold 0.6,
        // height 100, scale 1 and no low segment, the signal covers 0 to 60 and the load 62 to 80.
        // A level just over the threshold gives no positive length and no load segment.
        const float length = (a - style.loadThreshold) * h - (gap + 2.0f * style.scale);
        if (length > 0.0f) {
            const float bottom = y + style.loadThreshold * h + 2.0f * style.scale;
            segments.push_back({colour(style.load), bottom, bottom + length});
        }
    }
    // Added last, so the marker lies over the bar where they overlap; its colour follows the peak,
    // not the level.
    if (a < b) {
        const float top = y + b * h;
        const float thickness = h * style.peakCursorSize;
        segments.push_back(
            {colour(b > style.loadThreshold ? style.load : style.signal), top - thickness, top});
    }
    return segments;
}

std::vector<VuBarRun> VuBarRuns(const std::vector<VuBarSegment>& segments)
{
    std::vector<float> edges;
    for (const VuBarSegment& segment : segments)
        if (segment.bottom != segment.top) {
            edges.push_back(segment.bottom);
            edges.push_back(segment.top);
        }
    std::sort(edges.begin(), edges.end());
    // Exact comparison works here and below because the edges are unchanged copies of the
    // segments' own values.
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<VuBarRun> runs;
    for (std::size_t i = 1; i < edges.size(); ++i) {
        std::vector<juce::Colour> stack;
        // A load segment from 62 to 80 and a marker from 76 to 81 give three bands: 62 to 76, 76
        // to 80 with both colours, and 80 to 81.
        for (const VuBarSegment& segment : segments)
            if (std::min(segment.bottom, segment.top) <= edges[i - 1] &&
                std::max(segment.bottom, segment.top) >= edges[i])
                stack.push_back(segment.colour);
        if (stack.empty())
            continue;
        if (!runs.empty() && runs.back().top == edges[i - 1] && runs.back().stack == stack)
            runs.back().top = edges[i];
        else
            runs.push_back({std::move(stack), edges[i - 1], edges[i]});
    }
    return runs;
}

juce::Colour VuBarTint(juce::Colour colour)
{
    // The result is cut, not rounded: 0 becomes 95 (from 95.625), and 255 stays 255.
    const auto lighten = [](juce::uint8 c) {
        return static_cast<juce::uint8>(255.0f - (255.0f - static_cast<float>(c)) * 0.625f);
    };
    return juce::Colour(lighten(colour.getRed()), lighten(colour.getGreen()), lighten(colour.getBlue()),
                        colour.getAlpha());
}

std::optional<float> LoadThresholdDb(int index)
{
    static constexpr std::array<float, 5> kDb{-1.0f, -3.0f, -6.0f, -9.0f, -12.0f};
    // Index 5 is already past the table and yields nothing, which lets the caller keep its former
    // threshold.
    if (index < 0 || index >= static_cast<int>(kDb.size()))
        return std::nullopt;
    return kDb[static_cast<std::size_t>(index)];
}

}  // namespace Velmara::Tessaro
