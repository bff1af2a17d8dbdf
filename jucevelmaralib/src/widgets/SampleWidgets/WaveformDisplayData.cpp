/*
 * Reduces a zoomed range of samples to drawable geometry and animates its height after a load.
 * ComputeWaveformDisplay picks column extremes when samples outnumber pixels and a line through
 * the samples otherwise. StrokePoints then turns either form into one strip of pixel coordinates,
 * using the caller's scale and middle. GrowInAnimation is independent of both and yields an
 * amplitude per tick.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/WaveformDisplayData.h"

#include "jucevelmaralib/src/widgets/SampleWidgets/SampleReduction.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr float kPi = 3.1415927f;

float Negated(float sample)
{
    return -std::clamp(sample, -1.0f, 1.0f);
}

void ComputeColumns(const std::vector<float>& samples, double first, double visible, int width,
                    WaveformDisplay& display)
{
    const auto count = static_cast<double>(samples.size());
    const double step = visible / width;
    display.polyline = false;
    // Zeros stand for silence, so columns the loop does not reach need no further handling.
    display.upper.assign(static_cast<std::size_t>(width - 1), 0.0f);
    display.lower.assign(static_cast<std::size_t>(width - 1), 0.0f);
    for (int u = 0; u + 1 < width; ++u) {
        // Neighbouring ranges overlap. With 1000 samples all visible over 100 pixels, step is 10:
        // column 0 spans 0 to 10 and column 1 spans 9 to 20.
        const double a = std::max(0.0, u * step + first - 1);
        const double b = std::min(count - 1, (u + 1) * step + first);
        // Beyond the last sample b stays at count - 1 while a keeps growing, so later columns
        // would be out of range too.
        if (a > b)
            break;
        const auto from = std::min(static_cast<std::size_t>(a), samples.size() - 1);
        const auto to = static_cast<std::size_t>(b);
        const MinMax extremes = to > from ? ScanMinMax(&samples[from], &samples[to])
                                          : MinMax{samples[from], samples[from]};
        // Negation turns sample values into downward y: extremes of -0.5 and 0.8 become lower 0.5
        // and upper -0.8.
        display.lower[static_cast<std::size_t>(u)] = Negated(extremes.minimum);
        display.upper[static_cast<std::size_t>(u)] = Negated(extremes.maximum);
    }
}

void ComputePolyline(const std::vector<float>& samples, double first, double visible, int width,
                     WaveformDisplay& display)
{
    display.polyline = true;
    display.points.clear();
    const auto right = static_cast<float>(width);
    if (visible <= 1.0) {
        display.points = {{0.0f, 0.0f}, {right, 0.0f}};
        return;
    }
    display.points.reserve(static_cast<std::size_t>(std::ceil(visible)));
    const double perSample = width / visible;
    // Lies in (-1, 0] and shifts the points left by the fractional part of the visible count. With
    // visible 4.5, first 2.5 and width 90, a sample takes 20 pixels and the points start at sample
    // 2 with x = -10, 10, 30.
    const double offset = std::floor(visible) - visible;
    const double index = std::trunc(first);
    for (double k = 0; index + k >= 0 && index + k < static_cast<double>(samples.size()); ++k) {
        const auto x = static_cast<float>((k + offset) * perSample);
        display.points.push_back({x, Negated(samples[static_cast<std::size_t>(index + k)])});
        if (x >= right)
            break;
    }
    // Four samples over 100 pixels end at x = 75; moving that point to 101 makes the line reach
    // past the right edge.
    if (!display.points.empty() && display.points.back().x < right)
        display.points.back().x = right + 1.0f;
}

}  // namespace

void ComputeWaveformDisplay(const std::vector<float>& samples, double zoomStart, double zoomEnd, int width,
                            WaveformDisplay& display)
{
    // Clearing comes before the checks, so unusable input leaves an empty display rather than the
    // previous one.
    display.points.clear();
    display.upper.clear();
    display.lower.clear();
    const double visible = (zoomEnd - zoomStart) * static_cast<double>(samples.size());
    const double first = zoomStart * static_cast<double>(samples.size());
    if (width < 1 || samples.empty() || !std::isfinite(visible) || !std::isfinite(first))
        return;
    if (visible > width)
        ComputeColumns(samples, first, visible, width, display);
    else
        ComputePolyline(samples, first, visible, width, display);
}

bool StrokesALine(const WaveformDisplay& display)
{
    return display.polyline && display.points.size() >= 2;
}

std::vector<WaveformPoint> StrokePoints(const WaveformDisplay& display, float scale, float mid)
{
    std::vector<WaveformPoint> strip;
    if (StrokesALine(display)) {
        strip.reserve(display.points.size());
        for (const WaveformPoint& point : display.points)
            strip.push_back({point.x, scale * point.y + mid});
        return strip;
    }
    // A polyline with fewer than two points also arrives here; after ComputeWaveformDisplay its
    // columns are empty, and so is the strip.
    if (display.upper.size() != display.lower.size())
        return strip;
    strip.reserve(2 * display.upper.size());
    for (std::size_t i = 0; i < display.upper.size(); ++i) {
        const auto x = static_cast<float>(i);
        // The extra pixel on each side keeps silence visible: with both values 0 and mid 50, the
        // column runs from 49 to 51.
        strip.push_back({x, scale * display.upper[i] + mid - 1.0f});
        strip.push_back({x, scale * display.lower[i] + mid + 1.0f});
    }
    return strip;
}

void GrowInAnimation::Restart()
{
    mTicks = 0;
    mAmplitude = 0.0f;
    mRunning = true;
}

bool GrowInAnimation::Tick()
{
    if (!mRunning)
        return false;
    ++mTicks;
    // The first tick has progress 0 and is still flat. Tick 6 has c = 0.5 and amplitude about
    // 0.958, tick 8 has c = 0.3 and about 1.013, the overshoot.
    const float progress = static_cast<float>(mTicks - 1) / 10.0f;
    const float c = 1.0f - progress;
    mAmplitude = progress >= 1.0f ? 1.0f : 1.0f - (c * c * c - c * std::sin(c * kPi) / 6.0f);
    // The tick that reaches full height already returns false, so a caller should use the
    // amplitude before acting on the result.
    mRunning = progress < 1.0f;
    return mRunning;
}

}  // namespace Velmara::JuceVelmaraLib
