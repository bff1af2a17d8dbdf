/*
 * Turns the two widths given to Start into a shift that Tick returns step by step, on one clock
 * that runs forwards and then backwards.
 */
#include "jucevelmaralib/src/widgets/smallwidgets/ScrollMotion.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

bool ScrollMotion::Start(float labelWidth, float textWidth)
{
    direction = 1.0f;
    overflow = std::min(0.0f, labelWidth - textWidth);
    if (overflow == 0.0f)
        return false;
    elapsed = 0.0f;
    duration = -overflow * period;
    return true;
}

float ScrollMotion::Tick()
{
    const float progress = duration > 0.0f ? std::clamp((elapsed - delay) / duration, 0.0f, 1.0f) : 0.0f;
    elapsed += direction * period;
    // With the default settings and 30 px of excess text, duration is 1800 ms and the clock turns
    // once it passes 2550 ms.
    const bool pastEnd = direction > 0.0f && elapsed > 1.5f * delay + duration;
    const bool backAtStart = direction < 0.0f && elapsed <= 0.5f * delay;
    if (reverse && (pastEnd || backAtStart))
        direction = -direction;
    return progress * overflow;
}

}  // namespace Velmara::JuceVelmaraLib
