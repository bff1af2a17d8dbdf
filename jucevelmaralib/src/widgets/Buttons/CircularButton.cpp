/*
 * Turns a click into a step through the values of a discrete parameter. Create reads the XML and
 * builds the button, the mouse handlers decide whether press or release counts, and Advance finds
 * the next permitted value and writes it to the parameters. The toggle state merely shows that the
 * button is held down; the current position is read from the parameter on each step. The
 * constructor and SetValueSkipped share one rule, that the skip set must not cover the whole
 * range.
 */
#include "jucevelmaralib/src/widgets/Buttons/CircularButton.h"

#include "jucevelmaralib/src/widgets/Buttons/ButtonLearnHighlight.h"
#include "jucevelmaralib/src/widgets/Buttons/ParameterButtons.h"
#include "jucevelmaralib/src/widgets/Buttons/SignalHelpers.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <climits>

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::SmartComponent;

CircularButton::CircularButton(const std::string& name,
                               DeclarativeUI::IParameterControllerGenerator* generator, int paramId, int step,
                               bool wrap, std::unordered_set<int> skippedValues)
    : Button(name, false),
      IViewControlled(generator, {paramId}, this),
      mStep(step),
      mWrap(wrap),
      mSkippedValues(std::move(skippedValues))
{
    // The base classes are initialised before the body runs, so the parameter can already be asked
    // for its item count. With 4 values, 3 skipped ones pass and 4 throw. A count of 0 makes any
    // non-empty skip set throw.
    const int count = GetParamNbItems(-1);
    if (!mSkippedValues.empty() && static_cast<int>(mSkippedValues.size()) >= count)
        throw CException(
            "[CircularButton] You should not skip as many values as the number of discrete values of "
            "the parameter controlled",
            "Velmara::JuceVelmaraLib::CircularButton::CircularButton", __LINE__);
}

CircularButton::~CircularButton() = default;

std::unique_ptr<SmartComponent> CircularButton::Create(const DeclarativeUI::ComponentCreation& creation)
{
    XmlNode& node = creation.node;
    DeclarativeUI::SShared& shared = creation.shared;
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(node, attributes, creation.title, shared);
    ButtonToggleAttributes toggle = GetToggleAttribute(node, shared);
    const int step = static_cast<int>(
        GetBoundedNumberAttribute(&node, style, "step", shared.numericConstants, 1, INT_MAX));
    const bool wrap = GetStyledBoolAttribute(&node, style, "wrap", true, shared.numericConstants);
    std::unordered_set<int> skipped;
    const std::string list =
        shared.ResolveConstants(GetStyledStringAttribute(&node, "values-skipped", style, ""));
    // Tokens are value indices such as "1,3". The set drops duplicates, so the constructor's check
    // counts distinct indices. Text that does not begin with a number makes std::stoi throw.
    if (!list.empty())
        for (const juce::String& part : juce::StringArray::fromTokens(juce::String(list), ",", ""))
            skipped.insert(std::stoi(part.toStdString()));
    auto button = std::make_unique<CircularButton>(creation.title, attributes.builder, attributes.paramId,
                                                   step, wrap, std::move(skipped));
    button->SetToggleAttributes(toggle);
    button->InitFromAttributes(creation.title, node, shared, attributes, false);
    ParameterButtons::RegisterParamTooltip(*button, *button, attributes, shared);
    return button;
}

void CircularButton::SetValueSkipped(int index, int flag)
{
    if (flag != 1) {
        mSkippedValues.erase(index);
        return;
    }
    const int count = GetParamNbItems(-1);
    // With 4 values and {0, 1, 2} skipped, adding 3 gives 3 + 1 >= 4 and is refused. An index
    // already in the set passes, as inserting it again changes nothing. Without a positive count
    // there is no limit to check against.
    if (!mSkippedValues.contains(index) && count > 0 &&
        static_cast<int>(mSkippedValues.size()) + 1 >= count) {
        LOG_ERROR("param", "[CircularButton] ", GetName(), ": value ", index,
                  " not skipped, every value of the parameter would be");
        return;
    }
    mSkippedValues.insert(index);
}

