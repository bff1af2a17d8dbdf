/*
 * Counts a flash through its phases in ticks, upwards in the rise and hold and downwards in the
 * fall, so that the fall's proportion is simply the ticks left.
 */
#include "jucevelmaralib/src/actions/ComponentFlasher/FlashTiming.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

// Multiplying before dividing keeps short times: 20 * 99 / 1000 is 1. The minimum of 1 keeps
// Proportion from dividing by 0 in the fade-out.
FlashTiming::FlashTiming(std::uint32_t refreshRate, std::uint32_t fadeInMs, std::uint32_t holdMs,
                         std::uint32_t fadeOutMs)
    : mFadeInTicks(refreshRate * fadeInMs / 1000),
      mHoldTicks(refreshRate * holdMs / 1000),
      mFadeOutTicks(std::max<std::uint32_t>(refreshRate * fadeOutMs / 1000, 1))
{}

void FlashTiming::Restart()
{
    mTick = 0;
    if (mFadeInTicks > 0)
        mPhase = Phase::FadeIn;
    else if (mHoldTicks > 0)
        mPhase = Phase::Hold;
    else {
        mPhase = Phase::FadeOut;
        mTick = mFadeOutTicks;
    }
}

bool FlashTiming::Advance()
{
    // Phases change before the step, and both checks run in one call, so a hold of 0 ticks passes
    // straight to the fade-out.
    if (mPhase == Phase::FadeIn && mTick >= mFadeInTicks) {
        mPhase = Phase::Hold;
        mTick = 0;
    }
    if (mPhase == Phase::Hold && mTick >= mHoldTicks) {
        mPhase = Phase::FadeOut;
        mTick = mFadeOutTicks;
    }
    if (mPhase != Phase::FadeOut) {
        ++mTick;
        return true;
    }
    if (mTick == 0)
        return false;
    --mTick;
    return true;
}

float FlashTiming::Proportion() const
{
    switch (mPhase) {
        case Phase::FadeIn:
            return static_cast<float>(mTick) / static_cast<float>(mFadeInTicks);
        case Phase::Hold:
            return 1.0f;
        case Phase::FadeOut:
            break;
    }
    return static_cast<float>(mTick) / static_cast<float>(mFadeOutTicks);
}

}  // namespace Velmara::JuceVelmaraLib
