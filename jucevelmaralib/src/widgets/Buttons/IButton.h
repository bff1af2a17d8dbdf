#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The parameter-bound image button (element "ibutton"): active or inactive, it writes its
// "active-value" or "inactive-value" to its parameter when its state changes and follows the
// parameter when it changes elsewhere. It toggles on release, on press ("trig-on-mouse-down") or is
// active only while pressed ("monostable").
class IButton : public ButtonBase, public DeclarativeUI::IViewControlled {
public:
    explicit IButton(const std::string& name);
    IButton(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
            const std::vector<int>& paramIds);
    ~IButton() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);
    // "monostable", "trig-on-mouse-down"; when bound "invert" and the values ("active-discrete-value"
    // and "inactive-discrete-value" for a discrete parameter, else "active-value" and
    // "inactive-value"), which must differ; the images "active-bg-image", "disable-active-bg-image"
    // and "hover-active-bg-image".
    // The state drawables from the "active-", "hover-active-" and "disable-active-" attributes; the
    // alpha hit test stays on only with an "active-bg-image"; per effect of the stack, its flag
    // while inactive (as it is now) and while active ("active-fx<i>-on").
    void SetIButtonAttributes(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared);
    // The builder's attribute hook: SetIButtonAttributes after the common attributes.
    void ReadExtraAttributes(const XmlNode& node, const XmlNode* style,
                             DeclarativeUI::SShared& shared) override;
    // The SmartComponent table, the three state drawables under their prefixes, "monostable",
    // the active images and "trig-on-mouse-down".
    const AttributeTable& GetAttributesTable() const override;

    bool GetToggleState() const override { return mActive; }
    // Writes the state's value to the bound parameters (unless the change comes from them), then
    // signals and tells the listeners. The current state again does nothing.
    void SetToggleState(bool active) override;
    virtual float GetValueForState(bool state) const;
    // Exact comparison with the active value, swapped by "invert".
    virtual bool GetStateFromParam(int paramId);
    void UpdateViewFromModel(std::uint32_t paramId) override;

    float GetActiveValue() const { return mActiveValue; }
    float GetInactiveValue() const { return mInactiveValue; }
    bool IsMonostable() const { return mMonostable; }
    void SetMonostable(bool monostable) { mMonostable = monostable; }
    ADrawable& ActiveDrawable() { return mActiveDrawable; }
    ADrawable& HoverActiveDrawable() { return mHoverActiveDrawable; }
    ADrawable& DisableActiveDrawable() { return mDisableActiveDrawable; }
    const std::vector<bool>& GetActiveFxStates() const { return mActiveFxStates; }
    const std::vector<bool>& GetInactiveFxStates() const { return mInactiveFxStates; }

    void mouseDown(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    std::string GetBackgroundImageAttribute() const override;
    // While active the active drawables (disabled, hovered or plain), else the SmartComponent's.
    ADrawable& FindStateStyleFor(bool hovered) override;
    // Switches the effects to the flags of the state.
    void BeforeDraw() override;
    // The common drawing, then the MIDI-learn highlight of the main parameter.
    void Draw(juce::Graphics& g) override;
    // With the alpha hit test on: the state image's pixel alpha against the threshold, or without
    // an image the unhovered state fill's alpha (the hover state asks the hit test).
    bool hitTest(int x, int y) override;
    bool RegisterSignalOnDemand(const std::string& name) override;
    bool RegisterSlotOnDemand(const std::string& name) override;

private:
    void FireState();
    void ReadEffectStates(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared);
    // The image a hit is tested on: the disabled or normal image of the state, else "bg-image".
    std::string GetHitTestImageAttribute() const;

    bool mMonostable = false;
    bool mActive = false;
    bool mClickConsumed = false;
    float mActiveValue = 1.0f;
    float mInactiveValue = 0.0f;
    bool mInvert = false;
    bool mUpdatingFromParameter = false;
    ADrawable mActiveDrawable;
    ADrawable mHoverActiveDrawable;
    ADrawable mDisableActiveDrawable;
    std::vector<bool> mInactiveFxStates;
    std::vector<bool> mActiveFxStates;
    std::unique_ptr<boost::signals2::signal<void()>> mToggledOn;
    std::unique_ptr<boost::signals2::signal<void()>> mToggledOff;
    std::unique_ptr<boost::signals2::signal<void(int)>> mToggleStateChanged;
};

}  // namespace Velmara::JuceVelmaraLib
