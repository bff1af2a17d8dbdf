/*
 * Computes eased scroll positions from a clock value passed in; Begin has to come before the first
 * Step.
 */
#include "jucevelmaralib/src/Browser/BrowserScroll.h"

#include "jucevelmaralib/src/windows/Easing.h"

#include <cmath>

namespace Velmara::JuceVelmaraLib {

void BrowserScroll::Begin(int from, int to, std::uint32_t nowMs)
{
    start = from;
    target = to;
    startMs = nowMs;
    running = true;
}

int BrowserScroll::Step(std::uint32_t nowMs)
{
    // Unsigned subtraction stays right when the millisecond counter wraps past zero. A zero
    // duration ends here, before the division below.
    const std::uint32_t elapsed = nowMs - startMs;
    if (durationMs == 0 || elapsed >= durationMs) {
        running = false;
        return target;
    }
    const float t = static_cast<float>(elapsed) / static_cast<float>(durationMs);
    return start + static_cast<int>(std::floor((target - start) * ApplyEasing(easing, t)));
}

}  // namespace Velmara::JuceVelmaraLib
