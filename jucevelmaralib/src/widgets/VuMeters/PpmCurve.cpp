/*
 * Maps linear levels to display positions, using straight lines in the base-10 logarithm, and
 * converts dB to linear levels.
 */
#include "jucevelmaralib/src/widgets/VuMeters/PpmCurve.h"

#include <cmath>

namespace Velmara::JuceVelmaraLib {

float PpmCurve(float level)
{
    // The negated comparison also catches NaN, so log10 sees only positive levels.
    if (!(level > 0.00031622776f))
        return 0.0f;
    const float l = std::log10(level);
    if (level > 0.1f)
        return 0.5f * l + 1.0f;
    if (level > 0.031622775f)
        return 0.4f * l + 0.9f;
    if (level > 0.01f)
        return 0.3f * l + 0.75f;
    if (level > 0.0031622776f)
        return 0.15f * l + 0.45f;
    if (level > 0.001f)
        return 0.05f * l + 0.2f;
    return 0.1f * l + 0.35f;
}

float DbToLinear(double db)
{
    return static_cast<float>(std::pow(10.0, db * 0.05));
}

}  // namespace Velmara::JuceVelmaraLib
