/*
 * Turns markup attributes, mouse events and named slots into the on/off state of a button, and
 * that state into its looks and signals. Create parses an element into ButtonToggleAttributes and
 * applies it; from then on clicks and slots change the state through SetToggleState, which swaps
 * effects, captions and colours and then fires the toggle signals. mState is what the looks, state
 * images and captions are chosen by, while mColours and mIcon hold the values they choose from.
 * Icon geometry depends on the button's width, so label layout is redone after loading, on layout
 * and on icon changes. The attribute table at the end offers the same values for reading and
 * writing by name.
 */
#include "jucevelmaralib/src/widgets/Buttons/Button.h"

#include "jucevelmaralib/src/widgets/Buttons/ButtonEffects.h"
#include "jucevelmaralib/src/widgets/Buttons/SignalHelpers.h"

#include "jucevelmaralib/src/Utils/AttributeValueAs.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/AFont.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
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

// The toggleable flag goes in through the constructor because SetToggleAttributes does not touch
// it. Icon attributes come after the toggle attributes: SetIconAttributes writes the background
// and hover colours itself, so its values are the ones that stay. An "icon-button" element gets an
// icon even without is-icon.
std::unique_ptr<SmartComponent> Button::Create(const DeclarativeUI::ComponentCreation& creation)
{
    const ButtonToggleAttributes attributes = GetToggleAttribute(creation.node, creation.shared);
    auto button = std::make_unique<Button>(creation.title, attributes.toggleable);
    button->SetToggleAttributes(attributes);
    button->ReadIconAttributes(creation.node, creation.shared, creation.elementName == "icon-button");
    button->ReadSwitchAttributes(creation.node, creation.shared);
    return button;
}

// Collects the values without touching a button, so a bad combination or colour throws before
// Create has made one. The order of the reads matters, as later attributes overwrite fields that
// earlier ones filled.
ButtonToggleAttributes Button::GetToggleAttribute(const XmlNode& node, DeclarativeUI::SShared& shared)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    const auto text = [&](std::string_view name) {
        return shared.ResolveConstants(GetStyledStringAttribute(&node, name, style, ""));
    };
    const auto flag = [&](std::string_view name, bool defaultValue) {
        return GetStyledBoolAttribute(&node, style, name, defaultValue, shared.numericConstants);
    };
    ButtonToggleAttributes attributes;
    // img-path is a prefix, not a file. "btn/Mute" gives btn/MuteOn.png, btn/MuteOff.png,
    // btn/MuteHoverOn.png and btn/MuteHoverOff.png; with no-hover-img the hover fields repeat the
    // plain On and Off images.
    const std::string path = text("img-path");
    if (!path.empty()) {
        const bool noHover = flag("no-hover-img", false);
        attributes.imgOn = path + "On.png";
        attributes.imgOff = path + "Off.png";
        attributes.imgHoverOn = noHover ? attributes.imgOn : path + "HoverOn.png";
        attributes.imgHoverOff = noHover ? attributes.imgOff : path + "HoverOff.png";
    }
    // An explicit img-on replaces the hover image as well, so a hover file derived from img-path
    // does not appear over a differently chosen on image. img-off does the same for the off pair.
    if (const std::string on = text("img-on"); !on.empty())
        attributes.imgOn = attributes.imgHoverOn = on;
    if (const std::string off = text("img-off"); !off.empty())
        attributes.imgOff = attributes.imgHoverOff = off;
    // Read last so that an explicit hover image wins over both img-path and the copy made from
    // img-on or img-off. Empty values leave the field as it is.
    for (auto [name, field] : {std::pair{"img-disable", &attributes.imgDisable},
                               std::pair{"img-hover-off", &attributes.imgHoverOff},
                               std::pair{"img-hover-on", &attributes.imgHoverOn}})
        if (std::string value = text(name); !value.empty())
            *field = std::move(value);
    // A monostable button is on while held: the press switches it on through the mouse-down
    // trigger and mouseUp switches it off.
    if (flag("monostable", false)) {
        attributes.toggleable = false;
        attributes.triggerOnMouseDown = true;
    }
    attributes.rightClickOnly = flag("right-click-only", false);
    attributes.leftClickOnly = flag("left-click-only", false);
    // With both flags set IsAllowedClick would refuse every click, so the combination is rejected
    // here.
    if (attributes.rightClickOnly && attributes.leftClickOnly)
        throw CException("Does not support both left-click-only and right-click-only used together.",
                         "Velmara::JuceVelmaraLib::Button::GetToggleAttribute", __LINE__);
    // The default is the value just set, so monostable implies the trigger on press unless
    // istrigonmousedown says otherwise.
    attributes.triggerOnMouseDown = flag("istrigonmousedown", attributes.triggerOnMouseDown);
    attributes.textActive = text("text-active");
    attributes.iconTextActive = text("icon-text-active");
    attributes.textGlowActive = flag("text-glow-active", false);
    // Leaves the field untouched when the attribute is absent. The unset marker is itself a colour
    // value, so a given colour equal to it could not be told from a missing one and is refused.
    const auto colour = [&](const char* name, juce::Colour& field) {
        const std::string given = GetStyledStringAttribute(&node, name, style, "");
        if (given.empty())
            return;
        field = AColour::ParseColourString(shared, given);
        if (!ButtonColours::IsSet(field))
            throw CException(std::string("Cannot use transparentwhite colour for attribute ") + name +
                                 " on component " + GetStyledStringAttribute(&node, "title", nullptr, "") +
                                 "as it is the default value",
                             "Velmara::JuceVelmaraLib::Button::GetToggleAttribute", __LINE__);
    };
    colour("text-color-active", attributes.textColourActive);
    colour("text-color-hover", attributes.textColourHover);
    colour("text-color-hover-active", attributes.textColourHoverActive);
    attributes.hoverText = text("hover-text");
    colour("bg-active-color", attributes.backgroundActive);
    colour("border-active-color", attributes.borderActive);
    colour("border-hover-color", attributes.borderHover);
    colour("border-hover-active-color", attributes.borderHoverActive);
    colour("hover-active-color", attributes.hoverBackgroundActive);
    // Effects are numbered from 1 without gaps: fx1 and fx3 without fx2 yield one entry. Each
    // default comes from the flag before it, so fx1-on="false" alone gives off and on states of
    // false, while adding fx1-on-state-on="true" enables the effect just for the on state.
    for (int n = 1; !text("fx" + std::to_string(n)).empty(); ++n) {
        const std::string on = "fx" + std::to_string(n) + "-on";
        const bool enabled = flag(on, true);
        const bool off = flag(on + "-state-off", enabled);
        attributes.fxStates.emplace_back(off, flag(on + "-state-on", off));
    }
    return attributes;
}

