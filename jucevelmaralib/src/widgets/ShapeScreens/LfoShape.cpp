/*
 * Computes one cycle of an LFO as plain samples. MakeLfoWaveTable samples the basic waveforms once
 * for a given length; BuildLfoShape then picks two neighbours from the morph list, reads both at a
 * shifted and warped place and blends them. Smoothing, if asked for, runs last over the blended
 * cycle. The enum values of the waveforms double as indices into the name list and the table, so
 * all three must keep the same order.
 */
#include "jucevelmaralib/src/widgets/ShapeScreens/LfoShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr std::array<std::string_view, 6> kWaveformNames{"Sine",          "Triangle", "Square",
                                                         "SampleAndHold", "Saw",      "Ramp"};

float WaveformAt(LfoWaveform waveform, float x)
{
    switch (waveform) {
        case LfoWaveform::Sine:
            return std::sin(2.0f * std::numbers::pi_v<float> * x - std::numbers::pi_v<float> / 2.0f);
        case LfoWaveform::Triangle:
            return x <= 0.5f ? 4.0f * x - 1.0f : 3.0f - 4.0f * x;
        case LfoWaveform::Square:
        case LfoWaveform::SampleAndHold:
            return x <= 0.5f ? 1.0f : -1.0f;
        case LfoWaveform::Saw:
            return 1.0f - 2.0f * x;
        default:
            return 2.0f * x - 1.0f;
    }
}

bool Centred(LfoWaveform waveform)
{
    // These two start at their lowest point and peak in the middle of the cycle, unlike the
    // others, which is why a morph has to align them.
    return waveform == LfoWaveform::Sine || waveform == LfoWaveform::Triangle;
}

// The sample at q of a cycle of n, interpolated between its neighbours, wrapping.
float Interpolated(const std::vector<float>& cycle, float q)
{
    // q must not be negative and the cycle not empty. With n = 4, q = 3.5 blends samples 3 and 0
    // equally.
    const float k = std::floor(q);
    const float t = q - k;
    const auto n = static_cast<long>(cycle.size());
    const auto k0 = static_cast<std::size_t>(static_cast<long>(k) % n);
    const auto k1 = static_cast<std::size_t>((static_cast<long>(k) + 1) % n);
    return t * cycle[k1] + (1.0f - t) * cycle[k0];
}

// The place in the unwarped cycle of sample p when the symmetry point is at s of n.
float Warped(float p, float s, float n)
{
    // The stretch before s fills the first half of the cycle and the rest the second. With n = 100
    // and s = 25, p = 10 gives 20 and p = 40 gives 60. For p in 0 .. n, n excluded, s = 0 and s =
    // n each avoid the branch that would divide by zero.
    const float half = 0.5f * n;
    return p < s ? p * half / s : (p - s) * half / (n - s) + half;
}

void Smooth(std::vector<float>& samples, float seconds)
{
    // A one-pole low-pass that starts from 0 and treats the cycle as one second long. The lower
    // bound keeps the division finite. For 0.1 seconds and 200 samples c is 1 - exp(-1 / 10),
    // about 0.095.
    const float m = std::max(seconds * 0.5f, 0.000001f);
    const float c = 1.0f - std::exp(-1.0f / (m * static_cast<float>(samples.size())));
    float y = 0.0f;
    for (float& sample : samples) {
        y += (sample - y) * c;
        sample = y;
    }
}

}  // namespace

std::optional<LfoWaveform> ParseLfoWaveform(std::string_view name)
{
    const auto found = std::find(kWaveformNames.begin(), kWaveformNames.end(), name);
    if (found == kWaveformNames.end())
        return std::nullopt;
    return static_cast<LfoWaveform>(found - kWaveformNames.begin());
}

LfoWaveTable MakeLfoWaveTable(int n)
{
    LfoWaveTable table;
    for (std::size_t w = 0; w < table.size(); ++w) {
        // A negative n gives empty cycles, and the loop below, with its division by n, is then not
        // entered.
        table[w].resize(static_cast<std::size_t>(std::max(n, 0)));
        float x = 0.0f;
        for (float& sample : table[w]) {
            sample = WaveformAt(static_cast<LfoWaveform>(w), x);
            x = std::min(x + 1.0f / static_cast<float>(n), 1.0f);
        }
    }
    return table;
}

float LfoAlignmentOffset(LfoWaveform a, LfoWaveform b, float frac, int n)
{
    const float quarter = 0.25f * static_cast<float>(n);
    if (Centred(a) && Centred(b))
        return quarter;
    if (frac >= 0.5f)
        return Centred(b) && !Centred(a) ? quarter : 0.0f;
    if (Centred(a) == Centred(b))
        return 0.0f;
    // Exactly one waveform is centred here, and the centred ones have the lowest enum values, so a
    // < b means that a is. The offset then falls from a quarter cycle at frac 0 to 0 at 0.5; in
    // the other case it rises from 0 to a quarter. Both meet the constants returned above for frac
    // >= 0.5. With n = 400 and frac 0.25, Sine to Saw gives about 66.7 and Saw to Sine 50.
    if (a < b)
        return (2.0f * (1.0f - frac) - 1.0f) * quarter / (1.0f - frac);
    return a > b ? 2.0f * frac * quarter : 0.0f;
}

LfoShape BuildLfoShape(const LfoShapeSettings& settings, const LfoWaveTable& table)
{
    LfoShape shape;
    const std::size_t count = table[0].size();
    if (count == 0 || settings.waveforms.empty())
        return shape;
    const std::size_t last = settings.waveforms.size() - 1;
    const float position = std::clamp(settings.position, 0.0f, static_cast<float>(last));
    const auto i0 = static_cast<std::size_t>(position);
    const LfoWaveform a = settings.waveforms[i0];
    // At the last waveform b equals a and frac is 0, so there is no read past the list. A position
    // of 1.25 blends entries 1 and 2 at 75 and 25 percent.
    const LfoWaveform b = settings.waveforms[std::min(i0 + 1, last)];
    const float frac = std::fmod(position, 1.0f);
    const auto n = static_cast<float>(count);
    const float s = n * settings.symmetry;
    const float offset = LfoAlignmentOffset(a, b, frac, static_cast<int>(count));
    const std::vector<float>& cycleA = table[static_cast<std::size_t>(a)];
    const std::vector<float>& cycleB = table[static_cast<std::size_t>(b)];
    shape.samples.resize(count);
    for (std::size_t j = 0; j < count; ++j) {
        // The offset is counted in the unwarped cycle, so it is scaled by s / (n / 2) for Warped
        // to restore it: with n = 400, s = 100 and an offset of 100 it becomes 50, which Warped
        // maps back to 100.
        const float p = std::fmod(offset * s / (0.5f * n) + n * settings.phase + static_cast<float>(j), n);
        const float q = Warped(p, s, n);
        shape.samples[j] = (1.0f - frac) * Interpolated(cycleA, q) + frac * Interpolated(cycleB, q);
    }
    if (settings.smoothSeconds > 0.0f)
        Smooth(shape.samples, settings.smoothSeconds);
    shape.sampleAndHoldWeight = a == LfoWaveform::SampleAndHold   ? 1.0f
                                : b == LfoWaveform::SampleAndHold ? frac
                                                                  : 0.0f;
    return shape;
}

}  // namespace Velmara::JuceVelmaraLib
