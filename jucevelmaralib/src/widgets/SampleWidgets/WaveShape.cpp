/*
 * Turns a waveform choice into one sampled cycle and then into pixel rows. A normalised parameter
 * becomes an index, the index a wave, the wave a value per column, and the values rows that keep a
 * margin at the top and bottom. The functions share no state, so each stage can be used alone.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/WaveShape.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr float kTwoPi = 6.2831855f;

float Cycle(float x)
{
    // The result lies in [0, 1) for x of 0 or more; fmod keeps the sign of a negative x.
    return std::fmod(x, 1.0f);
}

float WaveValue(BasicWave wave, float x, bool centred)
{
    const float half = 0.5f;
    switch (wave) {
        case BasicWave::sine:
            return std::sin(x * kTwoPi * (centred ? 1.0f : -1.0f));
        case BasicWave::triangle: {
            const float m = Cycle(x + (centred ? 0.0f : half));
            // Rises from -1 to 1 over the first half cycle and falls back over the second: m =
            // 0.25 gives 0, 0.5 gives 1, 0.75 gives 0.
            return m < half ? 4.0f * m - 1.0f : 3.0f - 4.0f * m;
        }
        case BasicWave::risingSaw:
            return 2.0f * Cycle(x + (centred ? half : 0.0f)) - 1.0f;
        case BasicWave::fallingSaw:
            return 1.0f - 2.0f * Cycle(x + (centred ? half : 0.0f));
        case BasicWave::square:
            return Cycle(x + (centred ? 0.0f : half)) < half ? 1.0f : -1.0f;
    }
    return 0.0f;
}

}  // namespace

std::optional<BasicWave> BasicWaveAt(int index)
{
    if (index < 0 || index > static_cast<int>(BasicWave::square))
        return std::nullopt;
    return static_cast<BasicWave>(index);
}

int BasicWaveIndexOf(float normalised)
{
    // 0.49 gives 1.96 and so index 1; 0.999 gives 3.996 and still index 3.
    return static_cast<int>(std::trunc(normalised * 4.0f));
}

std::vector<float> SampleWaveCycle(BasicWave wave, float phase, bool centred, int width)
{
    std::vector<float> values(static_cast<std::size_t>(std::max(width, 0)));
    for (int i = 0; i < width; ++i)
        values[static_cast<std::size_t>(i)] =
            WaveValue(wave, static_cast<float>(i) / static_cast<float>(width) + phase, centred);
    return values;
}

std::vector<int> WaveRows(const std::vector<float>& values, int height)
{
    float peak = 1.0f;
    for (const float value : values)
        peak = std::max(peak, std::abs(value));
    // Half the height left after 5 pixels at each edge. For a height of 110 it is 50, so values
    // -1, 0 and 1 land on rows 5, 55 and 105.
    const float band = static_cast<float>(height - 10) * 0.5f;
    std::vector<int> rows(values.size());
    std::transform(values.begin(), values.end(), rows.begin(), [&](float value) {
        return static_cast<int>(std::trunc((value / peak + 1.0f) * band)) + 5;
    });
    return rows;
}

}  // namespace Velmara::JuceVelmaraLib
