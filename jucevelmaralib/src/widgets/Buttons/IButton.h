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
    void SetIButtonAttributes(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared);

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

    void mouseDown(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    std::string GetBackgroundImageAttribute() const override;
    bool RegisterSignalOnDemand(const std::string& name) override;
    bool RegisterSlotOnDemand(const std::string& name) override;

private:
    void FireState();

    bool mMonostable = false;
    bool mActive = false;
    bool mClickConsumed = false;
    float mActiveValue = 1.0f;
    float mInactiveValue = 0.0f;
    bool mInvert = false;
    bool mUpdatingFromParameter = false;
    std::unique_ptr<boost::signals2::signal<void()>> mToggledOn;
    std::unique_ptr<boost::signals2::signal<void()>> mToggledOff;
    std::unique_ptr<boost::signals2::signal<void(int)>> mToggleStateChanged;
};

}  // namespace Velmara::JuceVelmaraLib
