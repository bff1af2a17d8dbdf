#pragma once

#include <cstdint>
#include <deque>
#include <vector>

// The arithmetic of the curve editor's tools over a curve of N values in [-1, 1]. Positions are
// normalised: x in [-1, 1] picks an index through the index scale h = (N - 1) / 2, y is a value.
// Every fill writes only indices inside the array.
namespace Velmara::JuceVelmaraLib::CurveDrawing {

// round((x + 1) x h), halves away from zero.
int IndexOf(float x, float indexScale);

// The straight line from (xa, ya) to (xb, yb) over the indices from round of the left end's
// position to round of the right end's, the slope taken between the unrounded positions; nothing
// when xa equals xb.
void FillLinear(std::vector<float>& values, float indexScale, float xa, float ya, float xb, float yb);
// A rise from 0 at lo to `amplitude` at hi: A (1 - e^(-k t)) / (1 - e^(-k)), t = (i - lo) / (hi - lo).
void FillExponential(std::vector<float>& values, int lo, int hi, float curvature, float amplitude);
// -A on the first half of lo .. hi (i < lo + (hi - lo) / 2), +A on the rest.
void FillSquare(std::vector<float>& values, int lo, int hi, float amplitude);
// One full sine period of amplitude A from lo to hi.
void FillSine(std::vector<float>& values, int lo, int hi, float amplitude);
// The curve plus state x 1e-10 x A at each index, the state stepping state x 196314165 +
// 907633515 (mod 2^32) after each point; `state` keeps the last one.
void FillNoise(std::vector<float>& values, const std::vector<float>& curve, int lo, int hi, float amplitude,
               std::uint32_t& state);

// The recorded states of a curve, the last undo state the current curve. Unbounded.
class History {
public:
    // Records `state` unless it equals the last one; a recorded state empties the redo history
    // and leaves that state as its only entry.
    void Push(const std::vector<float>& state);
    // The state to show after stepping back; none with fewer than two states.
    const std::vector<float>* Undo();
    // The state re-applied; none without one.
    const std::vector<float>* Redo();

    const std::deque<std::vector<float>>& UndoStates() const { return mUndo; }
    const std::deque<std::vector<float>>& RedoStates() const { return mRedo; }

private:
    std::deque<std::vector<float>> mUndo;
    std::deque<std::vector<float>> mRedo;
};

// Copies a state into a curve's storage of `bytes` bytes: as many floats as both hold.
void CopyState(const std::vector<float>& state, std::uint8_t* storage, std::size_t bytes);

}  // namespace Velmara::JuceVelmaraLib::CurveDrawing