// Applies parsed attributes to the button in its present state; mToggleable keeps the value from
// the constructor. Throws when a named image cannot be set, and the images come first, so the
// colours and captions are then still unchanged.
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
    // The on image alone decides the size; the other state images are drawn stretched to the same
    // bounds.
    if (!attributes.imgOn.empty())
        FitSizeToImage("img-on");
    SetClickOnMouseDown(attributes.triggerOnMouseDown);
    // Marks the text colours as custom before ApplyText runs, so that the call already works with
    // the new flag and active colour.
    mColours.customText = true;
    mColours.textActive = attributes.textColourActive;
    mColours.ApplyText(*this, mState);
    mColours.textHover = attributes.textColourHover;
    mColours.textHoverActive = attributes.textColourHoverActive;
    SetBackgroundColourActive(attributes.backgroundActive);
    mColours.customBorder = true;
    mColours.borderActive = attributes.borderActive;
    mColours.ApplyBorder(*this, mState);
    mColours.borderHover = attributes.borderHover;
    mColours.borderHoverActive = attributes.borderHoverActive;
    SetTextActive(attributes.textActive);
    mIconTextActive = attributes.iconTextActive;
    mRightClickOnly = attributes.rightClickOnly;
    mLeftClickOnly = attributes.leftClickOnly;
    mColours.hoverBackgroundActive = attributes.hoverBackgroundActive;
    mTextGlowActive = attributes.textGlowActive;
    if (mTextGlowActive)
        Text().SetGlow(mState);
    mHoverText = attributes.hoverText;
    mFxStates = attributes.fxStates;
}

// mSwitch stays as it was unless the element or its style asks for a switch, and Draw paints the
// switch just when mSwitch.enabled is set.
void Button::ReadSwitchAttributes(const XmlNode& node, DeclarativeUI::SShared& shared)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    if (GetStyledBoolAttribute(&node, style, "switch", false, shared.numericConstants))
        mSwitch = ButtonSwitchAttributes::Read(node, shared);
}

void Button::ReadIconAttributes(const XmlNode& node, DeclarativeUI::SShared& shared, bool iconElement)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    if (iconElement || GetStyledBoolAttribute(&node, style, "is-icon", false, shared.numericConstants))
        SetIconAttributes(GetIconAttribute(node, shared));
}

ButtonIconAttributes Button::GetIconAttribute(const XmlNode& node, DeclarativeUI::SShared& shared)
{
    return ButtonIconAttributes::Read(node, shared);
}

