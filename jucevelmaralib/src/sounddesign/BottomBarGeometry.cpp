/*
 * Computes the bottom bar's widths and fade values as pure functions without state, so the bar
 * passes in its current fade and stores the one it gets back.
 */
#include "jucevelmaralib/src/sounddesign/BottomBarGeometry.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib::SoundDesignManager::BottomBar {

namespace {
constexpr double kMessageShare = 0.75;
constexpr float kFadeStep = 0.0075f;
constexpr float kFadeEnd = 0.75f;
// A hundred float steps add up to a little less than 0.75.
constexpr float kFadeTolerance = 1e-5f;
}  // namespace

int MessageWidthWhileRunning(int barWidth)
{
    return static_cast<int>(kMessageShare * barWidth);
}

int ProgressWidth(double progress, int barWidth)
{
    const long limit = std::lround(kMessageShare * barWidth);
    return static_cast<int>(std::clamp(std::lround(progress * kMessageShare * barWidth), 0L, limit));
}

std::uint8_t FadeAlpha(float fade)
{
    if (fade <= 0.0f)
        return 0;
    if (fade >= 1.0f)
        return 255;
    return static_cast<std::uint8_t>(std::lround(fade * 255.0f));
}

FadeStep NextFade(float fade)
{
    const float next = fade + kFadeStep;
    // After 99 ticks the fade is about 0.7425; the hundredth comes within the tolerance of 0.75
    // and jumps to 1, where the overlay is opaque.
    if (next + kFadeTolerance >= kFadeEnd)
        return {1.0f, true};
    return {next, false};
}

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager::BottomBar
