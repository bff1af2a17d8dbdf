#pragma once

#include <cstdint>

namespace Velmara::JuceVelmaraLib {

// The course of one flash in timer ticks: a linear rise over the fade-in ticks, a hold, then a
// linear fall over the fade-out ticks (at least one). Durations are in ms; a tick lasts
// 1000 / refresh rate ms, and the tick counts truncate.
class FlashTiming {
public:
    enum class Phase { FadeIn, Hold, FadeOut };

    FlashTiming(std::uint32_t refreshRate, std::uint32_t fadeInMs, std::uint32_t holdMs,
                std::uint32_t fadeOutMs);

    // Back to the first phase that lasts: the fade-in, else the hold, else the full fade-out.
    void Restart();
    // One tick on; false, with nothing changed, once the fade-out has reached 0.
    bool Advance();
    // The share of the full tint at this tick, in [0, 1].
    float Proportion() const;
    // The fade-out has reached the resting colour.
    bool Ended() const { return mPhase == Phase::FadeOut && mTick == 0; }
    void Reset() { mTick = 0; }

    std::uint32_t GetFadeInTicks() const { return mFadeInTicks; }
    std::uint32_t GetHoldTicks() const { return mHoldTicks; }
    std::uint32_t GetFadeOutTicks() const { return mFadeOutTicks; }
    Phase GetPhase() const { return mPhase; }

private:
    std::uint32_t mFadeInTicks;
    std::uint32_t mHoldTicks;
    std::uint32_t mFadeOutTicks;
    std::uint32_t mTick = 0;
    Phase mPhase = Phase::FadeIn;
};

}  // namespace Velmara::JuceVelmaraLib
