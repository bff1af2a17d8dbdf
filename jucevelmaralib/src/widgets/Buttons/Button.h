#pragma once

#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonColours.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonIcon.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonSwitch.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// What the button family reads from XML before it constructs a button.
struct ButtonToggleAttributes {
    std::string imgOn, imgHoverOn, imgOff, imgDisable, imgHoverOff;
    bool toggleable = true;
    bool triggerOnMouseDown = false;
    bool rightClickOnly = false;
    bool leftClickOnly = false;
    std::string textActive;
    std::string iconTextActive;
    bool textGlowActive = false;
    juce::Colour textColourActive{ButtonColours::kUnset};
    juce::Colour textColourHover{ButtonColours::kUnset};
    juce::Colour textColourHoverActive{ButtonColours::kUnset};
    std::string hoverText;
    juce::Colour backgroundActive{ButtonColours::kUnset};
    juce::Colour borderActive{ButtonColours::kUnset};
    juce::Colour borderHover{ButtonColours::kUnset};
    juce::Colour borderHoverActive{ButtonColours::kUnset};
    juce::Colour hoverBackgroundActive{ButtonColours::kUnset};
    // Per effect of the stack: (enabled while off, enabled while on).
    std::vector<std::pair<bool, bool>> fxStates;
};

// The general push button (elements "button" and "icon-button"): a toggle (flipped by a click) or
// momentary (on while pressed) button with an image and a caption per state, its state published
// through signals and driven through slots.
class Button : public ButtonBase {
public:
    Button(const std::string& name, bool toggleable);
    ~Button() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);
    // Reads "img-path", "no-hover-img", "img-on", "img-off", "img-disable", "img-hover-off",
    // "img-hover-on", "monostable", "right-click-only", "left-click-only", "istrigonmousedown",
    // "text-active", "icon-text-active", "text-glow-active", the state colours ("text-color-active",
    // "text-color-hover", "text-color-hover-active", "bg-active-color", "border-active-color",
    // "border-hover-color", "border-hover-active-color", "hover-active-color"; "transparentwhite" is
    // refused), "hover-text" and the effect states ("fx<N>-on", "-state-off", "-state-on").
    static ButtonToggleAttributes GetToggleAttribute(const XmlNode& node, DeclarativeUI::SShared& shared);
    void SetToggleAttributes(const ButtonToggleAttributes& attributes);
    // With "switch" true, the knob's attributes; without, no knob.
    void ReadSwitchAttributes(const XmlNode& node, DeclarativeUI::SShared& shared);
    const ButtonSwitchAttributes& GetSwitch() const { return mSwitch; }
    // With an icon element or "is-icon" true, the icon's attributes read and applied.
    void ReadIconAttributes(const XmlNode& node, DeclarativeUI::SShared& shared, bool iconElement);
    static ButtonIconAttributes GetIconAttribute(const XmlNode& node, DeclarativeUI::SShared& shared);
    // The icon with its font (the default font when it cannot be loaded, logged), laid out; the
    // icon button's look: all corners rounded, a white hover, a black background.
    void SetIconAttributes(const ButtonIconAttributes& icon);
    const ButtonIconAttributes& GetIcon() const { return mIcon; }
    // Lays the label out again for the button's size: the icon's font height and place, and the
    // caption's bounds beside it. Once the icon text is cleared, a caption the icon had placed takes
    // the whole button again; a button that never had an icon keeps its caption's bounds.
    void UpdateLabelLayout();

    bool GetToggleState() const override { return mState; }
    // Fires the change signals when the state changes, and "ToggleStatus" on every call.
    void SetToggleState(bool on) override;
    bool IsToggleable() const { return mToggleable; }
    void SetTextActive(const std::string& text);
    void SetTextInactive(const std::string& text);
    // The image attribute of the state: "img-disable", "img-hover-on", "img-on", "img-hover-off"
    // or "img-off".
    virtual std::string GetStateImage(bool on) const;

    void mouseDown(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void mouseEnter(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent& e) override;
    // The default colours of the states are taken from the component as built.
    void UpdateAfterChildrenLoading() override;
    void enablementChanged() override;
    void Draw(juce::Graphics& g) override;
    void LayoutOwnedChildren() override;
    // The table "button": the common attributes, the images, the click modes, the state colours and
    // texts, the icon and the switch knob's border.
    const AttributeTable& GetAttributesTable() const override;
    const ButtonColours& GetColours() const { return mColours; }
    // The state colours; each applies at once to the state the button is in.
    void SetBackgroundColourInactive(juce::Colour colour);
    void SetBackgroundColourActive(juce::Colour colour);
    void SetBackgroundColourHover(juce::Colour colour);
    // The hover background of the on state (unset: the on background).
    void SetBackgroundColourHoverActive(juce::Colour colour);
    void SetBorderColourInactive(juce::Colour colour);
    void SetBorderColourActive(juce::Colour colour);
    // The caption colours of the off and on states, and the caption's hover colour (unset: none).
    void SetTextColourInactive(juce::Colour colour);
    void SetTextColourActive(juce::Colour colour);
    void SetTextColourHover(juce::Colour colour);
    const std::vector<std::pair<bool, bool>>& GetFxStates() const { return mFxStates; }
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    bool RegisterSignalOnDemand(const std::string& name) override;
    bool RegisterSlotOnDemand(const std::string& name) override;

protected:
    // The table "button" under another name, for the derived buttons.
    AttributeTable BuildAttributesTable(const std::string& name) const;
    // Whether the press may flip the state (right-click-only, left-click-only).
    bool IsAllowedClick(const juce::MouseEvent& e) const;
    // While the button is on, shows the icon glyph of the on or the off state, which the toggle
    // swaps ("icon-text-active", or "text-active" on an icon button); an off button keeps its glyph.
    void ShowStateGlyph(bool on);

private:
    void FireStatus();
    // Whether the state looks otherwise under the pointer: a hover colour or a hover picture.
    bool HasHoverLook() const;
    // Effects, colours and glow of the state.
    void ApplyStateLooks(bool on);
    void SetColourSlot(const std::string& name, void (Button::*apply)(juce::Colour));
    // Shows the caption of the state (the inactive one is remembered when switching on); an icon
    // button without an active icon text switches its glyph instead.
    void SwitchCaption(bool on);
    void SetIconText(const std::string& text);
    void DrawIcon(juce::Graphics& g);
    // The icon font at its current height.
    juce::Font IconFont() const;
    // A margin in pixels (-1 for automatic) from its stored form, and stored from pixels.
    float IconMarginPixels(float margin) const;
    void SetIconMargin(float& margin, float pixels);
    // Reloads the icon font at the icon size.
    void SetIconFontName(const std::string& name);

    bool mToggleable;
    bool mState = false;
    bool mRightClickOnly = false;
    bool mLeftClickOnly = false;
    std::string mTextActive;
    std::string mTextInactive;
    std::string mHoverText;
    std::string mIconTextActive;
    std::string mIconTextInactive;
    ButtonIconAttributes mIcon = [] {
        ButtonIconAttributes icon;
        icon.enabled = false;
        return icon;
    }();
    bool mIconFontFollowsWidth = true;
    // The last layout gave the caption its bounds beside the icon.
    bool mIconPlacedCaption = false;
    bool mTextGlowActive = false;
    ButtonColours mColours;
    ButtonSwitchAttributes mSwitch;
    std::vector<std::pair<bool, bool>> mFxStates;
    std::unique_ptr<boost::signals2::signal<void(int)>> mToggleStateChanged;
    std::unique_ptr<boost::signals2::signal<void(int)>> mToggleStateChangedInverted;
    std::unique_ptr<boost::signals2::signal<void()>> mToggleOn;
    std::unique_ptr<boost::signals2::signal<void()>> mToggleOff;
    std::unique_ptr<boost::signals2::signal<void(int)>> mToggleStatus;
    std::unique_ptr<boost::signals2::signal<void(int)>> mToggleStatusInverted;
};

}  // namespace Velmara::JuceVelmaraLib
