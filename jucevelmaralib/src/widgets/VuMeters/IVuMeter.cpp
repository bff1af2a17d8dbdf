/*
 * Turns the bound parameter's value into a target position and moves a bar and a peak marker
 * toward it. A new value sets mTarget; with the timer stopped it is applied at once, otherwise the
 * next tick picks it up. A tick of a showing meter stores the new bar and peak, lets the subclass
 * hooks derive their state from them, repaints if needed, and then decides whether the timer runs
 * on. SetVuMeterAttributes fills in the tick counts, the mapping and the peak settings these steps
 * depend on.
 */
#include "jucevelmaralib/src/widgets/VuMeters/IVuMeter.h"

#include "jucevelmaralib/src/SmartComponent/ShowsOnScreen.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/widgets/VuMeters/PpmCurve.h"

#include "basictools/core/CException.h"
#include "basictools/log/LoggedCall.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

namespace {

// The value falling by one step of a fall over `ticks` toward the target, never below it nor above
// full scale.
float FallenOneTick(float value, float target, int ticks)
{
    // A fall over the full scale takes `ticks` steps: with 10 ticks, 0.8 goes to 0.7, or to 0.75
    // if that is the target. Callers pass at least 1, since `ticks` is a divisor.
    const float stepped = value - 1.0f / static_cast<float>(ticks);
    return target > stepped ? target : std::min(stepped, 1.0f);
}

}  // namespace

IVuMeter::IVuMeter(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                   const std::vector<int>& paramIds)
    : SmartComponent(name),
      IViewControlled(generator, paramIds, this),
      mTimer(DeclarativeUI::MakeSharedWidgetTimer([this] { timerCallback(); }))
{}

IVuMeter::~IVuMeter()
{
    // The timer's callback captures this, so it must not fire once the meter's members are being
    // destroyed.
    mTimer->Stop();
}

float IVuMeter::ApplyVuCurve(float level)
{
    return PpmCurve(level);
}

float IVuMeter::PositionOfLevel(float level) const
{
    return mMapping == param ? level : PpmCurve(level);
}

float IVuMeter::PositionOfDb(double db)
{
    if (mMapping == ppm)
        return PpmCurve(DbToLinear(db));
    // The param mapping places the dB value on the controller's own range; without a controller
    // the position is 0.
    IParameterController* controller = GetParamController(-1);
    return controller ? controller->GetMappedRange().ToNormalised(static_cast<float>(db)) : 0.0f;
}

void IVuMeter::SetVuMeterAttributes(const XmlNode& node, BasicShared& shared)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    const ConstantTable& numbers = shared.numericConstants;
    const auto number = [&](const char* name, double defaultValue) {
        return GetStyledNumberAttribute(&node, name, style, numbers).value_or(defaultValue);
    };
    mVertical = !GetStyledBoolAttribute(&node, style, "horizontal", !mVertical, numbers);
    mReleaseTicks = MsToTicks(number("release-time", 400));
    // Read after "release-time" because its default is the bar's release, turned from ticks back
    // into milliseconds: 400 ms gives 10 ticks, which give 400 ms again.
    mPeakReleaseTicks = MsToTicks(number("peak-release-time", mReleaseTicks * kTickMs));
    mHoldTicks = MsToTicks(number("peak-hold-time", 400));
    mPeakCursorSize = static_cast<int>(number("peak-cursor-size", mPeakCursorSize));
    mInfinitePeak = GetStyledBoolAttribute(&node, style, "infinite-peak", mInfinitePeak, numbers);
    mPeakColour = AColour::ReadOptionalColourAttribute(&node, "peak-color", style, shared);
    mInvert = GetStyledBoolAttribute(&node, style, "invert", mInvert, numbers);
    const std::string mapping = XMLUtils::GetAttributeString(shared, "vu-mapping", &node, style, "ppm");
    if (mapping == "ppm")
        mMapping = ppm;
    else if (mapping == "param")
        mMapping = param;
    else
        throw CException("vu-mappingargument for component " + GetName() + "is not a valid vu-meter mapping.",
                         "jucevelmaralib/src/widgets/IVuMeter", __LINE__);
    mShowPeak = mHoldTicks > 0 && mPeakCursorSize > 0;
}

