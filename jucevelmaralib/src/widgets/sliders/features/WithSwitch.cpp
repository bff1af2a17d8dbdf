#include "jucevelmaralib/src/widgets/sliders/features/WithSwitch.h"

#include "declarativecore/XMLUtils.h"
#include "declarativecore/XmlErrors.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr const char* kSwitchOrigin = "widgets/sliders/features/WithSwitch";

[[noreturn]] void FailSwitch(const std::string& text, int line)
{
    ThrowXmlError(text, kSwitchOrigin, line);
}

}  // namespace

void WithSwitch::RegisterAttributes(AttributesHolder::AttributeTable& table)
{
    table.AddImageAttribute<DeclarativeUI::SmartComponent>(kImageAttribute)
        .AddRealMember<WithSwitch>("switch-sensitivity", &WithSwitch::mSwitchSensitivity, 0.0f)
        .AddBoolMember<WithSwitch>("switch-on-min", &WithSwitch::mSwitchOnMin, true)
        .AddRealAttribute<WithSwitch>("switch-on-state", &WithSwitch::GetOnState, &WithSwitch::SetOnState,
                                      1.0f)
        .AddStringAttribute<WithSwitch>("tooltip-on", &WithSwitch::GetTooltipOn, &WithSwitch::SetTooltipOn,
                                        "")
        .AddStringAttribute<WithSwitch>("tooltip-off", &WithSwitch::GetTooltipOff, &WithSwitch::SetTooltipOff,
                                        "");
}

void WithSwitch::SetOnState(float value)
{
    mOnValue = value != 0.0f ? 1.0f : 0.0f;
    mOffValue = 1.0f - mOnValue;
}

void WithSwitch::ReadXml(const XmlNode* node, const std::string& title, DeclarativeUI::SShared& shared,
                         const DeclarativeUI::ParametersAttributes& parameters)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(node);
    const ConstantTable& constants = shared.numericConstants;
    if (const XmlAttribute* image = FindStyledAttribute(style, node, kImageAttribute)) {
        const std::string text(ValueOf(*image));
        if (!GetSlider()->SetImageAttribute(shared.ResolveConstants(text), false, kImageAttribute))
            FailSwitch("Can't find switch image " + text + " for component " + title, __LINE__);
    }
    const bool hasMin = FindStyledAttribute(style, node, "switch-on-min") != nullptr;
    const bool hasMax = FindStyledAttribute(style, node, "switch-on-max") != nullptr;
    if (hasMin && hasMax)
        FailSwitch("Can't have both switch-on-min & switch-on-max in Switch Slider " + title, __LINE__);
    if (hasMin)
        mSwitchOnMin = GetStyledBoolAttribute(node, style, "switch-on-min", true, constants);
    else if (hasMax)
        mSwitchOnMin = !GetStyledBoolAttribute(node, style, "switch-on-max", false, constants);
    mOnValue = XMLUtils::GetBoundedFloatAttribute(node, style, "switch-on-state", 1.0f, FLT_MAX, constants);
    mOffValue = mOnValue != 1.0f ? 1.0f : 0.0f;
    mSwitchSensitivity =
        XMLUtils::GetBoundedFloatAttribute(node, style, "switch-sensitivity", 0.15f, FLT_MAX, constants);
    mSwitchParamIdx = parameters.GetParamIndexByName("Switch");
    if (mSwitchParamIdx < 0)
        FailSwitch("Can't find switch parameter for component " + title, __LINE__);
    if (FindStyledAttribute(style, node, "tooltip-on") != nullptr)
        mTooltipOn = XMLUtils::GetAttributeString(shared, "tooltip-on", node, style, {});
    if (FindStyledAttribute(style, node, "tooltip-off") != nullptr)
        mTooltipOff = XMLUtils::GetAttributeString(shared, "tooltip-off", node, style, {});
}

int WithSwitch::SwitchParamId() const
{
    return mSwitchParamIdx < 0 ? -1 : GetSlider()->GetParamIdFromIdx(mSwitchParamIdx);
}

float WithSwitch::AxisPosition(const juce::MouseEvent& e) const
{
    const juce::Point<float> screen = e.getScreenPosition().toFloat();
    return GetSlider()->mHorizontal == 1 ? screen.x : screen.y;
}

float WithSwitch::OffsetFromAnchor(const juce::MouseEvent& e) const
{
    const float position = AxisPosition(e);
    return GetSlider()->mHorizontal == 1 ? position - mAnchor : mAnchor - position;
}

void WithSwitch::Write(float value, int paramId)
{
    ISlider& slider = *GetSlider();
    slider.ApplyValue(value, paramId, slider.GetRange(paramId), false);
}

