#pragma once

#include <array>
#include <string>
#include <vector>

// The response of the parametric equalisers: the frequency, gain and Q tables their normalised
// parameters go through, the biquad of each band and the pixel columns of the drawn level curve.
namespace Velmara::JuceVelmaraLib::ParamEq {

enum class BandType { LowShelf, Peak, HighShelf };

// One band's filter; a0 is 1.
struct Biquad {
    double b0 = 1.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0;
};

// The normalised frequency over the table entries between fmin and fmax (Hz): 1 gives fmax, below
// 0 the first entry at or above fmin; between entries the frequency is interpolated linearly.
class FrequencyTable {
public:
    FrequencyTable(float fmin, float fmax);
    float NormalisedToFrequency(float v) const;
    // The inverse: 0 below the first entry, 1 at or above the last.
    float FrequencyToNormalised(float f) const;

private:
    int mLow;
    int mHigh;
    float mMax;
};

// A band's display range [a, b] Hz; it applies only with a >= 0 and b > a.
struct DisplayRange {
    float a = 20.0f;
    float b = 20000.0f;
    bool IsValid() const { return a >= 0.0f && b > a; }
    // The table frequency t of 20 .. 20000 Hz moved into the range.
    float Apply(float t) const;
    // Back from the range into 20 .. 20000 Hz.
    float Unapply(float f) const;
};

// 20 log10 of the gain table at the normalised gain: 0.5 is 0 dB, 0 is -20 dB, 1 is +20 dB.
float GainDb(float normalisedGain);
// The Q of a peak for its normalised Q (1 .. 20 through the table, times 2^(1 - rho)).
float PeakQ(float normalisedQ, bool inverted, double rho);
// The band's filter designed at f Hz, gain dB and Q; a positive gain stores the cut filter.
Biquad DesignBand(BandType type, double f, double gainDb, double q);
// The product of the bands' magnitudes at f Hz (1 without bands).
double Magnitude(const std::vector<Biquad>& bands, double f);
// The drawn level -20 log10 of the magnitude, dB; 0 for a magnitude that is not finite or not positive.
double LevelDb(const std::vector<Biquad>& bands, double f);

// The logarithmic axis between fmin and fmax (integer Hz) over a box of usable pixels.
struct PixelAxis {
    int fmin = 12;
    int fmax = 20000;
    float left = 0.0f;
    float usableWidth = 1.0f;
    int Ratio() const { return fmax / fmin; }
    float FrequencyToX(double f) const;
    // p counted from the left inset.
    double XToFrequency(double p) const;
};

// The curve's columns: its start y at column 0, then the x and the smoothed y of every column up
// to the last frequency; y runs from bottomY (level -range dB) up by usableHeight (+range dB),
// clamped to [topY, bottomY]. A flat curve evaluates the level once and is not smoothed.
struct CurveColumns {
    float startY = 0.0f;
    std::vector<float> xs;
    std::vector<float> ys;
};
struct CurveBox {
    PixelAxis axis;
    float topY = 0.0f;
    float bottomY = 0.0f;
    float usableHeight = 1.0f;
    float levelRange = 30.0f;
};
CurveColumns BuildCurve(const CurveBox& box, const std::vector<Biquad>& bands, bool flat);

// The positions of a band's parameters in the element's list (q is -1 for a shelf) and its values.
struct BandSlots {
    BandType type = BandType::Peak;
    int frequency = -1;
    int gain = -1;
    int q = -1;
    int on = -1;
};
struct BandState {
    BandSlots slots;
    float frequency = 0.5f;
    float gain = 0.5f;
    float q = 0.5f;
    int on = 0;  // the ceiling of the switch value
    DisplayRange range;
};
// A low shelf, `peaks` peaks and a high shelf, their parameters one after the other; the number of
// positions they take is the last band's `on` + 1.
std::vector<BandSlots> LayOutBands(int peaks);
// The band's frequency as drawn and designed: the table value moved into its display range.
float DisplayFrequency(const BandState& band, const FrequencyTable& table);
// The filters of the switched-on bands.
std::vector<Biquad> SwitchedOnFilters(const std::vector<BandState>& bands, const FrequencyTable& table,
                                      double rho, bool invertedQ);
// The low shelf and every switched-on band at 0 dB: the curve is a straight line.
bool IsFlat(const std::vector<BandState>& bands);

// A centred moving average whose half width at column i is min(2, i, n - 1 - i).
std::vector<float> SmoothColumns(const std::vector<float>& ys);

// 1234 gives "1.2K", 20000 "20K", 12 "12", -15 "-15": tenths, cut down, "K" from 1000.
std::string FormatFrequencyLabel(float value);

}  // namespace Velmara::JuceVelmaraLib::ParamEq
