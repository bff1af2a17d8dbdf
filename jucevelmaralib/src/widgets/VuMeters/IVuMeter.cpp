#include "jucevelmaralib/src/widgets/VuMeters/IVuMeter.h"

#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/widgets/VuMeters/PpmCurve.h"

#include "basictools/core/CException.h"
#include "basictools/log/LoggedCall.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

IVuMeter::IVuMeter(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                   const std::vector<int>& paramIds)
    : SmartComponent(name),
      IViewControlled(generator, paramIds, this),
      mTimer(DeclarativeUI::MakeWidgetTimer([this] { UpdateLevels(); }))
{}

IVuMeter::~IVuMeter()
{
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
    mPeakCursorFraction = length > 0 ? static_cast<float>(mPeakCursorSize) / static_cast<float>(length)
                                     : 0.0f;
    if (mReleaseTicks > 0 || mShowPeak)
        mTimer->Start(kTickMs);
}

void IVuMeter::UpdateViewFromModel(std::uint32_t)
{
    CallLogged("gui", "meter level update", [this] {
        IParameterController* controller = GetParamController(-1);
        if (!controller)
            return;
        mTarget = PositionOfLevel(controller->GetValue());
        if (!mTimer->IsRunning())
            UpdateLevels();
    });
}

void IVuMeter::timerCallback()
{
    CallLogged("gui", "meter tick", [this] { UpdateLevels(); });
}

void IVuMeter::RepaintIf(float oldValue, float newValue, bool isPeak)
{
    if (isShowing() && NeedsRepaint(oldValue, newValue, isPeak))
        repaint();
}

// The value falling by one step toward the target, never below it nor above full scale.
static float Fall(float value, float target, int ticks)
{
    const float stepped = value - 1.0f / static_cast<float>(ticks);
    return target > stepped ? target : std::min(stepped, 1.0f);
}

void IVuMeter::UpdateLevels()
{
    const float old = mLevel;
    mLevel = mLevel > mTarget && mReleaseTicks > 0 ? Fall(mLevel, mTarget, mReleaseTicks) : mTarget;
    OnLevelChanged();
    if (mParameterValueChangedSignal)
        (*mParameterValueChangedSignal)(mLevel);
    RepaintIf(old, mLevel, false);

    if (!mShowPeak)
        return;
    const float oldPeak = mPeak;
    if (mPeak <= mTarget) {
        mPeak = mTarget;
        mHoldCountdown = mHoldTicks;
    } else if (!mInfinitePeak) {
        if (mHoldCountdown < 1)
            mPeak = mPeakReleaseTicks >= 1 ? Fall(mPeak, mTarget, mPeakReleaseTicks) : mTarget;
        else
            --mHoldCountdown;
    }
    OnPeakChanged();
    RepaintIf(oldPeak, mPeak, true);
}

}  // namespace Velmara::JuceVelmaraLib
