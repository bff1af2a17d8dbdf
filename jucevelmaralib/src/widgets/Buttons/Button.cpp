#include "jucevelmaralib/src/widgets/Buttons/Button.h"

#include "jucevelmaralib/src/widgets/Buttons/SignalHelpers.h"

#include "basictools/core/CException.h"
#include "basictools/log/LoggedCall.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::SmartComponent;

using ButtonSignals::Fire;
using ButtonSignals::Make;
using ButtonSignals::RegisterLoggedSlot;

Button::Button(const std::string& name, bool toggleable) : ButtonBase(name), mToggleable(toggleable) {}

Button::~Button() = default;

std::unique_ptr<SmartComponent> Button::Create(const DeclarativeUI::ComponentCreation& creation)
{
    const ButtonToggleAttributes attributes = GetToggleAttribute(creation.node, creation.shared);
    auto button = std::make_unique<Button>(creation.title, attributes.toggleable);
    button->SetToggleAttributes(attributes);
    return button;
}

ButtonToggleAttributes Button::GetToggleAttribute(const XmlNode& node, DeclarativeUI::SShared& shared)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    const auto text = [&](const char* name) {
        return shared.ResolveConstants(GetStyledStringAttribute(&node, name, style, ""));
    };
    const auto flag = [&](const char* name, bool defaultValue) {
        return GetStyledBoolAttribute(&node, style, name, defaultValue, shared.numericConstants);
    };
    ButtonToggleAttributes attributes;
    const std::string path = text("img-path");
    if (!path.empty()) {
        const bool noHover = flag("no-hover-img", false);
        attributes.imgOn = path + "On.png";
        attributes.imgOff = path + "Off.png";
        attributes.imgHoverOn = noHover ? attributes.imgOn : path + "HoverOn.png";
        attributes.imgHoverOff = noHover ? attributes.imgOff : path + "HoverOff.png";
    }
    if (const std::string on = text("img-on"); !on.empty())
        attributes.imgOn = attributes.imgHoverOn = on;
    if (const std::string off = text("img-off"); !off.empty())
        attributes.imgOff = attributes.imgHoverOff = off;
    for (auto [name, field] : {std::pair{"img-disable", &attributes.imgDisable},
                               std::pair{"img-hover-off", &attributes.imgHoverOff},
                               std::pair{"img-hover-on", &attributes.imgHoverOn}})
        if (std::string value = text(name); !value.empty())
            *field = std::move(value);
    if (flag("monostable", false)) {
        attributes.toggleable = false;
        attributes.triggerOnMouseDown = true;
    }
    attributes.rightClickOnly = flag("right-click-only", false);
    attributes.leftClickOnly = flag("left-click-only", false);
    if (attributes.rightClickOnly && attributes.leftClickOnly)
        throw CException("Does not support both left-click-only and right-click-only used together.",
                         "Velmara::JuceVelmaraLib::Button::GetToggleAttribute", __LINE__);
    attributes.triggerOnMouseDown = flag("istrigonmousedown", attributes.triggerOnMouseDown);
    attributes.textActive = text("text-active");
    attributes.hoverText = text("hover-text");
    return attributes;
}

void Button::SetToggleAttributes(const ButtonToggleAttributes& attributes)
{
    for (auto [name, image] :
         {std::pair{"img-on", &attributes.imgOn}, std::pair{"img-off", &attributes.imgOff},
          std::pair{"img-hover-on", &attributes.imgHoverOn},
          std::pair{"img-hover-off", &attributes.imgHoverOff},
          std::pair{"img-disable", &attributes.imgDisable}})
        if (!image->empty() && !SetImageAttribute(*image, false, name))
            throw CException("Can't find image for button " + GetName(),
                             "Velmara::JuceVelmaraLib::Button::SetToggleAttributes", __LINE__);
    if (!attributes.imgOn.empty())
        FitSizeToImage("img-on");
    SetClickOnMouseDown(attributes.triggerOnMouseDown);
    SetTextActive(attributes.textActive);
    mRightClickOnly = attributes.rightClickOnly;
    mLeftClickOnly = attributes.leftClickOnly;
    mHoverText = attributes.hoverText;
}

void Button::SwitchCaption(bool on)
{
    if (mTextActive.empty())
        return;
    if (on) {
        mTextInactive = GetText();
        SetText(mTextActive);
    } else {
        SetText(mTextInactive);
    }
}

void Button::SetToggleState(bool on)
{
    if (on != mState) {
        SwitchCaption(on);
        mState = on;
        Fire(mToggleStateChanged, on ? 1 : 0);
        Fire(mToggleStateChangedInverted, on ? 0 : 1);
        Fire(on ? mToggleOn : mToggleOff);
        NotifyComponentChanged();
        repaint();
    }
    FireStatus();
}

