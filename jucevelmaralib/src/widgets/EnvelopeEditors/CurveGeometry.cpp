#include "jucevelmaralib/src/widgets/EnvelopeEditors/CurveGeometry.h"

#include <cmath>

namespace Velmara::JuceVelmaraLib {

std::pair<int, int> AllowedCurveX(const std::vector<int>& xs, std::size_t p, int width, bool firstFixed,
                                  bool lastFixed)
{
    const bool first = p == 0;
    const bool last = p + 1 == xs.size();
    if (first && firstFixed)
        return {0, 0};
    if (last && !first && lastFixed)
        return {width, width};
    const int low = first ? 0 : xs[p - 1];
    const int high = last ? width : xs[p + 1];
    return {low, high};
}

std::vector<CurveSegment> GappedSegments(const std::vector<CurvePixel>& points, float gap)
{
    std::vector<CurveSegment> segments;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const float dx = static_cast<float>(points[i + 1].x - points[i].x);
        const float dy = static_cast<float>(points[i + 1].y - points[i].y);
        const float length = std::hypot(dx, dy);
        if (length == 0.0f)
            continue;
        const float f = gap / length;
        segments.push_back({std::trunc(static_cast<float>(points[i].x) + f * dx),
                            std::trunc(static_cast<float>(points[i].y) + f * dy),
                            std::trunc(static_cast<float>(points[i + 1].x) - f * dx),
                            std::trunc(static_cast<float>(points[i + 1].y) - f * dy)});
    }
    return segments;
}

float QuantiseTo127(float value)
{
    return std::round(value * 127.0f) * 0.007874016f;
}

float CurveYAt(const std::vector<CurvePixel>& points, int x)
{
    std::size_t j = points.size() - 2;
    for (std::size_t k = 0; k + 2 < points.size(); ++k)
        if (points[k + 1].x > x) {
            j = k;
            break;
        }
    const CurvePixel& a = points[j];
    const CurvePixel& b = points[j + 1];
    if (a.x == b.x)
        return static_cast<float>(a.y);
    const float t = static_cast<float>(x - a.x) / static_cast<float>(b.x - a.x);
    return static_cast<float>(a.y) + t * static_cast<float>(b.y - a.y);
}

bool VelocityFeedback::Report(int i, float value)
{
    if (!(value > 0.0f && value <= 1.0f) || !mGlows.Fire(i, value, 0))
        return false;
    mValues[static_cast<std::size_t>(i)] = value;
    return true;
}

int FeedbackAlpha(int life)
{
    return UnitToAlpha(static_cast<float>(life) * 0.05f);
}

}  // namespace Velmara::JuceVelmaraLib
