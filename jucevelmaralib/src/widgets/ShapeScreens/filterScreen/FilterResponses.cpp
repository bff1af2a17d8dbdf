/*
 * Evaluates closed-form filter responses point by point, mostly as powers or magnitudes put
 * through a logarithm. The public functions first derive what is constant for a setting, such as
 * corners, coefficients or formants, and then usually run Fill with a lambda that uses them.
 * Ripple needs further passes, because it unwraps the phase across neighbouring points and scales
 * by the largest value. Nothing is kept between calls except constant ranges built on first use.
 */
#include "jucevelmaralib/src/widgets/ShapeScreens/filterScreen/FilterResponses.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr float kTwoPi = 6.2831855f;

float Square(float x)
{
    return x * x;
}

// Writes f(frequency) for every frequency.
template <typename F>
void Fill(Frequencies frequencies, Response out, F&& f)
{
    // The length of out is not checked, so it must hold at least as many values as there are
    // frequencies.
    for (std::size_t i = 0; i < frequencies.size(); ++i)
        out[i] = f(frequencies[i]);
}

// The value limited to 20 .. 20000 Hz.
float Clamp20k(float x)
{
    return x > 20000.0f ? 20000.0f : std::max(x, 20.0f);
}

float FirstOrder(int mode, float w)
{
    const float w2 = w * w;
    return mode == 0 ? 10.0f * std::log10(1.0f / (w2 + 1.0f)) : 10.0f * std::log10(w2 / (w2 + 1.0f));
}

// The phase of one to three cascaded second-order all-passes, wrapped into -pi .. pi.
float AllPassPhase(int slope, float w, float q)
{
    const float a = 1.0f - w * w;
    const float b = w / q;
    // One section has the phase -2 * atan(b / a). For more sections t becomes the tangent of two
    // or three times that angle, so the single atan at the end does the wrapping. With one section
    // at w = 1, a is 0 and the infinite quotient still gives -pi.
    float t = b / a;
    if (slope == 1) {
        t = 2.0f * a * b / (a * a - b * b);
    } else if (slope == 2) {
        const float l = a * a - b * b;
        const float m = 2.0f * a * b;
        t = (l * b + m * a) / (l * a - m * b);
    }
    return -2.0f * std::atan(t);
}

float BiquadPower(BiquadKind kind, float w, float q)
{
    const float w2 = w * w;
    // The squared magnitude of the common denominator. At w = 1 it is 1 / q^2, so q = 2 gives the
    // low-pass and high-pass a power of 4 (6 dB) and the band-pass 2 (3 dB).
    const float d = Square(1.0f - w2) + w2 / (q * q);
    switch (kind) {
        case BiquadKind::LowPass:
            return 1.0f / d;
        case BiquadKind::HighPass:
            return w2 * w2 / d;
        case BiquadKind::BandPass:
            return w2 / (q * d);
        // Serves the notch; AllPass does not arrive here, because MultiModeBiquadResponse handles
        // it first.
        default:
            return Square(1.0f - w2) / d;
    }
}

// Row n - 1 holds the exponents for n filters, symmetric around 0 so that the centres spread
// evenly around the cutoff on a log scale. The places left out are 0 and are not read while the
// filter index stays below n.
constexpr std::array<std::array<float, 5>, 5> kSpreadExponents{{
    {0.0f},
    {-1.0f, 1.0f},
    {-1.0f, 0.0f, 1.0f},
    {-1.0f, -0.3333f, 0.3333f, 1.0f},
    {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f},
}};

float PeakValue(ClusterMode mode, float f, float centre, float q)
{
    const float gainFactor = 0.057564627f;
    const float v = mode == ClusterMode::Peak9 ? 9.0f : 18.0f;
    // At the centre l is 0 and the root reduces to g. Peak9 has g of about 2.82 and draws 1.82 *
    // 1.05 = 1.91; Peak18 has about 7.94 and draws 4.17. Far from the centre the value tends to 0.
    const float g = std::exp(2.0f * v * gainFactor);
    const float d = mode == ClusterMode::Peak9 ? 1.05f : 0.6f;
    const float w = f / centre;
    const float m = w * w / (q * q);
    const float l = 1.0f - w * w;
    return (std::sqrt((m * g + l * l) / (m / g + l * l)) - 1.0f) * d;
}

