#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <memory>
#include <string>

namespace Velmara::Gallery {

// The gallery's stand-in for a modulation source (element "modulation-edit-switch"): a click
// switches every modulation destination of its page into edit mode, where the sliders draw and
// edit their "mod-amount" parameter, and a second click out of it. Its text says the state.
class ModulationEditSwitch : public JuceVelmaraLib::DeclarativeUI::SmartComponent {
public:
    explicit ModulationEditSwitch(const std::string& name);

    static std::unique_ptr<JuceVelmaraLib::DeclarativeUI::SmartComponent> Create(
        const JuceVelmaraLib::DeclarativeUI::ComponentCreation& creation);

    void mouseUp(const juce::MouseEvent& e) override;
    // After the element's own attributes: the text of the state.
    void UpdateAfterChildrenLoading() override;

    bool IsEditing() const { return mEditing; }
    // Switches the destinations; the number of them it reached.
    int SetEditing(bool on);

private:
    bool mEditing = false;
};

}  // namespace Velmara::Gallery
