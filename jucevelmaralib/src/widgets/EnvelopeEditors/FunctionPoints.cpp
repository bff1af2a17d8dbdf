#include "jucevelmaralib/src/widgets/EnvelopeEditors/FunctionPoints.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr float kBendRange = 1000.0f;

float ExponentialValue(float y0, float y1, float u, float bend)
{
    if (bend == 0.0f)
        return y0 + u * (y1 - y0);
    const float step = bend > 0.0f ? y0 : y1;
    if (std::abs(bend) >= kBendRange)
        return step;
    const float y = bend > 0.0f ? y1 + (y0 - y1) * std::expm1(-bend * (1.0f - u)) / std::expm1(-bend)
                                : y0 + (y1 - y0) * std::expm1(bend * u) / std::expm1(bend);
    if (std::isnan(y))
        return step;
    return std::clamp(y, std::min(y0, y1), std::max(y0, y1));
}

float TensionValue(float y0, float y1, float u, float bend, float maxTension)
{
    static const float k = 1.0f / (std::exp(1.5f) - 1.0f);
    const float limit = maxTension > 0.0f ? maxTension : kBendRange;
    const float p = (std::exp(1.5f * std::abs(bend) / limit) - 1.0f) * limit * k + 1.0f;
    const auto pi = std::numbers::pi_v<float>;
    const float g = bend >= 0.0f ? (1.0f - std::cos(pi * std::pow(u, p))) / 2.0f
                                 : 1.0f - (1.0f - std::cos(pi * std::pow(1.0f - u, p))) / 2.0f;
    return (1.0f - g) * y0 + g * y1;
}

}  // namespace

float FunctionScreen::NormalisedX(float pixelX) const
{
    return DrawWidth() > 0.0f ? std::clamp((pixelX - margin) / DrawWidth(), 0.0f, 1.0f) : 0.0f;
}

float FunctionScreen::NormalisedY(float pixelY) const
{
    return DrawHeight() > 0.0f ? std::clamp(1.0f - (pixelY - margin) / DrawHeight(), 0.0f, 1.0f) : 0.0f;
}

void FunctionScreen::Snap(float& pixelX, float& pixelY, unsigned horizontalDivisions,
                          unsigned verticalDivisions) const
{
    const auto pull = [](float& value, float margin, float span, unsigned divisions, float magnet) {
        if (divisions == 0 || span <= 0.0f)
            return;
        const auto d = static_cast<float>(divisions);
        const float line = std::round((value - margin) * d / span) * span / d + margin;
        if (std::abs(line - value) <= magnet)
            value = line;
    };
    pull(pixelX, margin, DrawWidth(), horizontalDivisions, DrawWidth() * 0.015625f);
    pull(pixelY, margin, DrawHeight(), verticalDivisions, DrawHeight() * 0.041666668f);
}

float CurveOfFunctionBend(float bend)
{
    return (bend + kBendRange) * (0.5f / kBendRange);
}

float FunctionBendOfCurve(float curve)
{
    return (2.0f * curve - 1.0f) * kBendRange;
}

float FunctionCurveValue(float x0, float y0, float x1, float y1, float x, float bend, bool tensionMode,
                         float maxTension)
{
    if (x1 == x0)
        return y0;
    const float u = (x - x0) / (x1 - x0);
    return tensionMode ? TensionValue(y0, y1, u, bend, maxTension) : ExponentialValue(y0, y1, u, bend);
}

void FunctionPoints::SetPoints(std::vector<FunctionPoint> points)
{
    mPoints = std::move(points);
    for (FunctionPoint& point : mPoints)
        point.bend = LimitBend(point.bend);
}

void FunctionPoints::SetDefault(float level, float lastLevel)
{
    mPoints.clear();
    if (edgeContinuity) {
        mPoints.push_back({0.5f, level, 0.0f});
        return;
    }
    mPoints.push_back({0.0f, level, 0.0f});
    mPoints.push_back({1.0f, lastLevel, 0.0f});
}

std::size_t FunctionPoints::InsertNormalisedPoint(float x, float y, float bend, bool beforeEqual)
{
    x = std::clamp(x, 0.0f, 1.0f);
    const auto at = beforeEqual ? std::ranges::find_if(mPoints, [x](const auto& p) { return p.x >= x; })
                                : std::ranges::find_if(mPoints, [x](const auto& p) { return p.x > x; });
    const auto placed = mPoints.insert(at, {x, std::clamp(y, 0.0f, 1.0f), LimitBend(bend)});
    return static_cast<std::size_t>(placed - mPoints.begin());
}

bool FunctionPoints::RemovePoint(std::size_t index)
{
    if (index >= mPoints.size())
        return false;
    if (!edgeContinuity && (index == 0 || index + 1 == mPoints.size()))
        return false;
    mPoints.erase(mPoints.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

void FunctionPoints::SetPosition(std::size_t index, float x, float y)
{
    if (index >= mPoints.size())
        return;
    mPoints[index].x = std::clamp(x, 0.0f, 1.0f);
    mPoints[index].y = std::clamp(y, 0.0f, 1.0f);
}

void FunctionPoints::MovePoint(std::size_t index, float x, float y)
{
    const std::size_t n = mPoints.size();
    if (index >= n)
        return;
    float left = index > 0 ? mPoints[index - 1].x : 0.0f;
    float right = index + 1 < n ? mPoints[index + 1].x : 1.0f;
    if (!edgeContinuity && n > 1 && index == 0)
        right = 0.0f;
    if (!edgeContinuity && n > 1 && index + 1 == n)
        left = 1.0f;
    SetPosition(index, std::clamp(x, left, std::max(left, right)), y);
}

void FunctionPoints::SetBend(std::size_t index, float bend)
{
    if (index < mPoints.size())
        mPoints[index].bend = LimitBend(bend);
}

float FunctionPoints::LimitBend(float bend) const
{
    const float limit = std::abs(maxTension);
    return std::clamp(bend, -limit, limit);
}

}  // namespace Velmara::JuceVelmaraLib