float BandPassValue(ClusterMode mode, float f, float centre, float q)
{
    const float scale = mode == ClusterMode::BandPass12 ? 10.0f : 20.0f;
    const float s = Square(f / centre);
    return scale * std::log10(s / ((Square(1.0f - s) + s / (q * q)) * q));
}

float NotchValue(float f, float centre, float q)
{
    const float s = Square(f / centre);
    return 20.0f * std::log10(Square(s - 1.0f) / (s / (q * q) + Square(1.0f - s)));
}

void LowHighPair(ClusterMode mode, float spread, float fc, float q, Frequencies frequencies, Response out)
{
    const float scale = mode == ClusterMode::LowHigh12 ? 10.0f : 20.0f;
    // The constant keeps the corners slightly apart even at spread 0. At spread 1, d is 1.6 and
    // 5^1.6 about 13.1, so a cutoff of 1000 Hz gives corners near 76 and 13100 Hz.
    const float d = spread * 0.793f * 2.0f + 0.014f;
    const float lower = Clamp20k(fc * std::pow(5.0f, -d));
    const float upper = Clamp20k(fc * std::pow(5.0f, d));
    Fill(frequencies, out, [&](float f) {
        const float sl = Square(f / lower);
        const float low = scale * std::log10(1.0f / (sl / (q * q) + Square(1.0f - sl)));
        const float sh = Square(f / upper);
        return std::max(low, scale * std::log10(sh * sh / (sh / (q * q) + Square(1.0f - sh))));
    });
}

struct Vowel {
    std::array<float, 4> frequencies;
    std::array<float, 4> gains;
    std::array<float, 4> bandwidths;
};
constexpr std::array<Vowel, 5> kVowels{{
    {{650, 1080, 2650, 2900}, {0, -6, -7, -8}, {80, 90, 120, 130}},
    {{400, 1620, 2400, 2800}, {0, -12, -9, -12}, {40, 80, 100, 120}},
    {{290, 1870, 2800, 3250}, {0, -15, -18, -20}, {40, 90, 100, 120}},
    {{400, 800, 2600, 2800}, {0, -10, -12, -12}, {40, 80, 100, 120}},
    {{202, 1400, 2200, 3800}, {0, -12, -19, -20}, {40, 60, 100, 120}},
}};

struct Formant {
    float centre = 0.0f;
    float q = 0.0f;
    float amplitude = 0.0f;
};

std::array<Formant, 4> Formants(float shift, float qFactor, float position)
{
    const float clamped = std::clamp(position, 0.0f, 4.0f);
    const auto i = static_cast<std::size_t>(clamped);
    const float t = clamped - static_cast<float>(i);
    const Vowel& a = kVowels[i];
    // Position 4 gives i = 4 and t = 0: the wrap to row 0 keeps the read inside the table, and
    // that row then has no weight.
    const Vowel& b = kVowels[(i + 1) % kVowels.size()];
    const auto lerp = [t](float x, float y) { return x + (y - x) * t; };
    std::array<Formant, 4> formants;
    for (std::size_t k = 0; k < formants.size(); ++k) {
        const float frequency = lerp(a.frequencies[k], b.frequencies[k]);
        // The Q uses the unshifted frequency, so a shift moves a formant without changing its
        // relative width. At position 0 with both factors 1, the first formant gets centre 650, q
        // = 650 / 80 = 8.125 and amplitude 1.
        formants[k] = {frequency * shift, frequency * qFactor / lerp(a.bandwidths[k], b.bandwidths[k]),
                       std::pow(10.0f, lerp(a.gains[k], b.gains[k]) * 0.05f)};
    }
    return formants;
}

// The phase lag, in radians, of the all-pass (a2, a1, 1) / (1, a1, a2) at w radians per sample.
float AllPassLag(float w, float a1, float a2)
{
    const float s1 = std::sin(w);
    const float s2 = std::sin(2.0f * w);
    const float c1 = std::cos(w);
    const float c2 = std::cos(2.0f * w);
    // Both angles are principal values, so their difference can jump by a full turn between
    // neighbouring frequencies; RippleResponse removes the jumps with Unwrap.
    return std::atan2(s2 + a1 * s1, c2 + a1 * c1 + a2) -
           std::atan2(a2 * s2 + a1 * s1, a2 * c2 + a1 * c1 + 1.0f);
}