// Replaces the whole icon description and gives the button the standard icon look: corner radius
// 15, opaque black background and a hover colour of white at alpha 0x44, which is 68 of 255 or
// about 27 percent.
void Button::SetIconAttributes(const ButtonIconAttributes& icon)
{
    mIcon = icon;
    SetIconFontName(mIcon.fontName);
    if (GetRoundedCorners() != 15)
        SetRoundedCorners(15);
    SetAttributeValue("hover-color", AttributeValue(juce::Colour(0x44ffffffu)));
    Background().SetColour(juce::Colour(0xff000000u));
}

// Looks up the font at the icon's own size, or at the caption's font height when no icon size is
// given. The icon's size must therefore be in mIcon before this call.
void Button::SetIconFontName(const std::string& name)
{
    mIcon.fontName = name;
    const float height = mIcon.fontSize > 0.0f ? mIcon.fontSize : Text().GetFont().getHeight();
    try {
        mIcon.font = AFont::GetInstance()->GetFont(name).withHeight(height);
    } catch (const CException& error) {
        // An unknown font must not stop the window from being built, so the error is logged and
        // the default JUCE font of the same height stands in.
        LOG_ERROR("gui", GetName() + ": " + error.what());
        mIcon.font = juce::Font(height);
    }
    UpdateLabelLayout();
}

juce::Font Button::IconFont() const
{
    return mIcon.font;
}

// Places the icon and caption for the current size and moves the caption in the hover and disabled
// drawables along with it. Call it after a change of icon text, font, order or button size; it
// does not repaint.
void Button::UpdateLabelLayout()
{
    const float width = static_cast<float>(getWidth());
    // mIconPlacedCaption lets one more pass run after the icon has been switched off. That pass
    // clears the flag, and later calls leave the caption alone. Without a width there is nothing
    // to measure against.
    if (!(mIcon.enabled || mIconPlacedCaption) || width <= 0.0f)
        return;
    // Scales the glyph with the button: a 14 px icon on a button 70 wide has a relative size of
    // 0.2, so at width 140 it becomes 28 px. The height check avoids making a new font when the
    // width is unchanged.
    if (mIconFontFollowsWidth && mIcon.fontSizeRelative > 0.0f &&
        mIcon.font.getHeight() != width * mIcon.fontSizeRelative)
        mIcon.font = mIcon.font.withHeight(width * mIcon.fontSizeRelative);
    // Measured after the font may have been resized, since LayOut needs the glyph width at the
    // final height.
    const float glyphWidth = mIcon.font.getStringWidthFloat(juce::String::fromUTF8(mIcon.text.c_str()));
    const auto caption = mIcon.LayOut(width, static_cast<float>(getHeight()), GetScaleFactor(), glyphWidth,
                                      !GetText().empty());
    mIconPlacedCaption = mIcon.enabled && caption.has_value();
    if (!caption)
        return;
    Text().SetRelativeBounds(*caption);
    // These drawables carry their own text, so the caption would jump on hover or when disabled if
    // they kept the old bounds.
    for (ADrawable* state : {&HoverDrawable(), &DisabledDrawable()})
        if (state->Text().GetBounds() != *caption)
            state->Text().SetRelativeBounds(*caption);
}

// Enabling follows the text: an empty string switches the icon off, any other string switches it
// on. Callers that need the change on screen repaint themselves.
void Button::SetIconText(const std::string& text)
{
    mIcon.text = text;
    mIcon.enabled = !text.empty();
    UpdateLabelLayout();
}

// Exchanges caption and glyph for the new state. Call it just on a real change of state: a second
// call with on=true would save the active text as the inactive one and lose the original.
void Button::SwitchCaption(bool on)
{
    // An icon button without icon-text-active uses text-active for its glyph instead of its
    // caption.
    const bool switchesIcon = mIcon.enabled && mIconTextActive.empty();
    if (!mTextActive.empty()) {
        std::string& inactive = switchesIcon ? mIconTextInactive : mTextInactive;
        // Saves what is shown now, so a text set at run time while off comes back later. With
        // caption "Play" and text-active "Stop", switching on stores "Play" and shows "Stop";
        // switching off shows "Play" again.
        if (on)
            inactive = switchesIcon ? mIcon.text : GetText();
        const std::string& shown = on ? mTextActive : inactive;
        if (switchesIcon)
            SetIconText(shown);
        else
            SetText(shown);
    }
    // Cannot clash with the block above over mIconTextInactive: a non-empty mIconTextActive makes
    // switchesIcon false, so that block then works on the caption.
    if (!mIconTextActive.empty()) {
        if (on)
            mIconTextInactive = mIcon.text;
        SetIconText(on ? mIconTextActive : mIconTextInactive);
    }
}

