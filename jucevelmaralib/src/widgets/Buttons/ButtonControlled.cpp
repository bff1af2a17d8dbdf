/*
 * Keeps a Button and a parameter in step in both directions. Changes from the model enter through
 * UpdateViewFromModel, which calls Button::SetToggleState directly so that nothing is written
 * back. Clicks and the overridden SetToggleState first let Button change its state and then call
 * WriteParameterFromState, which derives the value from that state. With a reset time, switching
 * off runs through a timer-driven fade that a later model update stops or restarts.
 */
#include "jucevelmaralib/src/widgets/Buttons/ButtonControlled.h"

#include "jucevelmaralib/src/widgets/Buttons/ButtonLearnHighlight.h"
#include "jucevelmaralib/src/widgets/Buttons/ParameterButtons.h"

#include "basictools/core/CException.h"
#include "declarativecore/EvaluateExpression.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::SmartComponent;

namespace {

constexpr const char* kAttributesOrigin =
    "Velmara::JuceVelmaraLib::ButtonControlled::SetButtonControlledAttributes";

// Maps a value from 0 to 1 to an item index: with 4 items 0.5 gives 2, and 1.0 gives 4, clamped to
// 3. The count must be at least 1, since std::clamp needs a lower bound no greater than the upper.
int IndexOf(float value, int count)
{
    return std::clamp(static_cast<int>(static_cast<float>(count) * value), 0, count - 1);
}

}  // namespace

ButtonControlled::ButtonControlled(const std::string& name, bool toggleable,
                                   DeclarativeUI::IParameterControllerGenerator* generator, int paramId)
    : ButtonControlled(name, toggleable, generator, std::vector<int>{paramId})
{}

ButtonControlled::ButtonControlled(const std::string& name, bool toggleable,
                                   DeclarativeUI::IParameterControllerGenerator* generator,
                                   const std::vector<int>& paramIds)
    : Button(name, toggleable),
      IViewControlled(generator, paramIds, this),
      mResetTimer(DeclarativeUI::MakeWidgetTimer([this] { FadeTick(); }))
{}

ButtonControlled::~ButtonControlled() = default;

std::unique_ptr<SmartComponent> ButtonControlled::Create(const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    // The toggle attributes are read before construction because the constructor needs toggleable;
    // SetUp applies the rest.
    const ButtonToggleAttributes toggle = GetToggleAttribute(creation.node, creation.shared);
    auto button = std::make_unique<ButtonControlled>(creation.title, toggle.toggleable, attributes.builder,
                                                     attributes.paramId);
    button->SetUp(creation, attributes, toggle);
    return button;
}

void ButtonControlled::SetUp(const DeclarativeUI::ComponentCreation& creation,
                             const DeclarativeUI::ParametersAttributes& parameters,
                             const ButtonToggleAttributes& toggle)
{
    SetToggleAttributes(toggle);
    ReadIconAttributes(creation.node, creation.shared, creation.elementName == "icon-buttoncontrolled");
    ReadSwitchAttributes(creation.node, creation.shared);
    InitFromAttributes(creation.title, creation.node, creation.shared, parameters, false);
    SetButtonControlledAttributes(creation.node, creation.shared);
    ParameterButtons::RegisterParamTooltip(*this, *this, parameters, creation.shared);
}

const AttributesHolder::AttributeTable& ButtonControlled::GetAttributesTable() const
{
    // Built on the first call and shared by all instances, so nothing specific to one button may
    // go into it.
    static const AttributeTable table = BuildAttributesTable("buttoncontrolled");
    return table;
}

