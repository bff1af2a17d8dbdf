/*
 * Turns the peaks of the bound parameters into text and decides when that text may change. A model
 * update either sets the reset mode, shows a value of 0.999 or more at once, or starts a timer
 * whose expiry reads all peaks again. Between refreshes mValue holds the last reported value, so
 * it can differ from the text on screen.
 */
#include "jucevelmaralib/src/widgets/VuMeters/VuMeterPeakDisplay.h"

#include "jucevelmaralib/src/widgets/VuMeters/IVuMeter.h"
#include "jucevelmaralib/src/widgets/VuMeters/VuMeterClip.h"

#include "basictools/log/LoggedCall.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Velmara::JuceVelmaraLib {

namespace {

// Adds the element's own parameter when it is not the first peak: param 3 with nested 1 and 2
// gives 1, 2, 3. At least one bound id is needed, because front() on an empty vector is undefined.
std::vector<int> PeakDisplayIds(const DeclarativeUI::ParametersAttributes& parameters)
{
    std::vector<int> ids = BoundIds(parameters);
    if (parameters.paramId != ids.front())
        ids.push_back(parameters.paramId);
    return ids;
}

}  // namespace

// The base class gets its ids from the parameters because mMonitoredIds is initialised after the
// bases. An own parameter that differs from the first peak becomes the reset mode; otherwise
// mResetModeId stays -1.
VuMeterPeakDisplay::VuMeterPeakDisplay(const std::string& name,
                                       const DeclarativeUI::ParametersAttributes& parameters,
                                       DeclarativeUI::IParameterControllerGenerator* generator)
    : SmartComponent(name),
      IViewControlled(generator, PeakDisplayIds(parameters), this),
      mMonitoredIds(BoundIds(parameters)),
      mTimer(DeclarativeUI::MakeWidgetTimer([this] { timerCallback(); }))
{
    if (parameters.paramId != mMonitoredIds.front())
        mResetModeId = parameters.paramId;
    UpdateText();
}

VuMeterPeakDisplay::~VuMeterPeakDisplay()
{
    // The callback captures this, so it must not fire once destruction has begun.
    mTimer->Stop();
}

void VuMeterPeakDisplay::ReadPeakAttributes(const XmlNode& node, BasicShared& shared)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    if (const XmlAttribute* time = FindStyledAttribute(style, &node, "reset-time"))
        mResetTime = std::atoi(shared.ResolveConstants(time->value()).c_str());
    mDisplayDb = GetStyledBoolAttribute(&node, style, "display-dB", true, shared.numericConstants);
    UpdateText();
}

std::string VuMeterPeakDisplay::LevelText(float value, bool withDb)
{
    // Handled before the formula, since log10 of 0 is minus infinity.
    if (value == 0.0f)
        return "-inf";
    if (value == 1.0f)
        return "CLIP";
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", 20.0 * std::log10(static_cast<double>(value)));
    return std::string(text) + (withDb ? " dB" : "");
}

void VuMeterPeakDisplay::UpdateText()
{
    SetText(LevelText(mValue, mDisplayDb));
    repaint();
}

void VuMeterPeakDisplay::RefreshFromParameters()
{
    // Starting at 0 means that without a controller the text becomes "-inf".
    float highest = 0.0f;
    for (int id : mMonitoredIds)
        if (IParameterController* controller = GetParamController(id))
            highest = std::max(highest, controller->GetValue());
    mValue = highest;
    UpdateText();
}

void VuMeterPeakDisplay::UpdateViewFromModel(std::uint32_t paramId)
{
    CallLogged("gui", "peak update", [this, paramId] {
        const int id = static_cast<int>(paramId);
        if (id == mResetModeId && mResetModeId != -1) {
            switch (GetParamController(id)->GetDiscreteIndex()) {
                case 0:
                    mAutoReset = false;
                    mResetTime = 0;
                    // Cancels a refresh already scheduled under the earlier mode.
                    mTimer->Stop();
                    break;
                case 2:
                    mAutoReset = true;
                    mResetTime = 1500;
                    break;
                case 3:
                    mAutoReset = true;
                    mResetTime = 3000;
                    break;
                default:
                    mAutoReset = false;
            }
            return;
        }
        IParameterController* controller = GetParamController(id);
        if (!controller)
            return;
        mValue = controller->GetValue();
        // Wider than the exact 1 that LevelText calls "CLIP": 0.9995 shows at once, as "-0.0 dB".
        if (mValue >= 0.999f) {
            mTimer->Stop();
            UpdateText();
        } else if (mAutoReset && !mTimer->IsRunning()) {
            // A running timer is left alone; restarting it at each update would let a steady
            // stream of levels put the refresh off without end.
            mTimer->Start(mResetTime);
        }
    });
}

void VuMeterPeakDisplay::timerCallback()
{
    CallLogged("gui", "peak refresh", [this] {
        RefreshFromParameters();
        // One refresh per start; a later level below 0.999 starts the timer again if automatic
        // refresh is on.
        mTimer->Stop();
    });
}

void VuMeterPeakDisplay::mouseDoubleClick(const juce::MouseEvent& e)
{
    CallLogged("gui", "peak refresh", [this] { RefreshFromParameters(); });
    SmartComponent::mouseDoubleClick(e);
}

}  // namespace Velmara::JuceVelmaraLib