// Swaps just the glyph of a button that is on, without changing mState or firing signals. It does
// nothing while off, because the inactive glyph it would show is the one SwitchCaption saves on
// switching on.
void Button::ShowStateGlyph(bool on)
{
    if (!mState)
        return;
    if (!mIconTextActive.empty())
        SetIconText(on ? mIconTextActive : mIconTextInactive);
    else if (mIcon.enabled && !mTextActive.empty())
        SetIconText(on ? mTextActive : mIconTextInactive);
}

// The single path by which clicks and slots change the state. Effects and captions are swapped on
// a real change, the looks are reapplied every time, and the signals come after mState is updated
// so that a listener reading the button sees the new state.
void Button::SetToggleState(bool on)
{
    if (on != mState) {
        // One flag per configured effect, in the order fx1, fx2 and so on, picked for the state
        // being entered.
        std::vector<bool> effects;
        for (const auto& [off, onState] : mFxStates)
            effects.push_back(on ? onState : off);
        ButtonEffects::Apply(*this, effects);
        SwitchCaption(on);
    }
    // mState still holds the old value here, so the new state is passed along explicitly.
    ApplyStateLooks(on);
    if (on != mState) {
        mState = on;
        Fire(mToggleStateChanged, on ? 1 : 0);
        Fire(mToggleStateChangedInverted, on ? 0 : 1);
        Fire(on ? mToggleOn : mToggleOff);
        NotifyComponentChanged();
        repaint();
    }
    // Sent even when nothing changed, unlike the ToggleStateChanged and ToggleOn/ToggleOff
    // signals, so listeners of the status can count on a report after each request.
    FireStatus();
}

void Button::ApplyStateLooks(bool on)
{
    mColours.ApplyText(*this, on);
    mColours.ApplyBorder(*this, on);
    mColours.ApplyBackground(*this, on);
    if (mTextGlowActive)
        Text().SetGlow(on);
}

// The colour setters store the value and then apply the looks for the present state, so a colour
// for the other state waits until the button switches.
void Button::SetTextColourInactive(juce::Colour colour)
{
    mColours.customText = true;
    mColours.textInactive = colour;
    mColours.ApplyText(*this, mState);
}

void Button::SetTextColourActive(juce::Colour colour)
{
    mColours.customText = true;
    mColours.textActive = colour;
    mColours.ApplyText(*this, mState);
}

void Button::SetTextColourHover(juce::Colour colour)
{
    mColours.textHover = colour;
    repaint();
}

// While the button is on the colour is just stored; ApplyStateLooks brings in the background when
// the state is next set.
void Button::SetBackgroundColourInactive(juce::Colour colour)
{
    mColours.customBackground = true;
    mColours.backgroundInactive = colour;
    if (!mState) {
        Background().SetColour(colour);
        repaint();
    }
}

void Button::SetBackgroundColourActive(juce::Colour colour)
{
    mColours.customBackground = true;
    mColours.backgroundActive = colour;
    if (mState) {
        Background().SetColour(colour);
        // hover-color is one attribute shared by both states. An on button hovers in its own hover
        // colour if there is one, otherwise in the active background, so hovering then leaves the
        // background as it is.
        SetAttributeValue("hover-color", AttributeValue(ButtonColours::IsSet(mColours.hoverBackgroundActive)
                                                            ? mColours.hoverBackgroundActive
                                                            : colour));
        repaint();
    }
}

void Button::SetBackgroundColourHover(juce::Colour colour)
{
    SetAttributeValue("hover-color", AttributeValue(colour));
    mColours.hoverBackgroundInactive = colour;
    repaint();
}

void Button::SetBackgroundColourHoverActive(juce::Colour colour)
{
    mColours.hoverBackgroundActive = colour;
    // An unset colour is stored but not pushed to hover-color, so the hover colour in use stays.
    if (mState && ButtonColours::IsSet(colour)) {
        SetAttributeValue("hover-color", AttributeValue(colour));
        repaint();
    }
}

void Button::SetBorderColourInactive(juce::Colour colour)
{
    mColours.customBorder = true;
    mColours.borderInactive = colour;
    mColours.ApplyBorder(*this, mState);
}

void Button::SetBorderColourActive(juce::Colour colour)
{
    mColours.customBorder = true;
    mColours.borderActive = colour;
    mColours.ApplyBorder(*this, mState);
}

