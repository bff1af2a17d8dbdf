/*
 * Arm records the start value and step count and starts the timer, and each timerCallback moves
 * the owner's displayed value along a straight line towards its parameter's default.
 */
#include "jucevelmaralib/src/widgets/classicsliders/TimerReset.h"

#include "jucevelmaralib/src/widgets/classicsliders/ClassicSlider.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

TimerReset::TimerReset(Slider& owner)
    : mOwner(owner), mTimer(DeclarativeUI::MakeWidgetTimer([this] { timerCallback(); }))
{}

TimerReset::~TimerReset()
{
    if (mTimer->IsRunning())
        mTimer->Stop();
}

void TimerReset::Arm(float startValue)
{
    mTimer->Stop();
    mStepsLeft = static_cast<int>(std::ceil(mDurationMs * 0.1));
    mStartValue = startValue;
    if (mDurationMs > 0)
        mTimer->Start(std::min(mDurationMs, 10));
}

void TimerReset::timerCallback()
{
    mTimer->Stop();
    const int n = static_cast<int>(std::ceil(mDurationMs * 0.1));
    const int k = mStepsLeft;
    const float target = mOwner.ToDisplayValue(mOwner.GetParamDefaultValue(-1));
    // With 50 ms, n is 5: k = 5 leaves 4/5 of the distance to the default, and k = 1 leaves none,
    // so the last step lands on it.
    mOwner.SetValue(target + (mStartValue - target) * static_cast<float>(k - 1) / static_cast<float>(n));
    if (k > 1) {
        mTimer->Start(std::min(mDurationMs - 10 * k, 10));
        mStepsLeft = k - 1;
    }
}

}  // namespace Velmara::JuceVelmaraLib
