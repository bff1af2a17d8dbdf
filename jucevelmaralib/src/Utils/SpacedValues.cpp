/*
 * Fills a caller's array with evenly or logarithmically spaced values by repeatedly adding a step
 * or multiplying by a ratio.
 */
#include "jucevelmaralib/src/Utils/SpacedValues.h"

#include <cmath>

namespace Velmara::JuceVelmaraLib {

void FillSpacedValues(int mode, float* out, float from, float to, unsigned count)
{
    // Returning for 0 and 1 here keeps count - 1 from wrapping or becoming a zero divisor.
    if (count == 0)
        return;
    if (count < 2) {
        out[0] = from;
        return;
    }
    const float steps = static_cast<float>(count - 1);
    if (mode == 0) {
        const float step = (to - from) / steps;
        out[0] = from;
        for (unsigned i = 1; i < count; ++i)
            out[i] = out[i - 1] + step;
        return;
    }
    const bool binary = mode == 1;
    const float first = binary ? std::log2(from) : std::log10(from);
    const float last = binary ? std::log2(to) : std::log10(to);
    // Equal steps between logarithms are equal ratios between values: 20 to 20000 in four values
    // gives exponent 1 in base 10, so ratio 10.
    const float exponent = (last - first) / steps;
    const float ratio = binary ? std::exp2(exponent) : std::pow(10.0f, exponent);
    out[0] = binary ? std::exp2(first) : std::pow(10.0f, first);
    for (unsigned i = 1; i < count; ++i)
        out[i] = out[i - 1] * ratio;
}

}  // namespace Velmara::JuceVelmaraLib