// Adapts a colour setter to a slot that takes the colour as text, so each colour slot needs just
// its name and the member function to call.
void Button::SetColourSlot(const std::string& name, void (Button::*apply)(juce::Colour))
{
    RegisterLoggedSlot<void(const std::string&)>(*this, name, [this, apply](const std::string& text) {
        (this->*apply)(AColour::HexToColourOrTransparent(text));
    });
}

// Runs once the base class has finished its own loading step, since the defaults captured and the
// width used here depend on the loaded button.
void Button::UpdateAfterChildrenLoading()
{
    ButtonBase::UpdateAfterChildrenLoading();
    mColours.CaptureDefaults(*this);
    const float width = static_cast<float>(getWidth());
    if (mIcon.enabled && width > 0.0f) {
        // Turns the icon's pixel size into a fraction of the width, for instance 14 / 70 = 0.2,
        // which UpdateLabelLayout multiplies by later widths. The width check above keeps this
        // from dividing by zero.
        mIcon.fontSizeRelative = (mIcon.fontSize > 0.0f ? mIcon.fontSize : Text().GetFont().getHeight()) /
                                 width;
        mIcon.ConvertGivenPlace(width, static_cast<float>(getHeight()));
    }
    UpdateLabelLayout();
}

void Button::enablementChanged()
{
    ButtonBase::enablementChanged();
    const bool imageShowsIt = IsDisabled() ? HasImageAttribute("img-disable")
                                           : HasImageAttribute(GetStateImage(mState));
    if (imageShowsIt)
        return;
    Foreground().SetColour(IsDisabled() ? GetDisabledColour() : mColours.enabledForeground);
    repaint();
}

void Button::FireStatus()
{
    Fire(mToggleStatus, mState ? 1 : 0);
    Fire(mToggleStatusInverted, mState ? 0 : 1);
}

// An empty active text leaves the caption on screen alone, since empty means there is no separate
// text for the on state.
void Button::SetTextActive(const std::string& text)
{
    mTextActive = text;
    if (mState && !text.empty())
        SetText(text);
    repaint();
}

// While the button is on, the text is just stored. While off it is shown at once, even when empty.
void Button::SetTextInactive(const std::string& text)
{
    mTextInactive = text;
    if (!mState)
        SetText(text);
    repaint();
}

// Names the image for a state in order of priority: disabled first, then hover, then plain. The
// disabled name is returned just when such an image exists; the other names may have no image
// behind them, which Draw checks.
std::string Button::GetStateImage(bool on) const
{
    if (IsDisabled() && HasImageAttribute("img-disable"))
        return "img-disable";
    if (on)
        return IsHovered() ? "img-hover-on" : "img-on";
    return IsHovered() ? "img-hover-off" : "img-off";
}

bool Button::HasHoverLook() const
{
    return mColours.HasHoverColour(mState) || HasImageAttribute(mState ? "img-hover-on" : "img-hover-off");
}

// right-click-only wants the right button; left-click-only refuses the right button and so lets a
// middle click pass. With neither flag any button is accepted.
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
    // Comes before the bounds check so that a held button switches off even when the pointer has
    // left it before the release.
    if (!mToggleable)
        SetToggleState(false);
    // Dragging off the button before releasing cancels a mouse click. Touch releases are exempt
    // and still count outside the bounds.
    if (!getLocalBounds().contains(e.getPosition()) && !e.source.isTouch())
        return;
    // While the debug window is open, an Alt-click picks the button instead of toggling it.
    const bool debugPick = IsDebugEditMode() && e.mods.isAltDown();
    // A button that toggles on press must not toggle again here, or one click would switch it on
    // and straight back off.
    if (mToggleable && !GetClickOnMouseDown() && !IsReservedClick(e.mods) && !debugPick && IsAllowedClick(e))
        SetToggleState(!mState);
    SmartComponent::mouseUp(e);
}

// Recolours text and border just when a hover colour exists for the present state, and repaints
// when a colour or image differs on hover.
void Button::mouseEnter(const juce::MouseEvent& e)
{
    const bool hoverText = mState ? ButtonColours::IsSet(mColours.textHoverActive)
                                  : ButtonColours::IsSet(mColours.textHover);
    if (hoverText)
        mColours.ApplyText(*this, mState);
    if (ButtonColours::IsSet(mState ? mColours.borderHoverActive : mColours.borderHover))
        mColours.ApplyBorder(*this, mState);
    if (hoverText || HasHoverLook())
        repaint();
    if (!mHoverText.empty()) {
        // The hover drawable has its own text, so the hover text goes both there and into the
        // button's caption.
        HoverDrawable().SetText(mHoverText);
        SetText(mHoverText);
    }
    SmartComponent::mouseEnter(e);
}

