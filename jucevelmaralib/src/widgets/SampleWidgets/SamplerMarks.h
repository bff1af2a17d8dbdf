#pragma once

#include "jucevelmaralib/src/widgets/SampleWidgets/BarGeometry.h"

#include <optional>
#include <vector>

// What the creative sampler visualizer draws besides its bars: the trim colouring, the loop region
// with its crossfade ramps and the playhead, from the eight values its parameters set. Positions are
// fractions of the sample, like the visible window; no drawing here, y grows upwards.
namespace Velmara::JuceVelmaraLib {

// The visible window [start, end] over a drawing of width x height pixels.
struct ViewWindow {
    double start = 0.0;
    double end = 1.0;
    float width = 0.0f;
    float height = 0.0f;

    // The pixel x of a position.
    float XOf(double position) const;
    // start <= value <= end, compared in single precision.
    bool Shows(float value) const;
};

struct SamplerMarks {
    float playhead = 0.0f;
    float trimStart = 0.0f;
    float trimStop = 1.0f;
    float loopStart = 0.0f;
    float loopStop = 0.0f;
    int loopMode = 0;       // 0: no loop
    float loopFade = 0.0f;  // a fraction of the loop's length
    bool reverse = false;

    // Each setter stores a new value and answers whether the window must be drawn again: a
    // playhead or trim end that was or is now in view; a loop end so, while looping; a loop mode
    // switched on or off while the loop meets the window (a change between two modes only stores
    // it); a fade while looping with the loop's end and the fade before it reaching the window; a
    // reversal. An unchanged value changes nothing.
    bool SetPlayhead(float value, const ViewWindow& window) { return SetShown(playhead, value, window); }
    bool SetTrimStart(float value, const ViewWindow& window) { return SetShown(trimStart, value, window); }
    bool SetTrimStop(float value, const ViewWindow& window) { return SetShown(trimStop, value, window); }
    bool SetLoopStart(float value, const ViewWindow& window) { return SetLoopEnd(loopStart, value, window); }
    bool SetLoopStop(float value, const ViewWindow& window) { return SetLoopEnd(loopStop, value, window); }
    bool SetLoopMode(int mode, const ViewWindow& window);
    bool SetLoopFade(float value, const ViewWindow& window);
    bool SetReverse(bool on);

private:
    static bool SetShown(float& mark, float value, const ViewWindow& window);
    bool SetLoopEnd(float& mark, float value, const ViewWindow& window);
    bool LoopMeets(const ViewWindow& window) const;
};

// A stretch of the drawing's x and whether it lies inside the trim range.
struct TrimBand {
    float left = 0.0f;
    float right = 0.0f;
    bool kept = true;
};

// The window's bands left to right: one over the whole width when the window lies wholly inside
// or wholly outside the trim range, else the cut-off part before the trim start (when it shows),
// the kept part and the cut-off part after the trim stop (when it shows).
std::vector<TrimBand> TrimBands(const SamplerMarks& marks, const ViewWindow& window);

// The loop region while looping and meeting the window: its x range over the full height, and the
// crossfade ramps (three vertices per triangle) at its ends, as long as the fade (limited to the
// room between the trim start and the loop start, or with reverse between the loop stop and the
// trim stop, on the other side of the loop ends).
struct LoopDrawing {
    float left = 0.0f;
    float width = 0.0f;
    std::vector<Vertex2D> ramps;
};
std::optional<LoopDrawing> ComputeLoopDrawing(const SamplerMarks& marks, const ViewWindow& window);

// The playhead's left edge, `width` pixels wide about its position, when it lies strictly inside the
// window; none otherwise.
std::optional<float> PlayheadLeft(const SamplerMarks& marks, const ViewWindow& window, float width);

}  // namespace Velmara::JuceVelmaraLib