void IVuMeter::UpdateAfterChildrenLoading()
{
    const int length = Length();
    // A 10 pixel cursor on a 200 pixel meter gives 0.05; a meter without length gives 0 instead of
    // dividing by zero.
    mPeakCursorFraction = length > 0 ? static_cast<float>(mPeakCursorSize) / static_cast<float>(length)
                                     : 0.0f;
}

void IVuMeter::UpdateViewFromModel(std::uint32_t)
{
    CallLogged("gui", "meter level update", [this] {
        IParameterController* controller = GetParamController(-1);
        if (!controller)
            return;
        mTarget = PositionOfLevel(controller->GetValue());
        // While the timer runs, the next tick takes the new target. Stepping here as well would
        // make the fall faster the more often values arrive.
        if (!mTimer->IsRunning())
            UpdateMeter();
    });
}

void IVuMeter::timerCallback()
{
    CallLogged("gui", "meter tick", [this] { UpdateMeter(); });
}

void IVuMeter::UpdateMeter()
{
    if (!ShowsOnScreen(*this)) {
        mTimer->Stop();
        Settle();
        return;
    }
    UpdateLevels();
    // Tested after the step, so the tick that reaches the target also stops the timer.
    if (!IsMoving())
        mTimer->Stop();
    else if (!mTimer->IsRunning())
        mTimer->Start(kTickMs);
}

bool IVuMeter::IsMoving() const
{
    // A rise does not count as movement, because UpdateLevels jumps to a higher target in one
    // step.
    const bool barFalls = mReleaseTicks > 0 && mLevel > mTarget;
    const bool peakMoves = mShowPeak && !mInfinitePeak && mPeak > mTarget;
    return barFalls || peakMoves;
}

void IVuMeter::RepaintIf(float oldLevel, float oldPeak)
{
    if (!ShowsOnScreen(*this))
        return;
    if (NeedsRepaint(oldLevel, mLevel, false) || (mShowPeak && NeedsRepaint(oldPeak, mPeak, true)))
        RepaintLevels();
}

void IVuMeter::UpdateLevels()
{
    // Saved before the stores overwrite them, since the repaint test compares old and new
    // positions.
    const float oldLevel = mLevel;
    const float oldPeak = mPeak;
    StoreLevel(mLevel > mTarget && mReleaseTicks > 0 ? FallenOneTick(mLevel, mTarget, mReleaseTicks)
                                                     : mTarget);
    if (mShowPeak)
        StorePeak(NextPeak());
    RepaintIf(oldLevel, oldPeak);
}

float IVuMeter::NextPeak()
{
    // Reaching the peak reloads the hold. With 10 hold ticks, the next 10 ticks below the peak
    // only count down and the 11th starts the fall.
    if (mPeak <= mTarget) {
        mHoldCountdown = mHoldTicks;
        return mTarget;
    }
    if (mInfinitePeak)
        return mPeak;
    if (mHoldCountdown >= 1) {
        --mHoldCountdown;
        return mPeak;
    }
    // Without release ticks the peak drops to the target at once, which also keeps zero out of the
    // division.
    return mPeakReleaseTicks >= 1 ? FallenOneTick(mPeak, mTarget, mPeakReleaseTicks) : mTarget;
}

void IVuMeter::StoreLevel(float level)
{
    mLevel = level;
    OnLevelChanged();
    if (mParameterValueChangedSignal)
        (*mParameterValueChangedSignal)(mLevel);
}

void IVuMeter::StorePeak(float peak)
{
    mPeak = peak;
    OnPeakChanged();
}

void IVuMeter::Settle()
{
    StoreLevel(mTarget);
    if (!mShowPeak)
        return;
    mHoldCountdown = mHoldTicks;
    StorePeak(mInfinitePeak ? std::max(mPeak, mTarget) : mTarget);
}

}  // namespace Velmara::JuceVelmaraLib
