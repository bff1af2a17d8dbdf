#pragma once

#include <utility>
#include <vector>

// The geometry of the curve small view: a curve of N values in [-1, 1] drawn across the widget,
// optionally snapped to a coarser grid, the trails of moving positions along it and the fading
// highlight behind a tracked position. Point indices that come from data are clamped to 0 .. N-1.
namespace Velmara::JuceVelmaraLib::CurveView {

// The divisor of a quantization index: 1 .. 7 give 16, 12, 8, 6, 4, 3, 2; anything else 0 (none).
int QuantizationDivisor(int index);
// 48 / divisor, or 1 without one.
float QuantizationStep(int divisor);
// The index i snapped down to a multiple of the step.
int Quantize(int i, float step);
// The y of a curve value: 1 at the top, -1 at the bottom, clamped to [0, height].
float CurveY(float value, float height);

struct Point {
    float x = 0.0f;  // a point index; the view scales it to pixels
    float y = 0.0f;
};
using Polyline = std::vector<Point>;

// The curve through every point index, each showing the value of its quantized index.
Polyline CurvePoints(const std::vector<float>& curve, float step, float height);

// The trails of up to 32 rows of M steps (row r, step j at r * M + j; step 0 the current position,
// a row whose step 0 is 0 or -1 is inactive): trail j holds the stretch each row moved between
// steps j - 1 and j (trail 0 stays empty); `dots` are the current positions.
struct Remanence {
    std::vector<std::vector<Polyline>> trails;
    std::vector<Point> dots;
};
Remanence BuildRemanence(const std::vector<float>& rows, int steps, const std::vector<float>& curve,
                         float step, float height);

// The ages of the tracked line, one per point, 0 .. 100: every update ages all by one and makes the
// cells the tracked position passed over young again (a value above 50 moves forwards, below -50
// backwards, wrapping at the ends; in between the whole line is young).
class TrackingAges {
public:
    static constexpr int kOldest = 100;
    void Resize(int points);
    void Update(float value);
    const std::vector<int>& Ages() const { return mAges; }
    int Direction() const { return mDirection; }
    int Index() const { return mIndex; }

private:
    void Rejuvenate(int from, int to);

    std::vector<int> mAges;
    int mDirection = 0;
    int mIndex = 0;
};

// 255 for age 0 down to 0 at age 100.
int AgeAlpha(int age);
// The gradient stops (position 0 .. 1, alpha) between the two ends along the ages, for the
// direction of travel; none for direction 0.
std::vector<std::pair<float, int>> TrackingStops(const std::vector<int>& ages, int direction);

}  // namespace Velmara::JuceVelmaraLib::CurveView
