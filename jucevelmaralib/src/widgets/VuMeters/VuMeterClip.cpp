/*
 * Lights a lamp when the peak parameter reaches full scale and darkens it again by timer, press or
 * slot. The constructor finds the peak and reset mode ids by title, and UpdateViewFromModel then
 * sorts updates into mode changes and level checks. mClipped and the button's toggle state change
 * together, while the timer runs only for a lit lamp whose level has dropped again or whose reset
 * time was just set. Draw squeezes the button's picture to leave room for a glow.
 */
#include "jucevelmaralib/src/widgets/VuMeters/VuMeterClip.h"

#include "jucevelmaralib/src/widgets/VuMeters/IVuMeter.h"

#include "basictools/log/LoggedCall.h"
#include "declarativecore/XMLUtils.h"

namespace Velmara::JuceVelmaraLib {

std::vector<int> BoundIds(const DeclarativeUI::ParametersAttributes& parameters)
{
    return parameters.paramIds.empty() ? std::vector<int>{parameters.paramId} : parameters.paramIds;
}

namespace {

int TitledId(const DeclarativeUI::ParametersAttributes& parameters, const std::string& title)
{
    // A title that no parameter carries gives -1, which the rest of the class takes as "not
    // bound".
    const int index = parameters.GetParamIndexByName(title);
    return index < 0 ? -1 : parameters.paramIds[static_cast<std::size_t>(index)];
}

}  // namespace

VuMeterClip::VuMeterClip(const std::string& name, const DeclarativeUI::ParametersAttributes& parameters,
                         DeclarativeUI::IParameterControllerGenerator* generator)
    : Button(name, true),
      IViewControlled(generator, BoundIds(parameters), this),
      mMonitoredIds(BoundIds(parameters)),
      mPeakId(TitledId(parameters, "Peak")),
      mResetModeId(TitledId(parameters, "Reset Mode")),
      mTimer(DeclarativeUI::MakeWidgetTimer([this] { timerCallback(); }))
{
    // The reset mode id is expected at the end of the list, since the last entry goes without
    // being compared: {7, 9} with 9 as reset mode leaves {7}. IViewControlled was given the full
    // list.
    if (mResetModeId != -1 && !mMonitoredIds.empty())
        mMonitoredIds.pop_back();
}

VuMeterClip::~VuMeterClip()
{
    mTimer->Stop();
}

void VuMeterClip::ReadClipAttributes(const XmlNode& node, BasicShared& shared)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    const ConstantTable& numbers = shared.numericConstants;
    const int time =
        static_cast<int>(GetStyledNumberAttribute(&node, "reset-time", style, numbers).value_or(0));
    // The time was cut to whole milliseconds, so 0.9 counts as 0 and turns the automatic reset
    // off.
    if (time >= 1) {
        SetAutoReset(time);
    } else {
        mAutoReset = false;
        mTimer->Stop();
        mResetTime = time;
    }
    mGlowMarginVertical = static_cast<float>(
        GetStyledNumberAttribute(&node, "glow-margin-vertical", style, numbers).value_or(0));
    mGlowMarginHorizontal = static_cast<float>(
        GetStyledNumberAttribute(&node, "glow-margin-horizontal", style, numbers).value_or(0));
}

void VuMeterClip::SetAutoReset(int time)
{
    // The new time is taken before the countdown restarts.
    mResetTime = time;
    // Only a lit lamp has a countdown to restart; for a dark one UpdateViewFromModel starts the
    // timer after the next clip.
    mAutoReset = true;
    if (mClipped)
        mTimer->Start(mResetTime);
    else
        mTimer->Stop();
}

void VuMeterClip::ResetClip()
{
    // The timer is left alone: a countdown still running just darkens a dark lamp again, and a new
    // clip stops it first.
    mClipped = false;
    SetToggleState(false);
}

void VuMeterClip::UpdateViewFromModel(std::uint32_t paramId)
{
    CallLogged("gui", "clip update", [this, paramId] {
        // Without a reset mode parameter the stored id is -1, and an incoming id of 0xFFFFFFFF
        // would cast to the same value; the second test rules that out.
        if (static_cast<int>(paramId) == mResetModeId && mResetModeId != -1) {
            mResetMode = GetParamController(mResetModeId)->GetDiscreteIndex();
            switch (mResetMode) {
                case 0:
                    SetAutoReset(200);
                    break;
                case 2:
                    SetAutoReset(1500);
                    break;
                case 3:
                    SetAutoReset(3000);
                    break;
                default:
                    // A countdown under way is cancelled too, so a lit lamp then waits for a press
                    // or the slot.
                    mAutoReset = false;
                    mTimer->Stop();
                    mResetTime = 0;
            }
            return;
        }
        IParameterController* peak = GetParamController(mPeakId);
        if (!peak)
            return;
        if (peak->GetValue() >= kClipLevel) {
            // No countdown runs while the level is at full scale, so the reset time counts from
            // the end of the clip.
            mTimer->Stop();
            mClipped = true;
            SetToggleState(true);
        } else if (mClipped && mAutoReset && !mTimer->IsRunning()) {
            // Starts on the first update below kClipLevel; the IsRunning test keeps later updates
            // from pushing the reset back. At 1500 ms, a peak of 1.0 followed by 0.5 goes dark
            // 1500 ms after the 0.5.
            mTimer->Start(mResetTime);
        }
    });
}

void VuMeterClip::timerCallback()
{
    CallLogged("gui", "clip reset", [this] {
        ResetClip();
        // Stopping here makes the countdown run once per clip.
        mTimer->Stop();
    });
}

void VuMeterClip::mouseDown(const juce::MouseEvent& e)
{
    ResetClip();
    SmartComponent::mouseDown(e);
}

void VuMeterClip::mouseUp(const juce::MouseEvent& e)
{
    // Calls SmartComponent directly, past Button, so that a release leaves the toggle state alone.
    SmartComponent::mouseUp(e);
}

void VuMeterClip::Draw(juce::Graphics& g)
{
    juce::Graphics::ScopedSaveState state(g);
    const int width = getWidth();
    const int height = getHeight();
    if (mGlowMarginVertical > 0.0f && width > 0) {
        // A margin of 0.25 on a width of 200 keeps 100 px and shifts them by 50, which centres the
        // picture. The vertical margin wins: if both are set, the height is not squeezed.
        const int kept = static_cast<int>((1.0f - 2.0f * mGlowMarginVertical) * static_cast<float>(width));
        g.addTransform(
            juce::AffineTransform::scale(static_cast<float>(kept) / static_cast<float>(width), 1.0f)
                .translated(static_cast<float>((width - kept) / 2), 0.0f));
    } else if (mGlowMarginHorizontal > 0.0f && height > 0) {
        const int kept = static_cast<int>((1.0f - 2.0f * mGlowMarginHorizontal) * static_cast<float>(height));
        g.addTransform(
            juce::AffineTransform::scale(1.0f, static_cast<float>(kept) / static_cast<float>(height))
                .translated(0.0f, static_cast<float>((height - kept) / 2)));
    }
    Button::Draw(g);
}

bool VuMeterClip::RegisterSlotOnDemand(const std::string& name)
{
    if (name != "ResetClip")
        return Button::RegisterSlotOnDemand(name);
    // The slot captures this, so it must not be called after the lamp is gone.
    RegisterSlot<void()>(name, [this] { CallLogged("gui", "ResetClip", [this] { ResetClip(); }); });
    return true;
}

}  // namespace Velmara::JuceVelmaraLib
