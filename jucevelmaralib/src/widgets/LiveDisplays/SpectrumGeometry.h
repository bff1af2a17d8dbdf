#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

enum class SpectrumDisplayMode { Curve, Gradient, PlainCurve, CurveGradient, PlainCurveOutlined };

// One stretch of the curve colour: width in unscaled pixels (-1: the rest of the width), ARGB.
struct SpectrumColourBand {
    float width = -1.0f;
    std::uint32_t colour = 0xFFFFE4C4;
};

// The dB range the grid and the labels span.
struct DbRange {
    float top = 0.0f;
    float bottom = 0.0f;
};

// The curves' range limited to -280 .. 36 dB; an auto scale that saw no level yet (max -FLT_MAX or
// min +FLT_MAX) gives -220 .. -180.
DbRange GridRange(float minDb, float maxDb);
// The grid levels: from trunc(top) - trunc(top) mod interval downwards by the interval while above
// trunc(bottom).
std::vector<int> DbLineLevels(DbRange range, int interval);
// The labelled levels: those of DbLineLevels except the truncated ends themselves.
std::vector<int> DbLabelLevels(DbRange range, int interval);
// Widens the running auto-scale range by the levels, kept within -280 .. 36 dB.
void WidenAutoScale(const std::vector<float>& levels, float& minDb, float& maxDb);
// The curve's height above its base for each level: height x (level - min) / (max - min), the
// level clamped to the range first when clipping.
std::vector<float> CurveHeights(const std::vector<float>& levels, float minDb, float maxDb, float height,
                                bool clip);
// The gradient's 0 .. 1 share of each level within the range.
std::vector<float> GradientShares(const std::vector<float>& levels, float minDb, float maxDb);
// The colour with its alpha multiplied by the factor (rounded, at most 255).
std::uint32_t ScaleAlpha(std::uint32_t argb, float factor);

// The x stretches [left, right) of the curve mode's bands from x = 0: bands of alpha 0 take no
// width; a width of -1 runs to the end.
struct BandStretch {
    float left = 0.0f;
    float right = 0.0f;
    std::uint32_t colour = 0;
};
std::vector<BandStretch> BandStretches(const std::vector<SpectrumColourBand>& bands, float scale,
                                       float width);

}  // namespace Velmara::JuceVelmaraLib
