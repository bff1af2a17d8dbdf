#pragma once

#include <boost/circular_buffer.hpp>

#include <cstdint>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The samples of one pixel column: at least one, so that the reading always moves on (a history
// shorter than the width is drawn by interpolation instead).
unsigned SamplesPerColumn(float secondsShown, float rate, float width);

// How many samples each stream gives up this tick: whole columns of the smallest backlog.
struct StreamReadPlan {
    unsigned samples = 0;  // per stream
    unsigned columns = 0;
};
StreamReadPlan PlanStreamRead(const std::vector<int>& available, unsigned samplesPerColumn);

enum class ColumnValue { Middle, Min, Max };

// The geometry of one stream over W columns, y up from the bottom edge: value streams have one
// point per column, audio streams an upper and a lower edge (the band at least `thickness` thick).
// Bipolar streams centre on H / 2 over the usable height K, others rise from the bottom.
struct StreamColumnLook {
    unsigned width = 0;
    float height = 0.0f;
    float usable = 0.0f;
    bool bipolar = false;
    bool audio = false;
    float thickness = 2.0f;  // scaled
    ColumnValue value = ColumnValue::Middle;
};

class StreamColumns {
public:
    struct Point {
        float x = 0.0f;
        float y = 0.0f;
    };

    // Sizes the columns for the look (all of them pending).
    void Resize(const StreamColumnLook& look);
    // Scrolls the kept columns left by `pending` and recomputes the new ones from the history.
    void Update(const boost::circular_buffer<float>& history, unsigned pending);
    // Value streams: the line; audio streams: the upper edge left to right, then the lower edge
    // right to left.
    std::vector<Point> Outline() const;
    const std::vector<Point>& Upper() const { return mUpper; }
    const std::vector<Point>& Lower() const { return mLower; }

private:
    float Map(float value) const;
    void Compute(const boost::circular_buffer<float>& history, unsigned column);

    StreamColumnLook mLook;
    std::vector<Point> mUpper;  // value streams: their only points
    std::vector<Point> mLower;
};

}  // namespace Velmara::JuceVelmaraLib