void ButtonControlled::SetButtonControlledAttributes(const XmlNode& node, DeclarativeUI::SShared& shared)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    const std::string prefix = "buttoncontrolled " + GetName();
    if (const auto invert = GetStyledOptionalBoolAttribute(&node, "invert", style, shared.numericConstants)) {
        // This refresh runs before the on, off and reset values below are read;
        // UpdateAfterChildrenLoading refreshes again with the final ones.
        mInverted = *invert;
        UpdateViewFromModel(static_cast<std::uint32_t>(GetParamIdFromIdx(0)));
    }
    // std::stoi takes a plain integer, not an expression, and throws when the text does not start
    // with a number.
    if (const XmlAttribute* reset = FindStyledAttribute(style, &node, "automatic-reset-ms"))
        mResetMs = std::stoi(std::string(ValueOf(*reset)));

    // Leaves the field as it was when neither attribute is present.
    const auto readValue = [&](const char* valueName, const char* discreteName, float& field) {
        const XmlAttribute* value = FindStyledAttribute(style, &node, valueName);
        const XmlAttribute* discrete = FindStyledAttribute(style, &node, discreteName);
        if (value != nullptr && discrete != nullptr)
            throw CException(prefix + ": " + valueName + " and " + discreteName + " are exclusive.",
                             kAttributesOrigin, __LINE__);
        if (value != nullptr)
            field = static_cast<float>(
                DeclarativeUI::EvaluateExpression(&shared.numericConstants, ValueOf(*value)));
        if (discrete == nullptr)
            return;
        if (!IsParamDiscrete(-1))
            throw CException(
                prefix + ": can't use " + discreteName + " with non-discrete parameter " + GetParamName(-1),
                kAttributesOrigin, __LINE__);
        const int index =
            static_cast<int>(DeclarativeUI::EvaluateExpression(&shared.numericConstants, ValueOf(*discrete)));
        const int count = GetParamNbItems(-1);
        if (index >= count)
            throw CException(prefix + ": using " + discreteName + "=\"" + std::to_string(index) +
                                 "\" but param has " + std::to_string(count) + " discrete values.",
                             kAttributesOrigin, __LINE__);
        // Spreads the items evenly over 0 to 1 so that IndexOf finds the same item again: index 2
        // of 5 gives 0.5, and 0.5 * 5 = 2.5 truncates to 2. A single item would divide by zero,
        // hence the 0.
        field = count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0.0f;
    };
    readValue("state-on-value", "state-on-discrete-value", mOnValue);
    readValue("state-off-value", "state-off-discrete-value", mOffValue);
    mMidiOnly = GetStyledBoolAttribute(&node, style, "midi-only", mMidiOnly, shared.numericConstants);
}

void ButtonControlled::UpdateViewFromModel(std::uint32_t paramId)
{
    IParameterController* controller = GetParamController(static_cast<int>(paramId));
    if (controller == nullptr)
        return;
    const float v = std::clamp(controller->GetValue(), 0.0f, 1.0f);
    bool match = true;
    if (controller->IsDiscrete()) {
        const int count = controller->GetNbItems();
        // Comparing items instead of floats lets any value within the on item match: with 3 items
        // and an on value of 1.0, 0.7 also falls on index 2. The off value plays no part here.
        if (count > 0)
            match = IndexOf(mOnValue, count) == IndexOf(v, count);
    } else {
        // The nearer value wins and a tie counts as off: with on 1 and off 0, 0.5 does not match.
        match = std::abs(v - mOnValue) < std::abs(v - mOffValue);
    }
    if (match != GetToggleState())
        ParameterButtons::FireValueChanged(mParameterValueChangedSignal, v);
    const bool shown = match != mInverted;
    if (shown) {
        Button::SetToggleState(true);
        StopFade();
        return;
    }
    StopFade();
    // One step per started 10 ms: 25 ms gives 3 steps. The start level is 0 for a button that is
    // already off.
    mStepsLeft = static_cast<int>(std::ceil(mResetMs * 0.1));
    mStartLevel = GetToggleState() ? 1.0f : 0.0f;
    if (mResetMs < 1) {
        Button::SetToggleState(false);
        return;
    }
    setAlpha(1.0f);
    mResetTimer->Start(std::min(mResetMs, 10));
}

