#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <memory>
#include <string>

namespace Velmara::Gallery {

// The gallery's stand-in for a modulation source (element "modulation-edit-switch", attribute
// "amount-param": the source's amount parameter, required): a click binds every modulation
// destination of its page to that amount and switches it into edit mode, where the sliders draw and
// edit it, and a second click switches them out of it. Its text says the state.
class ModulationEditSwitch : public JuceVelmaraLib::DeclarativeUI::SmartComponent {
public:
    ModulationEditSwitch(const std::string& name, int amountParamId);

    static std::unique_ptr<JuceVelmaraLib::DeclarativeUI::SmartComponent> Create(
        const JuceVelmaraLib::DeclarativeUI::ComponentCreation& creation);

    void mouseUp(const juce::MouseEvent& e) override;
    // After the element's own attributes: the text of the state.
    void UpdateAfterChildrenLoading() override;

    bool IsEditing() const { return mEditing; }
    // Switches the destinations; the number of them it reached.
    int SetEditing(bool on);

private:
    int mAmountParamId;
    bool mEditing = false;
};

}  // namespace Velmara::Gallery
