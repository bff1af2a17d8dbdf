/*
 * Does the frame arithmetic in float and truncates periods and frame numbers to whole values.
 */
#include "jucevelmaralib/src/actions/Animation/FrameTiming.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

int FrameTiming::PeriodMs(float speed) const
{
    if (speed <= 0.0f)
        return 0;
    const float steps = static_cast<float>(std::max(frameCount - 1, 1)) * speed;
    return std::max(1, static_cast<int>(static_cast<float>(durationMs) / steps));
}

int FrameTiming::FrameAt(int elapsedMs) const
{
    // Avoids a division by zero; the answer is one past the last frame index, as it is when
    // elapsedMs equals the duration.
    if (durationMs <= 0)
        return frameCount;
    return static_cast<int>(static_cast<float>(elapsedMs) / static_cast<float>(durationMs) *
                            static_cast<float>(frameCount));
}

float FrameTiming::Progress(int frame) const
{
    return static_cast<float>(frame) / static_cast<float>(std::max(frameCount - 1, 1));
}

}  // namespace Velmara::JuceVelmaraLib
