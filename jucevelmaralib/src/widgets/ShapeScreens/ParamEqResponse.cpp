/*
 * Turns normalised band parameters into the pixel columns of an equaliser's level curve.
 * Frequency, gain and Q are read from interpolated tables, DesignBand makes a biquad of them, and
 * BuildCurve evaluates the product of the biquads once per pixel column. The stored filters are
 * the inverse of the wanted response: a boost is kept as a cut, and LevelDb flips the sign when it
 * reads the level. A change to the sign in one place therefore needs the matching change in the
 * other.
 */
#include "jucevelmaralib/src/widgets/ShapeScreens/ParamEqResponse.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Velmara::JuceVelmaraLib::ParamEq {
namespace {

constexpr std::array<float, 11> kFrequencies{20.0f,     130.105f,  319.81f,   661.677f,   1204.197f, 2018.0f,
                                             3242.058f, 5129.896f, 8095.801f, 12761.026f, 20000.0f};
// Amplitudes, not dB: index 9 is 1.0, so the normalised gain 0.5 (18 x 0.5 = 9) is exactly 0 dB.
constexpr std::array<float, 19> kGains{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f,
                                       2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 9.0f, 10.0f};
constexpr std::array<float, 6> kQs{1.0f, 2.0f, 4.0f, 8.0f, 16.0f, 20.0f};
// DesignBand takes the tangent of half the angle at which Magnitude evaluates, so kOmegaScale is
// about twice kTanScale. Changing one alone would draw a peak away from its frequency.
constexpr double kTanScale = 7.123792734561627e-5;
constexpr double kOmegaScale = 0.00014247585730565955;

// The largest index whose entry is at most f; -1 when none.
int LastAtMost(float f)
{
    int index = -1;
    for (int i = 0; i < static_cast<int>(kFrequencies.size()); ++i)
        if (kFrequencies[static_cast<std::size_t>(i)] <= f)
            index = i;
    return index;
}

float Entry(int index)
{
    // The clamp matters when fmin is at or above the last entry: mLow + 1 is then 11, one past the
    // table.
    return kFrequencies[static_cast<std::size_t>(std::clamp(index, 0, 10))];
}

template <std::size_t N>
float Interpolate(const std::array<float, N>& table, float position)
{
    // The position counts in table steps and must not be negative; callers handle values outside 0
    // .. 1 first. In kGains 13.5 lies between 5 and 6 and gives 5.5.
    const int k = static_cast<int>(position);
    const float t = position - static_cast<float>(k);
    const std::size_t low = static_cast<std::size_t>(std::clamp(k, 0, static_cast<int>(N) - 1));
    const std::size_t high = std::min(low + 1, N - 1);
    return (1.0f - t) * table[low] + t * table[high];
}

Biquad Normalised(double b0, double b1, double b2, double a1, double a2, double d)
{
    return {b0 / d, b1 / d, b2 / d, a1 / d, a2 / d};
}

Biquad LowShelf(double k, double v, bool boost)
{
    const double s2 = std::sqrt(2.0) * k, s2v = std::sqrt(2.0 * v) * k, kk = k * k;
    // At 0 Hz the boost branch has magnitude 1 / v and the other v; far above the shelf both tend
    // to 1. The branches swap numerator and denominator.
    if (boost) {
        const double d = 1.0 + s2v + v * kk;
        return Normalised(1.0 + s2 + kk, 2.0 * (kk - 1.0), 1.0 - s2 + kk, 2.0 * (v * kk - 1.0),
                          1.0 - s2v + v * kk, d);
    }
    const double d = 1.0 + s2 + kk;
    return Normalised(1.0 + s2v + v * kk, 2.0 * (v * kk - 1.0), 1.0 - s2v + v * kk, 2.0 * (kk - 1.0),
                      1.0 - s2 + kk, d);
}

Biquad Peak(double k, double v, double q, bool boost)
{
    // At the centre only the k / q terms remain, so the magnitude there is plain / scaled = 1 / v
    // for a boost and v for a cut. q must not be 0.
    const double kk = k * k, plain = k / q, scaled = v * k / q;
    const double d = 1.0 + (boost ? scaled : plain) + kk;
    const double zeros = boost ? plain : scaled, poles = boost ? scaled : plain;
    return Normalised(1.0 + zeros + kk, 2.0 * (kk - 1.0), 1.0 - zeros + kk, 2.0 * (kk - 1.0),
                      1.0 - poles + kk, d);
}

Biquad HighShelf(double k, double v, bool boost)
{
    const double s2 = std::sqrt(2.0) * k, s2v = std::sqrt(2.0 * v) * k, kk = k * k;
    if (boost) {
        const double d = v + s2v + kk;
        // e equals d / v. Dividing the a coefficients by e keeps a0 at 1, while the b coefficients
        // over d bring the high end down to 1 / v and leave 0 Hz at 1.
        const double root = std::sqrt(2.0 / v) * k, e = 1.0 + root + kk / v;
        return {(1.0 + s2 + kk) / d, 2.0 * (kk - 1.0) / d, (1.0 - s2 + kk) / d, 2.0 * (kk / v - 1.0) / e,
                (1.0 - root + kk / v) / e};
    }
    const double d = 1.0 + s2 + kk;
    return Normalised(v + s2v + kk, 2.0 * (kk - v), v - s2v + kk, 2.0 * (kk - 1.0), 1.0 - s2 + kk, d);
}

}  // namespace

