#pragma once

#include "jucevelmaralib/src/widgets/EnvelopeEditors/NoteGlows.h"

#include <array>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib {

struct CurvePixel {
    int x = 0;
    int y = 0;
    bool operator==(const CurvePixel&) const = default;
};

// The x range point `p` of a curve may take, given the x of every point in order: between its
// neighbours; the first from 0 (pinned there when `firstFixed`), the last up to `width` (pinned
// there when `lastFixed`).
std::pair<int, int> AllowedCurveX(const std::vector<int>& xs, std::size_t p, int width, bool firstFixed,
                                  bool lastFixed);

struct CurveSegment {
    float ax = 0.0f;
    float ay = 0.0f;
    float bx = 0.0f;
    float by = 0.0f;
};

// The polyline between the points shortened by `gap` pixels at both ends of every segment (each
// end truncated to a whole pixel); two points at one spot give no segment.
std::vector<CurveSegment> GappedSegments(const std::vector<CurvePixel>& points, float gap);

// A normalised position rounded to the nearest 1/127 step (halves away from zero).
float QuantiseTo127(float value);

// The y of the polyline through `points` (x ascending, at least 2) at `x`: the first segment whose
// right end lies beyond x, else the last; a vertical segment answers its left point's y.
float CurveYAt(const std::vector<CurvePixel>& points, int x);

// The velocities the engine reported: each of the 128 lit for 20 ticks.
class VelocityFeedback {
public:
    // Lights entry `i` with velocity `value`; false (nothing lit) for a value outside (0, 1].
    bool Report(int i, float value);
    // Every counter drops by one; false once all are out.
    bool Tick() { return mGlows.Tick(); }
    int GetLife(int i) const { return mGlows.GetCounter(i); }
    float GetValue(int i) const { return mValues.at(static_cast<std::size_t>(i)); }

private:
    NoteGlows mGlows;
    std::array<float, NoteGlows::kNotes> mValues{};
};

// The alpha 0..255 of a bar with `life` ticks left: life / 20 of full, rounded.
int FeedbackAlpha(int life);

}  // namespace Velmara::JuceVelmaraLib
