/*
 * Computes the numbers behind the equaliser's display: the magnitude of one band at one frequency,
 * and the mappings from frequency and gain to pixels. The column builder walks the axis once,
 * giving each column its frequency and noting where grid lines fall. Magnitudes are linear, so a
 * caller can multiply those of several bands and convert the product to a y at the end.
 */
#include "jucevelmaralib/src/widgets/ShapeScreens/MultiBandResponse.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib::MultiBand {

float BandMagnitude(int type, float frequency, float gainDb, float q, float f)
{
    // ln(10) / 40 = 0.0575646, so a * a is the full linear gain: at 6 dB, a is 1.413 and a * a is
    // 1.995. Both frequency and q are divisors below and must not be 0.
    const float a = std::exp(gainDb * 0.057564627f);
    const float k = 1.0f / (q * q);
    const float w2 = (f / frequency) * (f / frequency);
    const float shelfLow = (a - w2) * (a - w2) + a * k * w2;
    const float shelfHigh = (1.0f - a * w2) * (1.0f - a * w2) + a * k * w2;
    switch (type) {
        case kLowShelf:
            return a * std::sqrt(shelfLow / shelfHigh);
        case kHighShelf:
            return a * std::sqrt(shelfHigh / shelfLow);
        case kPeak: {
            // At the centre w2 is 1 and rest 0, which leaves sqrt(a^4) = a * a, the full gain; far
            // away rest dominates and the ratio tends to 1.
            const float o = w2 * k, rest = (1.0f - w2) * (1.0f - w2);
            return std::sqrt((o * a * a + rest) / (o / (a * a) + rest));
        }
        default:
            return 1.0f;
    }
}

float FrequencyAxis::FrequencyToX(float frequency) const
{
    const float logMin = std::log10(minFrequency), logRange = std::log10(maxFrequency) - logMin;
    // Clamping before the logarithm keeps 0 Hz out of it. On 10 .. 30000 Hz with width 1001, 1 kHz
    // is 2 / 3.477 of the way, x = 575.2.
    const float v = (std::log10(std::clamp(frequency, minFrequency, maxFrequency)) - logMin) / logRange;
    return static_cast<float>(margin) +
           static_cast<float>(width - 1 - 2 * margin) * std::clamp(v, 0.0f, 1.0f);
}

FrequencyColumns BuildFrequencyColumns(const FrequencyAxis& axis)
{
    FrequencyColumns columns;
    const int n = std::max(axis.Columns(), 0);
    const float logMin = std::log10(axis.minFrequency), logRange = std::log10(axis.maxFrequency) - logMin;
    const float span = static_cast<float>(axis.width - 1 - 2 * axis.margin);
    float decade = 10.0f, previous = 10.0f;
    for (int i = 0; i < n; ++i) {
        // A single column has no span to divide by and takes the minimum frequency.
        const float v = span > 0.0f ? std::clamp(static_cast<float>(i) / span, 0.0f, 1.0f) : 0.0f;
        const float f =
            std::clamp(std::pow(10.0f, v * logRange + logMin), axis.minFrequency, axis.maxFrequency);
        columns.frequencies.push_back(f);
        if (std::floor(f / decade) != std::floor(previous / decade)) {
            // Grid entries are component x positions with the margin included, whereas frequencies
            // is indexed from 0.
            columns.minorGrid.push_back(axis.margin + i);
            // Passing 100 Hz adds a line to both lists; from then on steps are counted in
            // hundreds.
            if (f / decade >= 10.0f) {
                columns.majorGrid.push_back(axis.margin + i);
                decade *= 10.0f;
            }
        }
        previous = f;
    }
    return columns;
}

float GainAxis::GainToY(float gainDb) const
{
    // Not clamped: a gain outside the axis gives a y outside the height.
    return (1.0f - (gainDb - minGain) / (maxGain - minGain)) * static_cast<float>(height - 1);
}

float GainAxis::MagnitudeToY(float magnitude) const
{
    if (!std::isfinite(magnitude))
        return GainToY(0.0f);
    return GainToY(20.0f * std::log10(std::max(magnitude, 1e-6f)));
}

}  // namespace Velmara::JuceVelmaraLib::MultiBand