// The usable entries are mLow + 1 .. mHigh. For 12 .. 20000 Hz mLow is -1 and mHigh 10, which
// gives ten intervals.
FrequencyTable::FrequencyTable(float fmin, float fmax)
    : mLow(LastAtMost(fmin)), mHigh(LastAtMost(fmax)), mMax(fmax)
{}

float FrequencyTable::NormalisedToFrequency(float v) const
{
    if (v >= 1.0f)
        return mMax;
    const int span = mHigh - mLow - 1;
    if (v < 0.0f || span <= 0)
        return Entry(mLow + 1);
    // With ten intervals v = 0.35 gives d = 3.5, halfway between entries 3 and 4: about 932.9 Hz.
    const float d = static_cast<float>(span) * v;
    const int k = static_cast<int>(d);
    const float t = d - static_cast<float>(k);
    return (1.0f - t) * Entry(mLow + 1 + k) + t * Entry(mLow + 2 + k);
}

float FrequencyTable::FrequencyToNormalised(float f) const
{
    int j = -1;
    for (int i = std::max(mLow + 1, 0); i <= mHigh; ++i)
        if (Entry(i) <= f)
            j = i;
    if (j < 0)
        return 0.0f;
    if (j >= mHigh)
        return 1.0f;
    // Here mLow < j < mHigh, so entry j + 1 exists and the divisor below is at least 1. 932.9 Hz
    // gives j = 3 and within = 0.5, back to 0.35.
    const float within = (f - Entry(j)) / (Entry(j + 1) - Entry(j));
    return (static_cast<float>(j - mLow - 1) + within) / static_cast<float>(mHigh - mLow - 1);
}

float DisplayRange::Apply(float t) const
{
    if (!IsValid())
        return t;
    // Linear in Hz: with a range of 100 .. 1100, t = 10010 gives m = 0.5 and 600 Hz.
    const float m = std::clamp((t - 20.0f) / (20000.0f - 20.0f), 0.0f, 1.0f);
    return (1.0f - m) * a + m * b;
}

float DisplayRange::Unapply(float f) const
{
    if (!IsValid())
        return f;
    // IsValid guarantees b > a, so the division is defined; frequencies outside the range end at
    // 20 or 20000.
    return 20.0f + (20000.0f - 20.0f) * std::clamp((f - a) / (b - a), 0.0f, 1.0f);
}

