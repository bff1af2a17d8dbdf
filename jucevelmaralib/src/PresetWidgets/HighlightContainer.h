#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/PresetWidgets/HighlightRules.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include <boost/signals2/signal.hpp>

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
struct ComponentCreation;
}

class Button;
class Highlightable;

// The wrapper of one control that can carry a sound-design tip (element "highlightcontainer").
// Parameters by name: "highlight-on" (tips shown), "highlight-edit" (edit mode), "highlight-hover"
// (a preview) and "highlighted-region" (the tip: an 8-byte data parameter), from the node when it
// has "multiple_params", else from its predefined style. Attributes (with style fallback): "comp"
// (the target, an owned descendant; default the container's name without " bg"), "label" (any
// built component; default the target's name followed by " Text"), "highlight-color" (0xFFFFFF00),
// "highlighted-bg-color" (0x90000000, the background while hovered over a tip),
// "highlight-method" ("knob": the target's own highlighted region, "border", "none"),
// "label-highlight-method" ("text-colour", "toggle", "open-close"), "hover-only", and the edit
// button's place "enable-x", "enable-y", "enable-w", "enable-h" (-1: 6, 6, 24, 34).
// In edit mode an edit button creates or removes the tip. "HasHighlight" (1 or 0) tells whether
// the tip is shown; the slot "RemoveHighlight" removes it. The "Highlight Overlay" must be built
// before any container.
class HighlightContainer : public DeclarativeUI::SmartComponent,
                           public DeclarativeUI::IViewControlled,
                           public DeclarativeUI::ISmartComponentListener {
public:
    enum Role { kOn = 0, kEdit = 1, kHover = 2, kRegion = 3 };

    // Throws CException when the tips on, edit, hover or region parameter is missing.
    HighlightContainer(const std::string& name, const DeclarativeUI::ParametersAttributes& parameters);
    ~HighlightContainer() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // Reads the attributes after the parameters and registers with the overlay; faults throw.
    void ReadHighlightAttributes(const XmlNode& node, DeclarativeUI::SShared& shared);
    // Finds the target (and for the knob method binds the region to the target's own), prepares
    // its border, places the edit button and listens to every owned descendant.
    void UpdateAfterChildrenLoading() override;
    // Finds the label and colours it when the tip is displayed.
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    void UpdateViewFromModel(std::uint32_t paramId) override;
    void resized() override;

    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void MouseEntered(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void MouseExited(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    // While hovered the container hears every component's mouse events; only its own go on to
    // the SmartComponent handling.
    void mouseMove(const juce::MouseEvent& e) override;
    void mouseEnter(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent& e) override;
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void mouseDoubleClick(const juce::MouseEvent& e) override;
    void mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;
    bool RegisterSignalOnDemand(const std::string& name) override;
    bool RegisterSlotOnDemand(const std::string& name) override;

    // The region parameter holds a tip.
    bool HasTip();
    HighlightRules::TipRegion GetRegion();
    // Writes (-1, -1) with notification, tip or not.
    void RemoveHighlight();
    bool IsHovered() const override { return mHovered; }
    bool IsTipShownFlag() const { return mTipShown; }
    Button& GetEditButton() const { return *mEditButton; }
    DeclarativeUI::SmartComponent* GetTarget() const { return mTarget; }
    DeclarativeUI::SmartComponent* GetLabel() const { return mLabel; }
    HighlightRules::Method GetMethod() const { return mMethod; }

private:
    HighlightRules::Switches ReadSwitches();
    float SwitchValue(Role role);
    void WriteRegion(HighlightRules::TipRegion region);
    // Listens to every component's mouse events while hovered.
    void SetHovered(bool hovered);
    // Clears the flag alone (no edit-button update) and ends the desktop-wide listening.
    void EndHover();
    void UpdateBackground();
    void UpdateEditButton();
    void ApplyHighlight();
    void ApplyLabelHighlight(bool displayed);
    void UpdateHasHighlight();
    void SetEditButtonBounds(HighlightRules::Bounds requested);
    void SetEditButtonColours();
    void FindTarget();
    void PrepareBorder();
    void ListenToDescendants(DeclarativeUI::SmartComponent& component);
    void RegisterWithOverlay(DeclarativeUI::SShared& shared);
    void SetLabelTextColour(juce::Colour colour);
    juce::Colour LabelTextColour() const;
    bool PointerInside(const juce::MouseEvent& e, int inset);

    juce::Colour mHighlightColour{0xFFFFFF00u};
    std::string mTargetName;
    std::string mLabelName;
    HighlightRules::Bounds mEditBounds;
    DeclarativeUI::SmartComponent* mTarget = nullptr;
    juce::Component::SafePointer<DeclarativeUI::SmartComponent> mLabel;
    Highlightable* mHighlightable = nullptr;
    juce::Colour mSavedBorderColour{0x00FFFFFFu};
    juce::Colour mSavedLabelColour{0x00FFFFFFu};
    juce::Colour mHighlightedBackground{0x90000000u};
    bool mHovered = false;
    bool mTipShown = false;
    bool mSquareBackground = false;
    HighlightRules::Method mMethod = HighlightRules::Method::knob;
    HighlightRules::LabelMethod mLabelMethod = HighlightRules::LabelMethod::textColour;
    bool mHoverOnly = false;
    juce::Component::SafePointer<juce::Component> mOverlay;
    std::unique_ptr<boost::signals2::signal<void(int)>> mHasHighlightSignal;
    Button* mEditButton = nullptr;
};

}  // namespace Velmara::JuceVelmaraLib