// Relies on a lag that does not fall as the frequency rises, so the frequencies must ascend. Each
// value is compared with its corrected predecessor: 3.0 followed by -3.2 becomes 3.08 after two
// steps of pi.
void Unwrap(Response values)
{
    for (std::size_t i = 1; i < values.size(); ++i)
        while (values[i - 1] > values[i])
            values[i] += std::numbers::pi_v<float>;
}

// Ascending breakpoints, each paired with the gain at the same index in kRageG. The gains must
// stay below 4: at the cutoff LadderDenominator equals (4 - g)^2, which is about 0.019 for the
// last gain.
constexpr std::array<float, 8> kRageX{0.0f,          10.0f / 63.0f, 20.0f / 63.0f, 30.0f / 63.0f,
                                      40.0f / 63.0f, 50.0f / 63.0f, 60.0f / 63.0f, 62.0f / 63.0f};
constexpr std::array<float, 8> kRageG{0.009999f, 0.009999f, 0.5877f, 1.1012638f,
                                      2.0f,      3.027f,    3.669f,  3.8615f};

// The squared magnitude of (1 + ju)^4 + g.
float LadderDenominator(float u, float g)
{
    const float u2 = u * u;
    return std::pow(u2 + 1.0f, 4.0f) + g * (2.0f * u2 * (u2 - 6.0f) + g + 2.0f);
}

constexpr std::array<float, 8> kCombLengths{1557, 1617, 1491, 1422, 1277, 1356, 1188, 1116};

struct Shelf {
    float b0, b1, b2, a1, a2;
};

Shelf LowShelf(float fc, float amount, float feedback)
{
    const float w0 = fc * 7.123792865282978e-06f;
    // Equals (1 - feedback)^(amount / 2), so feedback must stay below 1. The shelf's gain at 0 Hz
    // is a * a, which offsets part of the combs' rise there; amount 0 gives a = 1 and a flat
    // shelf.
    const float a = std::pow(10.0f, -0.5f * amount * std::log10(1.0f / (1.0f - feedback)));
    const float t = 2.5f * std::sin(w0) * std::sqrt(a);
    const float c = std::cos(w0);
    const float a0 = (a + 1.0f) + (a - 1.0f) * c + t;
    return {a * ((a + 1.0f) - (a - 1.0f) * c + t) / a0, 2.0f * a * ((a - 1.0f) - (a + 1.0f) * c) / a0,
            a * ((a + 1.0f) - (a - 1.0f) * c - t) / a0, -2.0f * ((a - 1.0f) + (a + 1.0f) * c) / a0,
            ((a + 1.0f) + (a - 1.0f) * c - t) / a0};
}

float ShelfMagnitude(const Shelf& shelf, std::complex<float> z1, std::complex<float> z2)
{
    return std::abs(shelf.b0 + shelf.b1 * z1 + shelf.b2 * z2) /
           std::abs(1.0f + shelf.a1 * z1 + shelf.a2 * z2);
}

}  // namespace

MappingTools::MappedRange MakeExponentialRange(float min, float max, float k)
{
    MappingTools::MappedRange range;
    range.SetMapping(MappingTools::ExponentialPotardMapping(k));
    range.mMin = min;
    range.mMax = max;
    return range;
}

void MultiModeBiquadResponse(int mode, BiquadKind kind, int slope, float fc, float q, Frequencies frequencies,
                             Response out)
{
    if (mode == 0 || mode == 4)
        Fill(frequencies, out, [&](float f) { return FirstOrder(mode, f / fc); });
    else if (kind == BiquadKind::AllPass)
        Fill(frequencies, out, [&](float f) { return AllPassPhase(slope, f / fc, q); });
    else
        Fill(frequencies, out, [&](float f) {
            // Sections in series multiply their powers, so the dB value scales with their number:
            // q = 2 at the cutoff gives 6 dB for slope 0 and 18 dB for slope 2.
            return 10.0f * static_cast<float>(slope + 1) * std::log10(BiquadPower(kind, f / fc, q));
        });
}