void WithSwitch::Switch(bool on, float anchor)
{
    mSwitchedOn = on;
    mAnchor = anchor;
    Write(on ? mOnValue : mOffValue, SwitchParamId());
    // The write may have come back through OnParameterChanged: show the state as it now stands.
    GetSlider()->mDisplayState = mSwitchedOn ? 1 : 0;
}

bool WithSwitch::HandleMouseHook(int eventKind, const juce::MouseEvent& e, int& paramId)
{
    const int switchId = SwitchParamId();
    if (paramId == switchId)
        return false;
    ISlider& slider = *GetSlider();
    switch (eventKind) {
        case ISlider::kPress:
            mAnchor = AxisPosition(e);
            slider.SetParamGesture(switchId, true);
            return false;
        case ISlider::kRelease:
            if (!e.mouseWasDraggedSinceMouseDown())
                Switch(false, mAnchor);
            slider.SetParamGesture(switchId, false);
            return false;
        case ISlider::kDoubleClick:
            if (mSwitchedOn)
                Switch(false, mAnchor);
            return false;
        case ISlider::kDrag:
            Drag(e, paramId);
            slider.repaint();
            return true;
        case ISlider::kWheelDrag:
            return WheelDrag(e, paramId);
        default:
            return false;
    }
}

void WithSwitch::Drag(const juce::MouseEvent& e, int paramId)
{
    ISlider& slider = *GetSlider();
    const float position = AxisPosition(e);
    const float value = slider.GetDisplayedValue(paramId);
    const float delta = slider.GetSensitivity(e, paramId) * OffsetFromAnchor(e);
    if (mSwitchedOn) {
        const float inward = mSwitchOnMin ? delta : -delta;
        if (inward > mSwitchSensitivity)
            Switch(false, position);
        return;
    }
    const float combined = std::clamp(slider.CombineValue(value, delta, paramId).value, 0.0f, 1.0f);
    if (combined != SwitchEnd() || value != SwitchEnd()) {
        Write(combined, paramId);
        if (combined != value)
            mAnchor = position;
    } else if (std::abs(delta) > mSwitchSensitivity) {
        Switch(true, position);
    }
}

bool WithSwitch::WheelDrag(const juce::MouseEvent& e, int paramId)
{
    ISlider& slider = *GetSlider();
    const float value = slider.GetDisplayedValue(paramId);
    if (mSwitchedOn) {
        if (value == SwitchEnd())
            return false;
        Switch(false, AxisPosition(e));
        return true;
    }
    const float offset = slider.GetMouseOffset(e);
    const bool pullsBeyond = mSwitchOnMin ? value == 0.0f && offset <= 0.0f : value == 1.0f && offset > 0.0f;
    if (!pullsBeyond)
        return false;
    Switch(true, AxisPosition(e));
    return true;
}

void WithSwitch::OnParameterChanged(int paramId)
{
    const int switchId = SwitchParamId();
    if (paramId != switchId || switchId == -1)
        return;
    ISlider& slider = *GetSlider();
    mSwitchedOn = slider.GetDisplayedValue(switchId) == mOnValue;
    const int shown = slider.GetPaintedParameterId();
    if (mSwitchedOn && slider.GetDisplayedValue(shown) != SwitchEnd())
        Write(SwitchEnd(), shown);
    slider.mDisplayState = mSwitchedOn ? 1 : 0;
    slider.repaint();
}

void WithSwitch::CollectParameters(std::vector<DeclarativeUI::ParameterDescription>& descriptions)
{
    if (mTooltipOn.empty() && mTooltipOff.empty())
        return;
    ISlider& slider = *GetSlider();
    const int switchId = SwitchParamId();
    const IParameterController* controller = slider.GetParamController(switchId);
    // The switch's position: 1 - value on a reversed slider.
    const bool on = slider.GetDisplayedValue(switchId) != 0.0f;
    const std::string& text = on ? mTooltipOn : mTooltipOff;
    if (text.empty())
        return;
    if (!descriptions.empty())
        descriptions.pop_back();
    DeclarativeUI::ParameterDescription description;
    description.controller = controller;
    description.displayName = controller->GetDisplayName();
    description.valueText = text;
    descriptions.push_back(std::move(description));
}

void WithSwitch::Paint(juce::Graphics& g)
{
    if (!mSwitchedOn)
        return;
    ISlider& slider = *GetSlider();
    const juce::Image image = slider.GetImageFromAttribute(kImageAttribute);
    if (!image.isValid())
        return;
    g.drawImage(image, 0, 0, slider.getWidth(), slider.getHeight(), 0, 0, image.getWidth(), image.getHeight(),
                false);
}

}  // namespace Velmara::JuceVelmaraLib
