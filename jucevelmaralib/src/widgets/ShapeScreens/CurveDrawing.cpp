/*
 * Writes lines, shapes and noise into an array of curve values and keeps the undo and redo states
 * of such a curve. The fills share one bounds-checked write, so a span may reach past either end
 * of the array. History moves whole states between two stacks, and CopyState puts a state back
 * into raw storage.
 */
#include "jucevelmaralib/src/widgets/ShapeScreens/CurveDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Velmara::JuceVelmaraLib::CurveDrawing {
namespace {

// Drops writes outside the array; the callers' running value, phase or noise state still advances
// over the skipped indices.
void Put(std::vector<float>& values, int index, float value)
{
    if (index >= 0 && index < static_cast<int>(values.size()))
        values[static_cast<std::size_t>(index)] = value;
}

}  // namespace

// With 21 values the scale is 10, so x 0.25 lands on 12.5 and gives index 13.
int IndexOf(float x, float indexScale)
{
    return static_cast<int>(std::round((x + 1.0f) * indexScale));
}

void FillLinear(std::vector<float>& values, float indexScale, float xa, float ya, float xb, float yb)
{
    if (xa == xb)
        return;
    // Each height moves with its end, so the loop can run upwards whichever way the line was
    // drawn.
    if (xa > xb) {
        std::swap(xa, xb);
        std::swap(ya, yb);
    }
    const float left = (xa + 1.0f) * indexScale;
    const float right = (xb + 1.0f) * indexScale;
    const float slope = (yb - ya) / (right - left);
    float value = ya;
    for (int i = static_cast<int>(std::round(left)); i <= static_cast<int>(std::round(right)); ++i) {
        Put(values, i, value);
        value += slope;
    }
}

void FillExponential(std::vector<float>& values, int lo, int hi, float curvature, float amplitude)
{
    if (lo > hi)
        return;
    const float r = 1.0f / static_cast<float>(hi - lo);
    // Dividing by this brings the last point to the full amplitude. The curvature must not be 0,
    // which would make it 0.
    const float scale = 1.0f - std::exp(-curvature);
    for (int i = lo; i <= hi; ++i)
        Put(values, i, amplitude * (1.0f - std::exp(-curvature * static_cast<float>(i - lo) * r)) / scale);
}

void FillSquare(std::vector<float>& values, int lo, int hi, float amplitude)
{
    if (lo > hi)
        return;
    // For 0 .. 4 this is 2: indices 0 and 1 are low, and the middle index 2 already belongs to the
    // high part.
    const float half = static_cast<float>(hi - lo) * 0.5f;
    for (int i = lo; i <= hi; ++i)
        Put(values, i, static_cast<float>(i) < static_cast<float>(lo) + half ? -amplitude : amplitude);
}

void FillSine(std::vector<float>& values, int lo, int hi, float amplitude)
{
    const float step = 6.2831855f / static_cast<float>(hi - lo);
    float phase = 0.0f;
    for (int i = lo; i <= hi; ++i) {
        Put(values, i, std::sin(phase) * amplitude);
        phase += step;
    }
}

void FillNoise(std::vector<float>& values, const std::vector<float>& curve, int lo, int hi, float amplitude,
               std::uint32_t& state)
{
    for (int i = lo; i <= hi; ++i) {
        const float base = i >= 0 && i < static_cast<int>(curve.size()) ? curve[static_cast<std::size_t>(i)]
                                                                        : 0.0f;
        // Read as signed, the state gives offsets of both signs, at most about 0.215 times the
        // amplitude (2^31 x 1e-10).
        Put(values, i, static_cast<float>(static_cast<std::int32_t>(state)) * 1e-10f * amplitude + base);
        state = state * 196314165u + 907633515u;
    }
}

void History::Push(const std::vector<float>& state)
{
    if (!mUndo.empty() && mUndo.back() == state)
        return;
    mUndo.push_back(state);
    mRedo.assign(1, state);
}

// The first state stays in place, so there is one to return to. The pointer refers to the
// history's own entry: use or copy it before changing the history again.
const std::vector<float>* History::Undo()
{
    if (mUndo.size() < 2)
        return nullptr;
    mRedo.push_back(std::move(mUndo.back()));
    mUndo.pop_back();
    return &mUndo.back();
}

const std::vector<float>* History::Redo()
{
    if (mRedo.empty())
        return nullptr;
    mUndo.push_back(std::move(mRedo.back()));
    mRedo.pop_back();
    return &mUndo.back();
}

void CopyState(const std::vector<float>& state, std::uint8_t* storage, std::size_t bytes)
{
    if (storage != nullptr)
        std::memcpy(storage, state.data(), std::min(bytes, state.size() * sizeof(float)));
}

}  // namespace Velmara::JuceVelmaraLib::CurveDrawing
