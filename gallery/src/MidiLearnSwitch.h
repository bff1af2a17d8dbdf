#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {
class IMidiAssignmentManager;
}

namespace Velmara::Gallery {

// The gallery's MIDI learn switch (element "midi-learn-switch", no attributes of its own): a click
// switches the builder's MIDI-assignment manager into MIDI learn mode, where the page's widgets of
// CC-assignable parameters show their learn colours, and a second click out of it. Switching on
// reads every widget's CC slot from the current configuration first. Its text says the state.
class MidiLearnSwitch : public JuceVelmaraLib::DeclarativeUI::SmartComponent {
public:
    MidiLearnSwitch(const std::string& name, JuceVelmaraLib::IMidiAssignmentManager* manager);

    static std::unique_ptr<JuceVelmaraLib::DeclarativeUI::SmartComponent> Create(
        const JuceVelmaraLib::DeclarativeUI::ComponentCreation& creation);

    void mouseUp(const juce::MouseEvent& e) override;
    // After the element's own attributes: the text of the state.
    void UpdateAfterChildrenLoading() override;

    bool IsLearning() const;
    void SetLearning(bool on);

private:
    JuceVelmaraLib::IMidiAssignmentManager* mManager;
};

}  // namespace Velmara::Gallery
