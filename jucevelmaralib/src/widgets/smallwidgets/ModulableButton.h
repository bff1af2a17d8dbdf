#pragma once

#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonControlled.h"
#include "jucevelmaralib/src/widgets/sliders/ModulationManagerDest.h"

#include <boost/signals2/signal.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// An on/off button that is also a modulation destination (element "modbutton"; the attributes of
// "buttoncontrolled", "mod-color" (e88723), "img-assigned-on", "img-assigned-off"). Its
// parameters: the on/off value, the modulation switch (2 items) and optionally the assignment
// feedback (4 items: off, off controlled by an assign source, on controlled, on). In the
// modulation manager's edit mode a click toggles the switch and leaves the value alone, and a set
// switch shows as the modulation colour behind the button; while an assign source controls the
// value the button is disabled and shows the assigned images. Signal "HasModulation" (int).
class ModulableButton : public ButtonControlled, public ModulationManagerDest {
public:
    // Throws CException for fewer than two parameters or a switch or feedback of the wrong kind.
    ModulableButton(const std::string& name, bool toggleable,
                    DeclarativeUI::IParameterControllerGenerator* generator,
                    const std::vector<int>& paramIds);

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void mouseDown(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void Draw(juce::Graphics& g) override;
    void UpdateViewFromModel(std::uint32_t paramId) override;
    void UpdateAfterChildrenLoading() override;
    // The on/off value as "On"/"Off" with " (Controlled by an ASSIGN source)" while a source
    // controls it (outside edit mode); in edit mode the modulation switch follows.
    void DescribeParameterWithValue(std::vector<DeclarativeUI::ParameterDescription>& descriptions) override;
    std::string GetStateImage(bool on) const override;

    void SetEditMode(bool on) override;
    int GetAmountParamIndex() override { return -1; }
    int GetActivatedParamIndex() override { return -1; }
    int GetAssignedParamIndex() override { return -1; }
    void SetDestinationIndex(int) override {}
    float GetDefaultAmount() override { return 0.0f; }

    bool IsInEditMode() const { return mEditMode; }
    int GetFeedbackState() const { return mFeedbackState; }
    juce::Colour GetModulationColour() const { return mModulationColour; }

private:
    void ReadAttributes(const DeclarativeUI::ComponentCreation& creation);
    bool HasModulation();
    void ToggleModulation();
    void ReadFeedback();
    void UpdateEnablement();

    bool mClickTaken = false;
    bool mEditMode = false;
    bool mHasFeedback = false;
    juce::Colour mModulationColour{0xFFE88723u};
    int mFeedbackState = 0;
    boost::signals2::signal<void(int)> mHasModulationSignal;
};

}  // namespace Velmara::JuceVelmaraLib