void Button::mouseExit(const juce::MouseEvent& e)
{
    if (HasHoverLook())
        repaint();
    if (!mHoverText.empty()) {
        // The caption to restore is chosen by the state at the time of leaving, as a click may
        // have toggled the button during the hover.
        const std::string& caption = mState ? mTextActive : mTextInactive;
        if (!caption.empty())
            SetText(caption);
    }
    SmartComponent::mouseExit(e);
}

// Paints from back to front: the state image, the component's own content, the icon glyph and then
// the switch.
void Button::Draw(juce::Graphics& g)
{
    const juce::Image image = GetImageFromAttribute(GetStateImage(mState));
    if (image.isValid())
        g.drawImage(image, getLocalBounds().toFloat());
    SmartComponent::Draw(g);
    DrawIcon(g);
    if (mSwitch.enabled)
        mSwitch.Draw(g, *this, mState);
}

// Draws the glyph in the caption's colour, turned around the centre of its area and with a glow if
// the text has one.
void Button::DrawIcon(juce::Graphics& g)
{
    if (!mIcon.enabled || mIcon.text.empty())
        return;
    juce::Colour colour = Text().GetTextColour();
    // Disabled outranks hover. An on button with custom text colours keeps the colour already
    // applied to its text, because textHover belongs to the off state there.
    if (IsDisabled())
        colour = GetDisabledColour();
    else if (IsHovered() && ButtonColours::IsSet(mColours.textHover) && !(mState && mColours.customText))
        colour = mColours.textHover;
    const juce::Rectangle<float> area =
        mIcon.Area(static_cast<float>(getWidth()), static_cast<float>(getHeight()));
    // Restores the graphics state on return, so the rotation does not carry over to the switch
    // that Draw paints next.
    juce::Graphics::ScopedSaveState saved(g);
    if (mIcon.rotation > 0.0f)
        g.addTransform(juce::AffineTransform::rotation(mIcon.rotation, area.getCentreX(), area.getCentreY()));
    juce::GlyphArrangement glyphs;
    // The line is built at the origin and cut to the area's width without an ellipsis;
    // justifyGlyphs then moves it into place inside the area.
    glyphs.addCurtailedLineOfText(IconFont(), juce::String::fromUTF8(mIcon.text.c_str()), 0.0f, 0.0f,
                                  area.getWidth(), false);
    glyphs.justifyGlyphs(0, glyphs.getNumGlyphs(), area.getX(), area.getY(), area.getWidth(),
                         area.getHeight(), mIcon.GetJustification());
    if (Text().GetGlow())
        TextDrawable::DrawGlow(g, glyphs, colour, area.getHeight());
    g.setColour(colour);
    glyphs.draw(g);
}

// The icon is placed by the button's width and height, so it is laid out again after the base
// class has placed the children.
void Button::LayoutOwnedChildren()
{
    ButtonBase::LayoutOwnedChildren();
    UpdateLabelLayout();
}

namespace {

using Descriptor = AttributesHolder::AttributeDescriptor;

// An entry of the button's table read and written through the button.
template <typename T, typename Get, typename Set>
Descriptor Entry(T defaultValue, Get get, Set set)
{
    // The attribute's kind is taken from the default value, so T decides the type: pass 14.0f for
    // a float and std::string() for a text, not an int or a string literal.
    Descriptor descriptor;
    descriptor.defaultValue = AttributeValue(defaultValue);
    descriptor.kind = descriptor.defaultValue.Kind();
    descriptor.getter = [get](const AttributesHolder& holder) {
        return AttributeValue(get(HolderAs<Button>(holder)));
    };
    descriptor.setter = [set](AttributesHolder& holder, const AttributeValue& value) {
        set(HolderAs<Button>(holder), AttributeValueAs<T>(value));
    };
    return descriptor;
}

}  // namespace

// Built on the first call and then shared by all buttons. Entries must therefore reach their
// button through the holder they are given and not capture this.
const AttributesHolder::AttributeTable& Button::GetAttributesTable() const
{
    static const AttributeTable table = BuildAttributesTable("button");
    return table;
}

