#pragma once

#include <cstdint>
#include <deque>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// One point of a trace: its distance in samples from the previous point (the first: from the
// window's start) and the value there.
struct FeedbackPoint {
    float length = 0.0f;
    float value = 0.0f;
};

enum class FeedbackDataType { Float, Byte };

// The values of a feedback block: native floats (size / 4 of them), or every byte / 255.
std::vector<float> DecodeFeedback(const std::uint8_t* data, std::size_t size, FeedbackDataType type);

// The last `history` samples of a feedback parameter as a short piecewise-linear list: runs of
// nearly collinear samples (slope within 8 % + 0.001, at most 8 samples) merge into one point, and
// the window's start slides along the first segment as samples arrive.
class FeedbackTrace {
public:
    // A history of at least 1 sample.
    explicit FeedbackTrace(unsigned history = 1) : mHistory(history) {}

    void SetHistory(unsigned history) { mHistory = history; }
    unsigned GetHistory() const { return mHistory; }
    // Appends the values; false when a full, flat trace stayed at the value of the last append
    // (nothing changed to draw).
    bool Append(const std::vector<float>& values);
    void Clear();

    unsigned GetSampleCount() const { return mCount; }
    const std::deque<FeedbackPoint>& GetPoints() const { return mPoints; }
    // Every point within 0.001 of the first (and not more than history / 8 + 2 of them).
    bool IsFlat() const;

    // The points to draw on a width x height area (y up), at most 1024: a trace not yet full starts
    // right of the left edge. Bipolar maps 0 .. 1 onto the height between the margins, otherwise
    // 0.5 .. 1.
    struct Point {
        float x = 0.0f;
        float y = 0.0f;
    };
    std::vector<Point> Layout(float width, float height, float thickness, bool bipolar) const;

private:
    void Trim(float excess);

    unsigned mHistory;
    unsigned mCount = 0;
    std::deque<FeedbackPoint> mPoints;
    float mFlatValue = -1.0f;
};

// The alpha factor of vertical grid line i of n divisions.
float GridLineFactor(unsigned i, unsigned n);

}  // namespace Velmara::JuceVelmaraLib
