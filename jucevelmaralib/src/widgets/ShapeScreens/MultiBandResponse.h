#pragma once

#include <vector>

// The response and the axes of the multi-band equaliser: each band's magnitude over the columns'
// frequencies, the log frequency axis with its grid columns and the dB axis.
namespace Velmara::JuceVelmaraLib::MultiBand {

// Band types: 0 low shelf, 1 high shelf, 2 peak; any other type is flat.
constexpr int kLowShelf = 0;
constexpr int kHighShelf = 1;
constexpr int kPeak = 2;

// The linear magnitude at f Hz of a band at `frequency` Hz, `gainDb` and q (A = 10^(gain / 40),
// K = 1 / q^2).
float BandMagnitude(int type, float frequency, float gainDb, float q, float f);

// The log frequency axis over the columns margin .. width - 1 - margin.
struct FrequencyAxis {
    float minFrequency = 10.0f;
    float maxFrequency = 30000.0f;
    int margin = 0;
    int width = 0;
    int Columns() const { return width - 2 * margin; }
    // The centre x of a frequency, clamped to the axis.
    float FrequencyToX(float frequency) const;
};

// Each column's frequency (clamped to the axis), and the grid: a minor line where a frequency
// passes a multiple of the current decade (10, 20, .. 90, 100, 200 ..), a major line where it
// reaches the next decade.
struct FrequencyColumns {
    std::vector<float> frequencies;
    std::vector<int> minorGrid;
    std::vector<int> majorGrid;
};
FrequencyColumns BuildFrequencyColumns(const FrequencyAxis& axis);

// The dB axis over the height: the y of a gain and of a product of magnitudes (floored at -120 dB;
// one that is not finite is 0 dB).
struct GainAxis {
    float minGain = -15.0f;
    float maxGain = 15.0f;
    int height = 0;
    float GainToY(float gainDb) const;
    float MagnitudeToY(float magnitude) const;
};

}  // namespace Velmara::JuceVelmaraLib::MultiBand
