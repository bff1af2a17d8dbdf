/*
 * Rotates the component's text by a fixed angle on every timer tick to show a spinner. The period
 * sets that angle once at construction, and the timer runs only while spinning is wanted.
 * Visibility and parent changes stop or resume it without altering the wish to spin.
 */
#include "jucevelmaralib/src/widgets/lists/Spinner.h"

#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <cfloat>
#include <cmath>
#include <numbers>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr const char* kSpinnerSource = "jucevelmaralib/src/widgets/lists/Spinner";
constexpr int kSpinnerCentred = 0;

// One turn per period at one tick every 20 ms: 2 pi x 20 / (period x 1000).
float SpinnerStep(float periodSeconds)
{
    // A period of 1 second gives about 0.126 radians per tick, so 50 ticks make a full turn.
    return static_cast<float>(40.0 * std::numbers::pi / static_cast<double>(periodSeconds * 1000.0f));
}

}  // namespace

Spinner::Spinner(float periodSeconds, const std::string& name)
    : SmartComponent(name),
      mPeriod(periodSeconds),
      mStep(SpinnerStep(periodSeconds)),
      mTimer(DeclarativeUI::MakeWidgetTimer([this] { Tick(); }))
{
    // A period of 0 makes the division infinite, which is caught here before the timer is ever
    // started.
    if (!std::isfinite(mStep))
        throw CException(name + ": the spinner's period must not be 0", kSpinnerSource, __LINE__);
}

std::unique_ptr<DeclarativeUI::SmartComponent> Spinner::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    const ConstantTable& constants = creation.shared.numericConstants;
    const double period = GetRequiredBoundedNumberAttribute(&creation.node, style, "period", creation.title,
                                                            constants, DBL_MAX);
    auto spinner = std::make_unique<Spinner>(static_cast<float>(period), creation.title);
    spinner->SetSpinning(GetStyledBoolAttribute(&creation.node, style, "spinning", true, constants));
    return spinner;
}

void Spinner::SetSpinning(bool on)
{
    mSpinning = on;
    if (!on) {
        mTimer->Stop();
        // Switching off puts the text back upright, whereas a stop in FollowShowing leaves the
        // angle, so the turn resumes from there.
        Text().SetRotation(0.0f);
        Text().SetRotationStyle(kSpinnerCentred);
    } else if (isVisible() && !mTimer->IsRunning()) {
        mTimer->Start(kTickMs);
    }
}

void Spinner::visibilityChanged()
{
    SmartComponent::visibilityChanged();
    FollowShowing();
}

void Spinner::parentHierarchyChanged()
{
    SmartComponent::parentHierarchyChanged();
    FollowShowing();
}

void Spinner::FollowShowing()
{
    // isShowing also requires every parent to be visible, unlike the isVisible test in
    // SetSpinning.
    if (mSpinning && isShowing()) {
        if (!mTimer->IsRunning())
            mTimer->Start(kTickMs);
    } else {
        mTimer->Stop();
    }
}

bool Spinner::RegisterSlotOnDemand(const std::string& name)
{
    if (name != "SetSpinning")
        return SmartComponent::RegisterSlotOnDemand(name);
    // The slot takes an int: 0 stops the spinner, any other value starts it.
    RegisterSlot<void(int)>(name, [this](int on) { SetSpinning(on != 0); });
    return true;
}

void Spinner::Tick()
{
    // Wrapping at a full turn keeps the angle small, so the float loses no precision over time:
    // 6.2 + 0.126 becomes about 0.043.
    const double angle = std::fmod(static_cast<double>(GetAngle()) + mStep, 2.0 * std::numbers::pi);
    Text().SetRotation(static_cast<float>(angle));
    Text().SetRotationStyle(kSpinnerCentred);
}

}  // namespace Velmara::JuceVelmaraLib