AttributesHolder::AttributeTable Button::BuildAttributesTable(const std::string& name) const
{
    const juce::Colour unset(ButtonColours::kUnset);
    AttributeTable table(SmartComponent::GetAttributesTable(), name);
    for (const char* image : {"img-on", "img-off", "img-disable", "img-hover-on", "img-hover-off"})
        table.AddImageAttribute<SmartComponent>(image);
    table.AddBoolMember<Button>("right-click-only", &Button::mRightClickOnly, false)
        .AddBoolMember<Button>("left-click-only", &Button::mLeftClickOnly, false);
    // These entries write the colour straight into mColours without applying or repainting; the
    // value shows when the looks are next applied. Colours that must act at once go through their
    // setters in the entries below.
    const auto colourMember = [&](const char* attribute, juce::Colour ButtonColours::*member) {
        table.AddAttribute(attribute, Entry(
                                          unset, [member](const Button& b) { return b.mColours.*member; },
                                          [member](Button& b, juce::Colour c) { b.mColours.*member = c; }));
    };
    colourMember("text-color-hover", &ButtonColours::textHover);
    colourMember("text-color-hover-active", &ButtonColours::textHoverActive);
    colourMember("border-hover-color", &ButtonColours::borderHover);
    colourMember("border-hover-active-color", &ButtonColours::borderHoverActive);
    colourMember("hover-active-color", &ButtonColours::hoverBackgroundActive);
    const auto relayout = [](Button& b) {
        b.UpdateLabelLayout();
        b.repaint();
    };
    // The monostable entry is the inverse of mToggleable and changes nothing else; the trigger on
    // press has its own entry, istrigonmousedown.
    table
        .AddAttribute("monostable", Entry(
                                        false, [](const Button& b) { return !b.mToggleable; },
                                        [](Button& b, bool on) { b.mToggleable = !on; }))
        .AddAttribute("istrigonmousedown", Entry(
                                               false, [](const Button& b) { return b.GetClickOnMouseDown(); },
                                               [](Button& b, bool on) { b.SetClickOnMouseDown(on); }))
        .AddAttribute("text-color-active", Entry(
                                               unset, [](const Button& b) { return b.mColours.textActive; },
                                               [](Button& b, juce::Colour c) { b.SetTextColourActive(c); }))
        .AddAttribute("text-active", Entry(
                                         std::string(), [](const Button& b) { return b.mTextActive; },
                                         [](Button& b, const std::string& text) { b.SetTextActive(text); }))
        .AddAttribute("bg-active-color",
                      Entry(
                          unset, [](const Button& b) { return b.mColours.backgroundActive; },
                          [](Button& b, juce::Colour c) { b.SetBackgroundColourActive(c); }))
        .AddAttribute("border-active-color",
                      Entry(
                          unset, [](const Button& b) { return b.mColours.borderActive; },
                          [](Button& b, juce::Colour c) { b.SetBorderColourActive(c); }))
        .AddAttribute("hover-text", Entry(
                                        std::string(), [](const Button& b) { return b.mHoverText; },
                                        [](Button& b, const std::string& text) { b.mHoverText = text; }))
        .AddAttribute("is-icon", Entry(
                                     false, [](const Button& b) { return b.mIcon.enabled; },
                                     [](Button& b, bool on) { b.mIcon.enabled = on; }))
        .AddAttribute("icon-text", Entry(
                                       std::string(), [](const Button& b) { return b.mIcon.text; },
                                       [](Button& b, const std::string& text) {
                                           // SetIconText lays the label out again but does not
                                           // repaint, hence the extra call.
                                           b.SetIconText(text);
                                           b.repaint();
                                       }))
        .AddAttribute("icon-text-active",
                      Entry(
                          std::string(), [](const Button& b) { return b.mIconTextActive; },
                          [](Button& b, const std::string& text) { b.mIconTextActive = text; }))
        .AddAttribute("icon-font", Entry(
                                       std::string(), [](const Button& b) { return b.mIcon.fontName; },
                                       [](Button& b, const std::string& name) {
                                           b.SetIconFontName(name);
                                           b.repaint();
                                       }))
        .AddAttribute("icon-fontsize", Entry(
                                           14.0f, [](const Button& b) { return b.mIcon.fontSize; },
                                           [](Button& b, float size) { b.mIcon.fontSize = size; }))
        .AddAttribute("icon-margin-before",
                      Entry(
                          -1.0f, [](const Button& b) { return b.IconMarginPixels(b.mIcon.marginBefore); },
                          [](Button& b, float pixels) { b.SetIconMargin(b.mIcon.marginBefore, pixels); }))
        .AddAttribute("icon-margin-after",
                      Entry(
                          -1.0f, [](const Button& b) { return b.IconMarginPixels(b.mIcon.marginAfter); },
                          [](Button& b, float pixels) { b.SetIconMargin(b.mIcon.marginAfter, pixels); }))
        .AddAttribute("vertical-icon", Entry(
                                           false, [](const Button& b) { return b.mIcon.vertical; },
                                           [relayout](Button& b, bool on) {
                                               // The order of icon and text changes the geometry,
                                               // so a repaint alone would draw the label in its old
                                               // place.
                                               b.mIcon.vertical = on;
                                               relayout(b);
                                           }))
        .AddAttribute("text-before-icon", Entry(
                                              false, [](const Button& b) { return b.mIcon.textBeforeIcon; },
                                              [relayout](Button& b, bool on) {
                                                  b.mIcon.textBeforeIcon = on;
                                                  relayout(b);
                                              }))
        .AddAttribute("switch-inactive-color",
                      Entry(
                          unset, [](const Button& b) { return b.mSwitch.inactiveColour; },
                          [](Button& b, juce::Colour c) { b.mSwitch.inactiveColour = c; }))
        .AddAttribute("switch-border-thickness",
                      Entry(
                          0.0f, [](const Button& b) { return b.mSwitch.borderThickness; },
                          [](Button& b, float thickness) { b.mSwitch.borderThickness = thickness; }))
        .AddAttribute("switch-border-color",
                      Entry(
                          unset, [](const Button& b) { return b.mSwitch.borderColour; },
                          [](Button& b, juce::Colour c) { b.mSwitch.borderColour = c; }));
    return table;
}