float GainDb(float normalisedGain)
{
    float amplitude = 10.0f;
    if (normalisedGain < 0.0f)
        amplitude = 0.1f;
    else if (normalisedGain < 1.0f)
        amplitude = Interpolate(kGains, 18.0f * normalisedGain);
    return 20.0f * std::log10(amplitude);
}

float PeakQ(float normalisedQ, bool inverted, double rho)
{
    const float q = inverted ? 1.0f - normalisedQ : normalisedQ;
    float q0 = 20.0f;
    if (q < 0.0f)
        q0 = 1.0f;
    else if (q < 1.0f)
        q0 = Interpolate(kQs, 5.0f * q);
    // The table Q stands at rho = 1 and doubles at rho = 0. A normalised Q of 0.5 reads position
    // 2.5, between 4 and 8, so q0 is 6.
    return static_cast<float>(q0 * std::pow(2.0, 1.0 - rho));
}

Biquad DesignBand(BandType type, double f, double gainDb, double q)
{
    // The argument must stay below pi / 2, where the tangent changes sign; 20000 Hz gives about
    // 1.42.
    const double k = std::tan(f * kTanScale);
    // v is at least 1 whatever the sign of the gain; the boost flag carries the direction. At 0 dB
    // v is 1 and both branches give a magnitude of 1.
    const double v = std::pow(10.0, std::abs(gainDb) / 20.0);
    switch (type) {
        case BandType::LowShelf:
            return LowShelf(k, v, gainDb > 0.0);
        case BandType::Peak:
            return Peak(k, v, q, gainDb > 0.0);
        case BandType::HighShelf:
            return HighShelf(k, v, gainDb >= 0.0);
    }
    return {};
}

double Magnitude(const std::vector<Biquad>& bands, double f)
{
    const double w = f * kOmegaScale;
    const double c1 = std::cos(w), s1 = std::sin(w), c2 = std::cos(2.0 * w), s2 = std::sin(2.0 * w);
    double squared = 1.0;
    for (const Biquad& band : bands) {
        // Numerator and denominator are both multiplied by z squared, which has magnitude 1 and
        // cancels, so the b2 and a2 terms have no imaginary part.
        const double nr = band.b0 * c2 + band.b1 * c1 + band.b2, ni = band.b0 * s2 + band.b1 * s1;
        const double dr = c2 + band.a1 * c1 + band.a2, di = s2 + band.a1 * s1;
        squared *= (nr * nr + ni * ni) / (dr * dr + di * di);
    }
    return std::sqrt(squared);
}

double LevelDb(const std::vector<Biquad>& bands, double f)
{
    // A +20 dB peak is stored with magnitude 0.1 at its centre, and the minus turns that into +20.
    const double level = -20.0 * std::log10(Magnitude(bands, f));
    return std::isfinite(level) ? level : 0.0;
}

float PixelAxis::FrequencyToX(double f) const
{
    // Ratio() is an integer, 1666 for 12 .. 20000; both conversions use it, so they stay inverse
    // apart from the inset and the floor. f must be positive.
    return std::floor(left + usableWidth * static_cast<float>(std::log(f / fmin) / std::log(Ratio())));
}

double PixelAxis::XToFrequency(double p) const
{
    return fmin * std::pow(10.0, p * std::log10(Ratio()) / usableWidth);
}

std::vector<BandSlots> LayOutBands(int peaks)
{
    std::vector<BandSlots> bands;
    int next = 0;
    for (int b = 0; b < peaks + 2; ++b) {
        BandSlots slots;
        // The order of the increments below is the order of the element's parameter list. Three
        // peaks take 3 + 3 x 4 + 3 = 18 positions.
        slots.type = b == 0 ? BandType::LowShelf : (b == peaks + 1 ? BandType::HighShelf : BandType::Peak);
        slots.frequency = next++;
        slots.gain = next++;
        slots.q = slots.type == BandType::Peak ? next++ : -1;
        slots.on = next++;
        bands.push_back(slots);
    }
    return bands;
}

