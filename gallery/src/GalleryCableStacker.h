#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {
class StackableCableInput;
class StackableCableOutput;
}  // namespace Velmara::JuceVelmaraLib

namespace Velmara::Gallery {

// The gallery's counter of stacked cables (element "gallery-cable-stacker", attribute "manager": a
// cable manager's title, required; its "multiple_params" the manager's input parameters, in the
// manager's order): the manager's jacks "<manager> In <k>" and "<manager> Out <k>" are stackable
// ones, and at every change of an input the stacker counts the cables on each jack again. An input
// holding a cable, and an output holding at least one, show their ring; a full output shows it
// highlighted. A cable onto an output already holding "stack-max" cables is refused: the input it
// was plugged into goes back to its none index.
class GalleryCableStacker : public JuceVelmaraLib::DeclarativeUI::SmartComponent,
                            public JuceVelmaraLib::DeclarativeUI::IViewControlled {
public:
    GalleryCableStacker(const std::string& name,
                        JuceVelmaraLib::DeclarativeUI::IParameterControllerGenerator* generator,
                        const std::vector<int>& paramIds, std::string manager);

    static std::unique_ptr<JuceVelmaraLib::DeclarativeUI::SmartComponent> Create(
        const JuceVelmaraLib::DeclarativeUI::ComponentCreation& creation);

    // Finds the jacks (a missing or plain one throws CException) and counts the cables.
    void InitAfterAllGUILoaded(JuceVelmaraLib::DeclarativeUI::SShared& shared) override;
    void UpdateViewFromModel(std::uint32_t paramId) override;

private:
    // Counts the inputs' cables, the changed input's last so that it is the one refused.
    void Restack(int changedParamId);
    void ShowRings();

    std::string mManager;
    std::vector<JuceVelmaraLib::StackableCableInput*> mInputs;
    std::vector<JuceVelmaraLib::StackableCableOutput*> mOutputs;
};

}  // namespace Velmara::Gallery