// Reports a margin in pixels whichever way it is stored: a relative 0.1 on a button 80 wide reads
// as 8. The value -1 means no margin was given and is passed through unscaled.
float Button::IconMarginPixels(float margin) const
{
    return margin != -1.0f && mIcon.marginsRelative ? margin * static_cast<float>(getWidth()) : margin;
}

// margin refers to one of the two margins in mIcon and is overwritten in place. On a button 80
// wide, 8 pixels are stored as 0.1.
void Button::SetIconMargin(float& margin, float pixels)
{
    // -1 is kept as the marker for no margin. Before the button has a width, pixels cannot be
    // turned into a fraction, so they are stored as given and the margins are marked as not
    // relative.
    if (pixels == -1.0f || getWidth() <= 0) {
        margin = pixels;
        if (pixels != -1.0f)
            mIcon.marginsRelative = false;
        return;
    }
    margin = pixels / static_cast<float>(getWidth());
}

// Reports the starting state once the whole window is loaded, so listeners wired up in the markup
// begin in step with the button. The change signals stay silent, as nothing has toggled.
void Button::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    ButtonBase::InitAfterAllGUILoaded(shared);
    FireStatus();
}

// Creates a signal when its name is first asked for, and passes names it does not know to the base
// class.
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

// State slots go through SetToggleState, so they fire the status even when the state stays the
// same. Integer values count as on when not zero, so -1 is on; ChangeToggleStateBasedOnMiddle
// needs more than 0.5, so exactly 0.5 is off.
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
    else if (name == "SetIconText")
        RegisterLoggedSlot<void(const std::string&)>(*this, name, [this](const std::string& text) {
            SetIconText(text);
            repaint();
        });
    else if (name == "SetSwitchColor")
        RegisterLoggedSlot<void(const std::string&)>(*this, name, [this](const std::string& text) {
            mSwitch.colour = AColour::HexToColourOrTransparent(text);
            repaint();
        });
    else if (name == "SetTextColorInactive")
        SetColourSlot(name, &Button::SetTextColourInactive);
    else if (name == "SetTextColorActive")
        SetColourSlot(name, &Button::SetTextColourActive);
    else if (name == "SetTextColorHover")
        SetColourSlot(name, &Button::SetTextColourHover);
    else if (name == "SetBackgroundColorInactive")
        SetColourSlot(name, &Button::SetBackgroundColourInactive);
    else if (name == "SetBackgroundColorActive")
        SetColourSlot(name, &Button::SetBackgroundColourActive);
    else if (name == "SetBackgroundColorHover")
        SetColourSlot(name, &Button::SetBackgroundColourHover);
    else if (name == "SetBorderColorInactive")
        SetColourSlot(name, &Button::SetBorderColourInactive);
    else if (name == "SetBorderColorActive")
        SetColourSlot(name, &Button::SetBorderColourActive);
    else if (name == "DisplayHoverImage")
        RegisterLoggedSlot<void(int)>(*this, name, [this](int value) {
            // Shows the hover look without the pointer for values above zero; zero and negative
            // values end it.
            SetForcedHover(value > 0);
            repaint();
        });
    else
        return ButtonBase::RegisterSlotOnDemand(name);
    // Reached by every name handled above; other names return the base class's answer.
    return true;
}

}  // namespace Velmara::JuceVelmaraLib