float DisplayFrequency(const BandState& band, const FrequencyTable& table)
{
    return band.range.Apply(table.NormalisedToFrequency(band.frequency));
}

std::vector<Biquad> SwitchedOnFilters(const std::vector<BandState>& bands, const FrequencyTable& table,
                                      double rho, bool invertedQ)
{
    std::vector<Biquad> filters;
    // Skipped bands leave no gap, so an index into the result is not a band number. Shelves get a
    // Q too, which DesignBand ignores.
    for (const BandState& band : bands)
        if (band.on != 0)
            filters.push_back(DesignBand(band.slots.type, DisplayFrequency(band, table), GainDb(band.gain),
                                         PeakQ(band.q, invertedQ, rho)));
    return filters;
}

bool IsFlat(const std::vector<BandState>& bands)
{
    // The empty check must come first, as front() needs an element. The low shelf's gain counts
    // even when it is off; a false result only means that the columns are evaluated one by one.
    return !bands.empty() && bands.front().gain == 0.5f &&
           std::all_of(bands.begin(), bands.end(),
                       [](const BandState& band) { return band.on == 0 || band.gain == 0.5f; });
}

std::vector<float> SmoothColumns(const std::vector<float>& ys)
{
    const int n = static_cast<int>(ys.size());
    std::vector<float> smoothed(ys.size());
    for (int i = 0; i < n; ++i) {
        // The window shrinks evenly at both ends, so the first and last values stay as they are
        // and a straight slope is not bent.
        const int half = std::min({2, i, n - 1 - i});
        float sum = 0.0f;
        for (int j = i - half; j <= i + half; ++j)
            sum += ys[static_cast<std::size_t>(j)];
        smoothed[static_cast<std::size_t>(i)] = sum / static_cast<float>(2 * half + 1);
    }
    return smoothed;
}

CurveColumns BuildCurve(const CurveBox& box, const std::vector<Biquad>& bands, bool flat)
{
    const auto toY = [&box](double level) {
        // With a range of 30, a height of 100 and the bottom at 101, level 0 gives 101 - 50 = 51.
        const float y = box.bottomY - static_cast<float>((box.levelRange + level) * box.usableHeight /
                                                         (2.0 * box.levelRange));
        return std::clamp(y, box.topY, box.bottomY);
    };
    const double flatLevel = LevelDb(bands, box.axis.XToFrequency(0.0));
    CurveColumns curve;
    curve.startY = toY(flatLevel);
    // Column 0 is startY, so x begins one further; the half pixel keeps the column of fmax out: at
    // 300 the last x is 299.
    const float end = box.axis.FrequencyToX(box.axis.fmax) - 0.5f;
    for (float x = box.axis.left + 1.0f; x < end; x += 1.0f) {
        curve.xs.push_back(x);
        curve.ys.push_back(flat ? curve.startY
                                : toY(LevelDb(bands, box.axis.XToFrequency(x - box.axis.left))));
    }
    if (!flat)
        curve.ys = SmoothColumns(curve.ys);
    return curve;
}

std::string FormatFrequencyLabel(float value)
{
    float v = value >= 1000.0f ? value / 1000.0f : value;
    // Cutting before printing keeps %.1f from rounding up: 1990 gives 1.9K, not 2.0K. The K
    // depends on the uncut value, so 999.96 prints as 999.9.
    v = std::floor(10.0f * v) / 10.0f;
    char text[32];
    std::snprintf(text, sizeof text, v != std::floor(v) ? "%.1f" : "%.0f", static_cast<double>(v));
    return std::string(text) + (value >= 1000.0f ? "K" : "");
}

}  // namespace Velmara::JuceVelmaraLib::ParamEq
