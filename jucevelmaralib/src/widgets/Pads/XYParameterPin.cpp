/*
 * Implements a pin that stands for two parameters inside its parent component, and the timer that
 * glides it. Parameter changes, layout and drags all end in UpdatePinPosition, which reads both
 * values again, computes the place from the sizes of pin and parent, and either starts a glide or
 * moves at once. A drag takes the opposite way first: it turns the new place into values and
 * writes them. The index order of mParamIds, X then Y, holds throughout.
 */
#include "jucevelmaralib/src/widgets/Pads/XYParameterPin.h"

#include "jucevelmaralib/src/widgets/Pads/PadParameters.h"
#include "jucevelmaralib/src/widgets/Tooltips/ParamTooltipRegistration.h"

#include "declarativecore/XMLUtils.h"

#include <cstdio>

namespace Velmara::JuceVelmaraLib {

// mTimer is the last member declared and therefore destroyed first, so the callback that captures
// this does not outlive the members Tick uses.
XYParameterPinTimer::XYParameterPinTimer(juce::Component& pin, int glideMs)
    : mPin(pin), mGlideMs(glideMs), mTimer(DeclarativeUI::MakeWidgetTimer([this] { Tick(); }))
{}

void XYParameterPinTimer::Start(XYPoint from, XYPoint to)
{
    mFrom = from;
    mTo = to;
    // Progress is measured from this time and not by counting ticks, so a late tick lands where
    // the pin should be by then.
    mStartMs = DeclarativeUI::WidgetNowMs();
    mTimer->Stop();
    mTimer->Start(kPeriodMs);
}

void XYParameterPinTimer::Tick()
{
    // The position is applied before the timer stops, so the last tick puts the pin on its target.
    // Halfway through a 200 ms glide from (0, 100) to (100, 0) the step is (50, 50).
    const GlideStep step = GlideAt(mFrom, mTo, DeclarativeUI::WidgetNowMs() - mStartMs, mGlideMs);
    mPin.setTopLeftPosition(step.position.x, step.position.y);
    if (step.arrived)
        mTimer->Stop();
}

// RequireXYParams runs while the base is being initialised, so too few ids throw before mParamIds
// is used and Axis(0) and Axis(1) can index it without a check.
XYParameterPin::XYParameterPin(const std::string& name,
                               DeclarativeUI::IParameterControllerGenerator* generator,
                               const std::vector<int>& paramIds)
    : SmartComponent(name),
      IViewControlled(generator,
                      RequireXYParams(paramIds, "XYParameterPin", name,
                                      "Velmara::JuceVelmaraLib::XYParameterPin::Create"),
                      this),
      ISmartComponentListener(name + "_Listener"),
      mParamIds(paramIds)
{}

std::unique_ptr<DeclarativeUI::SmartComponent> XYParameterPin::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes parameters;
    DeclarativeUI::ReadParametersAttributes(creation.node, parameters, creation.title, creation.shared,
                                            "param");
    auto pin = std::make_unique<XYParameterPin>(creation.title, creation.shared.controllerGenerator,
                                                BoundParamIds(parameters));
    pin->ReadAttributes(creation.node, creation.shared.GetPredefinedStyleNode(&creation.node),
                        creation.shared);
    DeclarativeUI::RegisterParamTooltip(*pin, *pin, parameters, creation.shared);
    return pin;
}

void XYParameterPin::ReadAttributes(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared)
{
    if (const XmlAttribute* time = FindStyledAttribute(style, &node, "time-ms")) {
        // Text that does not begin with a number makes std::stoi throw. A time of 0 still creates
        // the timer, but UpdatePinPosition then does not glide.
        mGlideMs = std::stoi(std::string(xml_tools::ValueOf(*time)));
        mTimer = std::make_unique<XYParameterPinTimer>(*this, mGlideMs);
    }
    mResetFromParent =
        GetStyledBoolAttribute(&node, style, "reset-from-parent", mResetFromParent, shared.numericConstants);
}

DeclarativeUI::SmartComponent* XYParameterPin::FindParent()
{
    // A successful lookup is kept; while there is no parent of this type the cast gives null and
    // the next call tries again.
    if (mParent == nullptr)
        mParent = dynamic_cast<SmartComponent*>(getParentComponent());
    return mParent;
}

void XYParameterPin::InitAfterAllGUILoaded(DeclarativeUI::SShared&)
{
    // Needs the pin to be attached to its parent already. Listening only when asked is what limits
    // the reset to pins with the attribute.
    mParent = dynamic_cast<SmartComponent*>(getParentComponent());
    if (mParent != nullptr && mResetFromParent)
        mParent->AddListener(this);
}