void ButtonControlled::StopFade()
{
    if (mResetTimer->IsRunning())
        mResetTimer->Stop();
}

// Fades from the start level towards 0. With mResetMs 30 and a start level of 1, the first tick
// shows 2/3 and the second computes 1/3, which is below 0.5 and switches the button off. The timer
// is stopped first and restarted only while steps remain, so the fade ends by itself.
void ButtonControlled::FadeTick()
{
    mResetTimer->Stop();
    const int total = static_cast<int>(std::ceil(mResetMs * 0.1));
    const float level =
        total > 0 ? static_cast<float>(mStepsLeft - 1) * mStartLevel / static_cast<float>(total) : 0.0f;
    setAlpha(static_cast<float>(std::clamp(juce::roundToInt(level * 255.0f), 0, 255)) / 255.0f);
    if (mStepsLeft > 1) {
        mResetTimer->Start(std::max(1, std::min(mResetMs - 10 * mStepsLeft, 10)));
        --mStepsLeft;
    }
    // Full alpha is restored along with the off state, so the off look is not left faded.
    if (level < 0.5f) {
        Button::SetToggleState(false);
        setAlpha(1.0f);
    }
}

void ButtonControlled::SetToggleState(bool on)
{
    Button::SetToggleState(on);
    WriteParameterFromState();
}

// Must run after Button has updated its state. When inverted, an on button writes the off value.
void ButtonControlled::WriteParameterFromState()
{
    IParameterController* controller = GetParamController(-1);
    if (controller == nullptr)
        return;
    const bool state = GetToggleState();
    const float value = state != mInverted ? mOnValue : mOffValue;
    // An equal value ends here, with neither a gesture nor a signal.
    if (value == std::clamp(controller->GetValue(), 0.0f, 1.0f))
        return;
    // A midi-only button leaves the parameter alone but still fires the signal below.
    if (!mMidiOnly) {
        controller->BeginChangeGesture();
        SetAllParamsValue(value, true);
        controller->EndChangeGesture();
    }
    ParameterButtons::FireValueChangedWithId(mParameterValueChangedWithParamIdSignal, GetParamIdFromIdx(0),
                                             state ? mOnValue : mOffValue);
}

void ButtonControlled::UpdateAfterChildrenLoading()
{
    // The base call takes the default colours from the component as built, so it comes before the
    // parameter's state can change the look.
    Button::UpdateAfterChildrenLoading();
    UpdateViewFromModel(static_cast<std::uint32_t>(GetParamIdFromIdx(0)));
}

void ButtonControlled::mouseDown(const juce::MouseEvent& e)
{
    if (!ReactsToMouse())
        return;
    // Remembered for mouseUp, so that a press withheld from Button has its release withheld too.
    mPressTaken = ParameterButtons::PressTaken(GetParamController(-1), e);
    if (mPressTaken)
        return;
    Button::mouseDown(e);
    if (GetClickOnMouseDown())
        WriteParameterFromState();
}

void ButtonControlled::Draw(juce::Graphics& g)
{
    Button::Draw(g);
    // Painted after the button so that the highlight lies on top, using the image of the state
    // being shown.
    PaintButtonLearnHighlight(g, *this, *this, GetImageFromAttribute(GetStateImage(GetToggleState())),
                              WholeBounds(*this));
}

void ButtonControlled::mouseUp(const juce::MouseEvent& e)
{
    if (!ReactsToMouse() || mPressTaken)
        return;
    Button::mouseUp(e);
    const bool altReserved = IsAltReserved() && e.mods.isAltDown();
    // A toggle that clicks on mouse down was already written by the press, so its release writes
    // nothing. A momentary button writes here as well, because its state changes on release. With
    // Alt reserved and held, Button still gets the release but the parameter is not written.
    if (!(GetClickOnMouseDown() && IsToggleable()) && !altReserved)
        WriteParameterFromState();
}

}  // namespace Velmara::JuceVelmaraLib
