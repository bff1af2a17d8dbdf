#include "jucevelmaralib/src/widgets/LiveDisplays/EqResponse.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib {
namespace {

float Exponential(float normalised, float order, float minimum, float maximum)
{
    return minimum + (maximum - minimum) * (std::exp(order * normalised) - 1.0f) / (std::exp(order) - 1.0f);
}

float Db(float power)
{
    return 10.0f * std::log10(power);
}

// One section at one frequency: w2 = (f / f0)^2, A = 10^(gain / 40), K = 1 / Q^2.
template <typename Power>
float SectionDb(Power power, float frequency, float f0, float q, float gain)
{
    const float ratio = frequency / f0;
    return Db(power(ratio * ratio, std::pow(10.0f, gain / 40.0f), 1.0f / (q * q)));
}

}  // namespace

float BellPower(float w2, float a, float k)
{
    const float rest = (1.0f - w2) * (1.0f - w2);
    return (k * w2 * a * a + rest) / (k * w2 / (a * a) + rest);
}

float LowShelfPower(float w2, float a, float k)
{
    return a * a * ((a - w2) * (a - w2) + a * k * w2) / ((1.0f - a * w2) * (1.0f - a * w2) + a * k * w2);
}

float HighShelfPower(float w2, float a, float k)
{
    return a * a * ((1.0f - a * w2) * (1.0f - a * w2) + a * k * w2) / ((a - w2) * (a - w2) + a * k * w2);
}

float BellQ(float normalised)
{
    return Exponential(normalised, 5.0f, 0.1f, 12.0f);
}

std::vector<float> ForceEqCurve(const ForceEqBands& b, const std::vector<float>& frequencies)
{
    constexpr float kHalfRoot = 0.70710677f;
    std::vector<float> curve;
    for (const float f : frequencies) {
        float db = SectionDb(LowShelfPower, f, b.lowFrequency, 0.307f * b.lowCurve + 0.4f, b.lowGain);
        db += SectionDb(BellPower, f, b.lowFrequency, kHalfRoot, -0.9f * b.lowCurve * b.lowGain);
        db += SectionDb(BellPower, f, b.bellFrequency, b.bellQ, b.bellGain);
        db += SectionDb(HighShelfPower, f, b.highFrequency, 0.307f * b.highCurve + 0.4f, b.highGain);
        db += SectionDb(BellPower, f, b.highFrequency, kHalfRoot, -0.9f * b.highCurve * b.highGain);
        curve.push_back(db);
    }
    return curve;
}

float FilterResonance(float normalised)
{
    return Exponential(std::clamp(normalised, 0.0f, 1.0f), -2.26f, 0.0f, 1.0f);
}

std::vector<float> ForceFilterCurve(const ForceFilterBands& b, const std::vector<float>& frequencies)
{
    const auto inverseQ = [](float resonance) { return (1.0f - resonance) * 1.9636412f + 0.036358833f; };
    const auto response = [](float f, float f0, float iq, bool highPass) {
        const float w2 = (f / f0) * (f / f0);
        const float denominator = (1.0f - w2) * (1.0f - w2) + w2 * iq * iq;
        return Db((highPass ? w2 * w2 : 1.0f) / denominator);
    };
    std::vector<float> curve;
    for (const float f : frequencies) {
        float db = 0.0f;
        if (b.lowPassActive)
            db += response(f, b.lowPassFrequency, inverseQ(b.lowPassResonance), false);
        if (b.highPassActive)
            db += response(f, b.highPassFrequency, inverseQ(b.highPassResonance), true);
        curve.push_back(db);
    }
    return curve;
}

std::vector<float> EdgeFrequencies(const std::vector<float>& edges, std::size_t points)
{
    std::vector<float> frequencies(points, 0.0f);
    std::copy_n(edges.begin(), std::min(points, edges.size()), frequencies.begin());
    return frequencies;
}

}  // namespace Velmara::JuceVelmaraLib