void SevResponse(bool bandPass, float morph, float fc, float r, Frequencies frequencies, Response out)
{
    // The squared damping: r = 0 gives 4, a band-pass level of -6 dB at the cutoff, and r = 1
    // about 0.0013, or 29 dB. Over r 0 .. 1 it stays above 0, so the denominator cannot vanish at
    // the cutoff.
    const float b = Square((1.0f - r) * 1.9636412f + 0.036358833f);
    Fill(frequencies, out, [&](float f) {
        const float w = f / fc;
        const float s = w * w;
        // Morph 0 leaves -1, morph 1 leaves s, and 0.5 gives (s - 1) / 2, which is 0 at the
        // cutoff. The sign is lost in the square below.
        const float x = bandPass ? w : morph * s + (morph - 1.0f);
        return 10.0f * std::log10(x * x / (Square(1.0f - s) + s * b));
    });
}

void Rk20Response(int mode, float fc, float q, Frequencies frequencies, Response out)
{
    const float b = std::max(fc, 20.001f);
    // The cap keeps e from turning negative. Mode 1 reaches it at q = 4 and mode 0 near 2.67; a
    // larger q changes nothing.
    const float k = std::min(q * (mode == 0 ? 0.75f : 0.5f), 2.0f);
    const float e = 2.0f - k;
    Fill(frequencies, out, [&](float f) {
        const float f2 = f * f;
        const float b2 = b * b;
        const float den = Square(b2 - f2) + Square(e * f * b);
        float n = 0.0f;
        if (mode == 1)
            n = std::hypot((f2 - b2) * b2, f * e * b2 * b);
        else if (mode == 0)
            n = std::hypot(((1.0f - k) * f2 + b2) * b * f, (1.0f - k) * f2 * b2 + f2 * f2);
        return 10.0f * std::log10(n / den);
    });
}

void SurgeonResponse(int mode, float width, float fc, Frequencies frequencies, Response out)
{
    if (mode < 0 || mode > 3) {
        std::fill(out.begin(), out.end(), 0.0f);
        return;
    }
    // Width counts only in modes 2 and 3. A width of 50 gives d = 2, so at 1000 Hz the notch joins
    // a low-pass at 500 Hz to a high-pass at 2000 Hz, and the band-pass swaps these corners so
    // that the two overlap.
    const float d = mode >= 2 ? std::pow(2.0f, width * 0.02f) : 1.0f;
    const float lower = mode == 2 ? fc / d : fc * d;
    const float upper = mode == 2 ? fc * d : fc / d;
    const float l4 = std::pow(lower, 4.0f);
    const float u4 = std::pow(upper, 4.0f);
    Fill(frequencies, out, [&](float f) {
        const float f4 = std::pow(f, 4.0f);
        const float low = l4 / (f4 + l4);
        const float high = f4 / (f4 + u4);
        const float ratio = mode == 0 ? low : mode == 1 ? high : mode == 3 ? high * low : std::max(high, low);
        return 100.0f * std::log10(ratio);
    });
}

AxisRange ClusterAxis(ClusterMode mode)
{
    switch (mode) {
        case ClusterMode::Peak9:
        case ClusterMode::Peak18:
            return {-1.0f, 5.0f};
        case ClusterMode::BandPass12:
        case ClusterMode::BandPass24:
            return {-20.0f, 20.0f};
        case ClusterMode::LowHigh12:
        case ClusterMode::LowHigh24:
            return {-40.0f, 30.0f};
        default:
            return {-60.0f, 10.0f};
    }
}

const MappingTools::MappedRange& ClusterQRange(ClusterMode mode)
{
    static const MappingTools::MappedRange kNarrow = MakeExponentialRange(1.5f, 8.0f, 5.0f);
    static const MappingTools::MappedRange kPair = MakeExponentialRange(1.5f, 5.0f, 5.0f);
    static const MappingTools::MappedRange kNotch = MakeExponentialRange(1.0f, 8.0f, 5.0f);
    if (mode == ClusterMode::LowHigh12 || mode == ClusterMode::LowHigh24)
        return kPair;
    return mode == ClusterMode::Notch24 ? kNotch : kNarrow;
}

float ClusterCentre(float fc, int count, int filter, float spread)
{
    const int n = std::clamp(count, 1, 5);
    const float exponent =
        kSpreadExponents[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(filter)];
    // With n = 3, spread 1 and a cutoff of 1000 Hz the centres are 333, 1000 and 3000 Hz. The
    // filter index is not checked and must lie in 0 .. n - 1.
    return Clamp20k(fc * std::pow(static_cast<float>(n), exponent * spread));
}

