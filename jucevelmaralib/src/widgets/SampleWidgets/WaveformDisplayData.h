#pragma once

#include <vector>

// What the sample waveform viewer draws of its samples, and its grow-in after a load; no drawing
// here.
namespace Velmara::JuceVelmaraLib {

// y is a sample value negated (y grows downwards) and kept inside -1 .. 1.
struct WaveformPoint {
    float x = 0.0f;
    float y = 0.0f;
};

// Either a line through the visible samples (fewer samples than pixels) or, per pixel column, the
// negated largest (upper) and smallest (lower) sample.
struct WaveformDisplay {
    bool polyline = false;
    std::vector<WaveformPoint> points;
    std::vector<float> upper;
    std::vector<float> lower;

    // The current representation holds nothing to draw.
    bool IsEmpty() const { return polyline ? points.empty() : upper.empty() || lower.empty(); }
};

// The window [zoomStart, zoomEnd) (fractions of the samples) over `width` pixels. More samples than
// pixels: width - 1 columns, column u over the samples from u x step + s - 1 to (u + 1) x step + s
// (s the first visible sample, step the samples per pixel); columns past the samples show silence.
// Otherwise a line with one point per sample from the first visible one, the last point carried to
// width + 1, or a flat line for at most one visible sample. Nothing for no samples, a width below
// 1 or a window that is not a number.
void ComputeWaveformDisplay(const std::vector<float>& samples, double zoomStart, double zoomEnd, int width,
                            WaveformDisplay& display);

// The line strip the display is drawn as, in pixels (y downwards): the line through the points at
// (x, scale x y + mid) when it has two or more; else, per column i, (i, scale x upper + mid - 1)
// then (i, scale x lower + mid + 1).
std::vector<WaveformPoint> StrokePoints(const WaveformDisplay& display, float scale, float mid);
// Whether StrokePoints answers a line through samples rather than column pairs.
bool StrokesALine(const WaveformDisplay& display);

// The rise of a freshly loaded waveform from flat to full height, slightly past it, in eleven ticks
// of kPeriodMs: at tick k the progress is (k - 1) / 10 and the amplitude 1 - (c^3 - c sin(c pi) / 6)
// with c = 1 - progress, exactly 1 from tick 11 on, when it stops.
class GrowInAnimation {
public:
    static constexpr int kPeriodMs = 33;

    // Back to flat, running.
    void Restart();
    // One tick; false once it has stopped.
    bool Tick();
    float GetAmplitude() const { return mAmplitude; }
    bool IsRunning() const { return mRunning; }

private:
    int mTicks = 0;
    float mAmplitude = 1.0f;
    bool mRunning = false;
};

}  // namespace Velmara::JuceVelmaraLib
