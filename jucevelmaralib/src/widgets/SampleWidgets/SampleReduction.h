#pragma once

#include <cstddef>
#include <vector>

// The reductions of the sample viewers: a visible window of a sample down to one minimum/maximum
// pair per pixel column, columns grouped into bars, and the filled outline of the columns. No
// drawing here; the widgets paint what these answer.
namespace Velmara::JuceVelmaraLib {

// One pixel column of a reduced window: its index, and the smallest and largest sample in it. A
// column with no frame (at the end of the sample) has minimum +FLT_MAX and maximum -FLT_MAX.
struct WaveformColumn {
    float x = 0.0f;
    float minimum = 0.0f;
    float maximum = 0.0f;
};

struct MinMax {
    float minimum = 0.0f;
    float maximum = 0.0f;
};

// The extremes of [first, last), which must not be empty; scanned eight, then four, then one
// sample at a time.
MinMax ScanMinMax(const float* first, const float* last);

// The smooth curve through the samples around position m (frames; samples outside the data count
// as 0), for windows showing fewer frames than columns.
float InterpolateAt(const float* samples, std::size_t frameCount, float m);

// The frames [start, end) x frameCount of a sample (start and end fractions of its length) over
// trunc(width) columns: each column takes step = visible frames / columns frames from where the
// previous one ended, or the interpolated value when step is below 1. Nothing for a window not
// above 0 frames or a width below 1; frames outside the sample count as absent.
std::vector<WaveformColumn> ReduceToColumns(const float* samples, std::size_t frameCount, double start,
                                            double end, float width);

// Columns [firstColumn, endColumn) of one bar with the extremes of both channels over them.
struct WaveformBar {
    std::size_t firstColumn = 0;
    std::size_t endColumn = 0;
    float upper = 0.0f;
    float lower = 0.0f;
};

// Bars of `width` pixels with `padding` between them over the columns of the first channel:
// (columns + padding) / (width + padding) bars, bar j starting where bar j - 1 ended, each pitch
// accumulated in floating point. A second channel with columns widens each bar's extremes. A bar
// over no column has upper -FLT_MAX and lower +FLT_MAX; a pitch below one pixel counts as one.
std::vector<WaveformBar> GroupIntoBars(const std::vector<WaveformColumn>& first,
                                       const std::vector<WaveformColumn>& second, float width, float padding);

// Where the outline of columns is drawn, y upwards: x is offsetX + the column index, a sample value
// v is at v x half + mid, and the outline is never thinner than minThickness.
struct OutlineFrame {
    float offsetX = 0.0f;
    float half = 0.0f;
    float mid = 0.0f;
    float minThickness = 4.0f;
};

// The closed outline of n columns as 2n (x, y) pairs: the upper edge left to right, then the lower
// edge back. A column without frames is drawn as silence.
void BuildOutline(const std::vector<WaveformColumn>& columns, const OutlineFrame& frame,
                  std::vector<float>& vertices);

}  // namespace Velmara::JuceVelmaraLib