void ClusterResponse(ClusterMode mode, int count, float spread, float fc, float q, Frequencies frequencies,
                     Response out)
{
    if (mode == ClusterMode::LowHigh12 || mode == ClusterMode::LowHigh24) {
        LowHighPair(mode, spread, fc, q, frequencies, out);
        return;
    }
    const int n = std::clamp(count, 1, 5);
    for (int k = 0; k < n; ++k) {
        const float centre = ClusterCentre(fc, n, k, spread);
        for (std::size_t i = 0; i < frequencies.size(); ++i) {
            const float f = frequencies[i];
            // Notches add up in dB, like filters in series, on top of what out already holds, so
            // out must arrive filled with zeros in this mode. The other modes overwrite it at k =
            // 0.
            if (mode == ClusterMode::Notch24)
                out[i] += NotchValue(f, centre, q);
            else {
                const float v = mode == ClusterMode::Peak9 || mode == ClusterMode::Peak18
                                    ? PeakValue(mode, f, centre, q)
                                    : BandPassValue(mode, f, centre, q);
                // Taking the first filter's value as the start keeps negative levels, which a
                // maximum against 0 would cut off.
                out[i] = k == 0 ? v : std::max(out[i], v);
            }
        }
    }
}

void CombResponse(bool feedforward, float combFrequency, float g, Frequencies frequencies, Response out)
{
    if (combFrequency <= 0.0f) {
        std::fill(out.begin(), out.end(), 0.0f);
        return;
    }
    Fill(frequencies, out, [&](float f) {
        // The cosine is 1 at multiples of combFrequency and -1 halfway between. With g = 0.5 the
        // peaks reach 3.5 dB feedforward and 6 dB feedback.
        const float c = std::cos(kTwoPi * f / combFrequency);
        return feedforward ? 10.0f * std::log10(1.0f + g * g + 2.0f * g * c)
                           : 10.0f * std::log10(1.0f / (1.0f + g * g - 2.0f * g * c));
    });
}

void FormantResponse(float shift, float qFactor, float vowelPosition, Frequencies frequencies, Response out)
{
    if (shift <= 0.0f || qFactor <= 0.0f) {
        std::fill(out.begin(), out.end(), 0.0f);
        return;
    }
    const std::array<Formant, 4> formants = Formants(shift, qFactor, vowelPosition);
    Fill(frequencies, out, [&](float f) {
        float sum = 0.0f;
        for (const Formant& formant : formants) {
            const float x = f / formant.centre;
            // At its centre a formant contributes exactly its amplitude. Magnitudes are added
            // without regard to phase.
            sum += x * formant.amplitude /
                   (std::sqrt(x * x / (formant.q * formant.q) + Square(1.0f - x * x)) * formant.q);
        }
        return 20.0f * std::log10(sum) + 15.0f;
    });
}

void PhaserResponse(int stages, float fc, Frequencies frequencies, Response out)
{
    Fill(frequencies, out, [&](float f) {
        // The angle per stage falls from pi far below fc through pi / 2 at fc to 0 far above. Two
        // stages at fc give cos(pi) = -1, a cancellation; fully in phase the result is about 0.02
        // dB.
        const float theta = std::atan2(2.0f * fc * f, f * f - fc * fc);
        return 10.0f * std::log10(1.0f + std::cos(static_cast<float>(stages) * theta)) - 2.9896998f;
    });
}

void RippleResponse(float fc, float r, Frequencies frequencies, Response out)
{
    static const MappingTools::MappedRange kRippleQ = MakeExponentialRange(0.5f, 32.0f, 5.5f);
    const float q = kRippleQ.ToValue(std::clamp(r, 0.0f, 1.0f));
    // Acts as the sampling rate: 48000 up to a cutoff of 1000 Hz, 120000 at 1500 Hz and 192000
    // from 2000 Hz up.
    const float h = (std::clamp(fc, 1000.0f, 2000.0f) - 1000.0f) * 144.0f + 48000.0f;
    const float l = kTwoPi / h;
    const float w0 = fc * l;
    const float alpha = std::sin(w0) * (0.5f / q);
    const float a1 = -2.0f * std::cos(w0) / (1.0f + alpha);
    const float a2 = (1.0f - alpha) / (1.0f + alpha);
    Fill(frequencies, out, [&](float f) { return AllPassLag(l * f, a1, a2); });
    // Has to run on the raw phases, before the loop below divides them by the frequency.
    Unwrap(out);
    double largest = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Phase over 2 pi gives periods, divided by the frequency seconds, and times h samples. No
        // frequency may be 0.
        const double delay = static_cast<double>(out[i]) * (1.0 / (2.0 * std::numbers::pi)) /
                             static_cast<double>(frequencies[i]) * static_cast<double>(h);
        out[i] = static_cast<float>(delay);
        largest = std::max(largest, delay);
    }
    for (float& value : out)
        value = largest > 0.0 ? static_cast<float>(value / largest) : 0.0f;
}