void CircularButton::Advance()
{
    IParameterController* controller = GetParamController(-1);
    const int count = controller != nullptr ? controller->GetNbItems() : 0;
    if (count <= 0) {
        LOG_ERROR("param", "Parameter is not discrete for circular button");
        return;
    }
    // Brings any index into 0 to count - 1. With wrap, the second modulo handles negative results:
    // for 4 values, -1 becomes (-1 + 4) % 4 = 3. Without wrap the index stops at the nearer end.
    const auto place = [&](long long g) {
        return mWrap ? static_cast<int>(((g % count) + count) % count)
                     : static_cast<int>(std::clamp<long long>(g, 0, count - 1));
    };
    const float v = std::clamp(controller->GetValue(), 0.0f, 1.0f);
    // Inverts the g / (count - 1) written below. With 4 values, index 2 is stored as 0.667, and 4
    // * 0.667 cuts to 2; the value 1.0 gives 4 and is clamped to 3.
    const int current = std::clamp(static_cast<int>(static_cast<float>(count) * v), 0, count - 1);
    // With wrap, a step of n or more values goes round once at most.
    const long long step = mWrap ? mStep % count : mStep;
    int g = place(current + step);
    const int direction = mStep >= 1 ? 1 : -1;
    // Walks on in the direction of the step while the target is skipped. With 4 values, wrap and 0
    // skipped, a step from 3 lands on 0 and moves to 1. The count limits the walk with wrap;
    // without it, standing still at an end stops the loop.
    for (int walked = 0; walked < count && mSkippedValues.contains(g); ++walked) {
        const int previous = g;
        g = place(static_cast<long long>(g) + direction);
        if (g == previous)
            break;
    }
    // Reached without wrap when the values up to the end are skipped. The parameter then keeps its
    // value, and no gesture or signal is sent.
    if (mSkippedValues.contains(g)) {
        LOG_ERROR("param", "[CircularButton] ", GetName(), ": no value left that is not skipped");
        return;
    }
    const float value = count > 1 ? static_cast<float>(g) / static_cast<float>(count - 1) : 0.0f;
    controller->BeginChangeGesture();
    SetAllParamsValue(value, true);
    controller->EndChangeGesture();
    ParameterButtons::FireValueChangedWithId(mParameterValueChangedWithParamIdSignal, GetParamIdFromIdx(0),
                                             value);
}

void CircularButton::mouseDown(const juce::MouseEvent& e)
{
    if (!ReactsToMouse())
        return;
    // The outcome is kept for mouseUp, so that a press taken by the helper does not advance the
    // parameter on release.
    mPressTaken = ParameterButtons::PressTaken(GetParamController(-1), e);
    if (mPressTaken)
        return;
    Button::SetToggleState(true);
    if (GetClickOnMouseDown())
        Advance();
    SmartComponent::mouseDown(e);
}

void CircularButton::Draw(juce::Graphics& g)
{
    Button::Draw(g);
    PaintButtonLearnHighlight(g, *this, *this, GetImageFromAttribute(GetStateImage(GetToggleState())),
                              WholeBounds(*this));
}

void CircularButton::mouseUp(const juce::MouseEvent& e)
{
    if (!ReactsToMouse() || mPressTaken)
        return;
    // The button drops back before the reserved-Alt test, so a click that is not allowed to step
    // does not leave it looking pressed.
    Button::SetToggleState(false);
    if (!GetClickOnMouseDown() && !(IsAltReserved() && e.mods.isAltDown()))
        Advance();
    SmartComponent::mouseUp(e);
}

bool CircularButton::RegisterSlotOnDemand(const std::string& name)
{
    if (name != "SetValueSkipped")
        return Button::RegisterSlotOnDemand(name);
    ButtonSignals::RegisterLoggedSlot<void(int, int)>(
        *this, name, [this](int index, int flag) { SetValueSkipped(index, flag); });
    return true;
}

}  // namespace Velmara::JuceVelmaraLib