void XYParameterPin::UpdatePinPosition(bool animate)
{
    SmartComponent* parent = FindParent();
    mValues = {Axis(0).GetValue(), Axis(1).GetValue()};
    const XYPoint target = parent == nullptr ? XYPoint{}
                                             : PinPlacement(mValues, getWidth(), getHeight(),
                                                            parent->getWidth(), parent->getHeight());
    // mPositioned is read here before the next line sets it, which makes the first placement
    // immediate whatever the caller asks.
    const bool glide = mTimer != nullptr && mGlideMs != 0 && animate && mPositioned;
    mPositioned = true;
    if (glide) {
        // The glide starts at the current place, so a change during a glide carries on from there
        // without a jump.
        mTimer->Start({getX(), getY()}, target);
        return;
    }
    // A running glide would overwrite the new position at its next tick.
    if (mTimer != nullptr)
        mTimer->Stop();
    setTopLeftPosition(target.x, target.y);
}

void XYParameterPin::LayoutOwnedChildren()
{
    SmartComponent::LayoutOwnedChildren();
    UpdatePinPosition(false);
}

void XYParameterPin::parentSizeChanged()
{
    UpdatePinPosition(false);
}

void XYParameterPin::UpdateViewFromModel(std::uint32_t)
{
    // The id is ignored because both axes are read again anyway.
    UpdatePinPosition(true);
}

juce::Point<int> XYParameterPin::GetPopupPosition() const
{
    if (mParent == nullptr)
        return getPosition();
    const float scale = GetScaleFactor();
    const juce::Point<int> pin = getScreenPosition();
    const juce::Point<int> top = getTopLevelComponent()->getScreenPosition();
    // The x is the pin's right edge and the y its parent's top, both relative to the top-level
    // component. With a pin 10 wide at screen (310, 240), its own y 40, a window at (100, 100) and
    // scale 2 this gives (110, 50).
    return {static_cast<int>(static_cast<float>(getWidth() + pin.x - top.x) / scale),
            static_cast<int>(static_cast<float>(pin.y - getY() - top.y) / scale)};
}

void XYParameterPin::DescribeParameterWithValue(
    std::vector<DeclarativeUI::ParameterDescription>& descriptions)
{
    // The base fills a local list so that one entry can carry both values; assign then replaces
    // whatever the caller's list held.
    std::vector<DeclarativeUI::ParameterDescription> own;
    IViewControlled::DescribeParameterWithValue(own);
    DeclarativeUI::ParameterDescription entry = own.empty() ? DeclarativeUI::ParameterDescription{}
                                                            : own.front();
    char text[30];
    std::snprintf(text, sizeof text, "X:%.3f, Y:%.3f", static_cast<double>(mValues.x),
                  static_cast<double>(mValues.y));
    entry.valueText = text;
    descriptions.assign(1, std::move(entry));
}

void XYParameterPin::ComponentDoubleClicked(DeclarativeUI::SmartComponent* component,
                                            const juce::MouseEvent& e)
{
    // The null test matters because mParent may be null as well, and two nulls would compare
    // equal.
    if (component != nullptr && component == mParent)
        mouseDoubleClick(e);
}

void XYParameterPin::mouseEnter(const juce::MouseEvent& e)
{
    SmartComponent::mouseEnter(e);
    repaint();
}

void XYParameterPin::mouseExit(const juce::MouseEvent& e)
{
    SmartComponent::mouseExit(e);
    repaint();
}

void XYParameterPin::mouseDown(const juce::MouseEvent& e)
{
    mDragOrigin = getPosition();
    SmartComponent::mouseDown(e);
}

void XYParameterPin::mouseDrag(const juce::MouseEvent& e)
{
    if (SmartComponent* parent = FindParent()) {
        const juce::Point<int> moved = (e.position - e.mouseDownPosition).roundToInt();
        // The displacement since the press is added to the origin saved in mouseDown. Adding it to
        // the current position would count earlier moves again, as the pin moves during the drag.
        const juce::Point<int> to = mDragOrigin + moved;
        mValues = PinValuesAt(to.x, to.y, getWidth(), getHeight(), parent->getWidth(), parent->getHeight());
        SetParamValue(mParamIds[0], mValues.x, false);
        SetParamValue(mParamIds[1], mValues.y, false);
        UpdatePinPosition(false);
    }
    SmartComponent::mouseDrag(e);
}

void XYParameterPin::ResetToDefaults()
{
    // One controller decides for both axes, so either both are reset or neither.
    IParameterController* main = GetParamController(-1);
    if (main == nullptr || !main->IsResetable())
        return;
    SetParamValue(mParamIds[0], Axis(0).GetDefaultValue(), false);
    SetParamValue(mParamIds[1], Axis(1).GetDefaultValue(), false);
    UpdatePinPosition(false);
}

void XYParameterPin::mouseDoubleClick(const juce::MouseEvent& e)
{
    // While a MIDI assignment is being learned the values stay, but the base class still gets the
    // click.
    if (!GetMidiAssignable(-1).IsLearning())
        ResetToDefaults();
    SmartComponent::mouseDoubleClick(e);
}

}  // namespace Velmara::JuceVelmaraLib