float RageFeedback(float r)
{
    const float x = r * 0.984127f;
    std::size_t i = 1;
    // The search ends at 7 at the latest, so both indices stay inside the tables. r = 1 lands on
    // the last breakpoint, and as the first two gains are equal, g stays 0.009999 up to r of about
    // 0.16.
    while (i < 7 && x > kRageX[i])
        ++i;
    const float t = (x - kRageX[i - 1]) / (kRageX[i] - kRageX[i - 1]);
    return kRageG[i - 1] + (kRageG[i] - kRageG[i - 1]) * t;
}

void RageResponse(float drive, float fc, float r, Frequencies frequencies, Response out)
{
    const float g = RageFeedback(r);
    // A cutoff of 3000 Hz allows 6 harmonics; above 10000 Hz only the fundamental is left and the
    // loop adds nothing. The limit of 10 comes before the cast, so a tiny cutoff cannot overflow
    // the int.
    const auto harmonics = static_cast<int>(std::min(10.0f, std::floor(1.0f / fc * 20000.0f)));
    // Rises from 0 at drive 0 to 1 at drive 1, mostly near the top: drive 0.5 gives about 0.018.
    const float weight = (std::exp(drive * 8.0f) - 1.0f) / (std::exp(8.0f) - 1.0f);
    Fill(frequencies, out, [&](float f) {
        float h = 1.7857f / LadderDenominator(f / fc, g);
        for (int m = 2; m <= harmonics; ++m)
            h += weight * std::pow(0.3f, static_cast<float>(m - 1)) * 1.7857f /
                 LadderDenominator(f / (static_cast<float>(m) * fc), g);
        return 10.0f * std::log10(h);
    });
}

float ReverbShelfAmount(float damping)
{
    return 0.8f * std::sqrt(std::min((1.0f - damping) * 8.0f, 1.0f));
}

void ReverbResponse(float damping, float shelfAmount, float fc, float r, Frequencies frequencies,
                    Response out)
{
    // A higher cutoff shortens the delays: at 1000 Hz the length 1557 shrinks to about 50. The
    // feedback below runs from 0.15 to 0.97 over r 0 .. 1 and so stays under the 1 that LowShelf
    // needs.
    const float size = 32.0f / fc;
    const float feedback = r * 0.82000005f + 0.15f;
    const Shelf shelf = LowShelf(fc, shelfAmount, feedback);
    Fill(frequencies, out, [&](float f) {
        const float w = f * 0.00014247585f;
        const std::complex<float> z1 = std::polar(1.0f, w);
        // Each comb has a one-pole low-pass in its loop; multiplying through by that filter's
        // denominator puts this term both above and below the fraction. Near 0 Hz, with damping
        // below 1, a comb tends to 1 / (1 - feedback).
        const std::complex<float> damped = 1.0f - damping * z1;
        std::complex<float> sum;
        for (const float length : kCombLengths) {
            const std::complex<float> delay = std::polar(1.0f, size * length * w);
            // Divided through the conjugate: the library's complex division guards against
            // infinities at several times the cost, and a non-finite curve is the zero line anyway.
            const std::complex<float> d = damped - feedback * (1.0f - damping) * delay;
            sum += delay * damped * std::conj(d) / std::norm(d);
        }
        return 20.0f * std::log10(ShelfMagnitude(shelf, z1, z1 * z1) * std::abs(sum) * 0.125f);
    });
}

bool ZeroLineWhenNotFinite(Response values)
{
    // A single bad value discards the whole curve. An empty span counts as finite and returns
    // false.
    if (std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); }))
        return false;
    std::fill(values.begin(), values.end(), 0.0f);
    return true;
}

}  // namespace Velmara::JuceVelmaraLib