void Button::FireStatus()
{
    Fire(mToggleStatus, mState ? 1 : 0);
    Fire(mToggleStatusInverted, mState ? 0 : 1);
}

void Button::SetTextActive(const std::string& text)
{
    mTextActive = text;
    if (mState && !text.empty())
        SetText(text);
    repaint();
}

void Button::SetTextInactive(const std::string& text)
{
    mTextInactive = text;
    if (!mState)
        SetText(text);
    repaint();
}

std::string Button::GetStateImage(bool on) const
{
    if (IsDisabled() && HasImageAttribute("img-disable"))
        return "img-disable";
    if (on)
        return IsHovered() ? "img-hover-on" : "img-on";
    return IsHovered() ? "img-hover-off" : "img-off";
}

bool Button::IsAllowedClick(const juce::MouseEvent& e) const
{
    const bool right = e.mods.isRightButtonDown();
    return (!mRightClickOnly || right) && (!mLeftClickOnly || !right);
}

void Button::mouseDown(const juce::MouseEvent& e)
{
    if (!ReactsToMouse())
        return;
    if (GetClickOnMouseDown() && IsAllowedClick(e))
        SetToggleState(!mState);
    SmartComponent::mouseDown(e);
}

void Button::mouseUp(const juce::MouseEvent& e)
{
    if (!ReactsToMouse())
        return;
    if (!mToggleable)
        SetToggleState(false);
    if (!getLocalBounds().contains(e.getPosition()) && !e.source.isTouch())
        return;
    if (mToggleable && !GetClickOnMouseDown() && IsAllowedClick(e))
        SetToggleState(!mState);
    SmartComponent::mouseUp(e);
}

void Button::mouseEnter(const juce::MouseEvent& e)
{
    if (!mHoverText.empty()) {
        HoverDrawable().SetText(mHoverText);
        SetText(mHoverText);
    }
    SmartComponent::mouseEnter(e);
}

void Button::mouseExit(const juce::MouseEvent& e)
{
    if (!mHoverText.empty()) {
        const std::string& caption = mState ? mTextActive : mTextInactive;
        if (!caption.empty())
            SetText(caption);
    }
    SmartComponent::mouseExit(e);
}

void Button::Draw(juce::Graphics& g)
{
    const juce::Image image = GetImageFromAttribute(GetStateImage(mState));
    if (image.isValid())
        g.drawImage(image, getLocalBounds().toFloat());
    SmartComponent::Draw(g);
}

void Button::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    ButtonBase::InitAfterAllGUILoaded(shared);
    FireStatus();
}

bool Button::RegisterSignalOnDemand(const std::string& name)
{
    if (name == "ToggleStateChanged")
        return Make(*this, name, mToggleStateChanged);
    if (name == "ToggleStateChangedInverted")
        return Make(*this, name, mToggleStateChangedInverted);
    if (name == "ToggleOn")
        return Make(*this, name, mToggleOn);
    if (name == "ToggleOff")
        return Make(*this, name, mToggleOff);
    if (name == "ToggleStatus")
        return Make(*this, name, mToggleStatus);
    if (name == "ToggleStatusInverted")
        return Make(*this, name, mToggleStatusInverted);
    return ButtonBase::RegisterSignalOnDemand(name);
}

bool Button::RegisterSlotOnDemand(const std::string& name)
{
    if (name == "SwitchOn")
        RegisterLoggedSlot<void()>(*this, name, [this] { SetToggleState(true); });
    else if (name == "SwitchOff")
        RegisterLoggedSlot<void()>(*this, name, [this] { SetToggleState(false); });
    else if (name == "InverseToggleState")
        RegisterLoggedSlot<void()>(*this, name, [this] { SetToggleState(!mState); });
    else if (name == "ChangeToggleState")
        RegisterLoggedSlot<void(int)>(*this, name, [this](int value) { SetToggleState(value != 0); });
    else if (name == "ChangeToggleStateReversed")
        RegisterLoggedSlot<void(int)>(*this, name, [this](int value) { SetToggleState(value == 0); });
    else if (name == "ChangeToggleStateBasedOnMiddle")
        RegisterLoggedSlot<void(double)>(*this, name, [this](double value) { SetToggleState(value > 0.5); });
    else if (name == "SetTextInactive")
        RegisterLoggedSlot<void(const std::string&)>(
            *this, name, [this](const std::string& text) { SetTextInactive(text); });
    else if (name == "SetTextActive")
        RegisterLoggedSlot<void(const std::string&)>(
            *this, name, [this](const std::string& text) { SetTextActive(text); });
    else
        return ButtonBase::RegisterSlotOnDemand(name);
    return true;
}

}  // namespace Velmara::JuceVelmaraLib
