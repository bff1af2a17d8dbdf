#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class ModulationManagerDest;

namespace DeclarativeUI {
class IViewControlled;
}

// What the modulation manager does to its destinations, without the manager: it numbers them,
// rebinds their amount (and activated) parameters to a selected source's and switches their edit
// mode. The gallery's modulation switch and the sliders' tests use it. The destinations outlive it.
class ModulationEditGroup {
public:
    // Throws std::invalid_argument for a component that is no parameter-bound destination.
    void AddDestination(juce::Component& component);
    // Binds every destination's amount to amountParamId (and its activated parameter, when it has
    // one and activatedParamId is not -1), then switches edit mode on.
    void SelectSource(int amountParamId, int activatedParamId = -1);
    // Switches edit mode off; the bindings stay.
    void ClearSource();
    std::size_t GetDestinationCount() const { return mDestinations.size(); }

private:
    std::vector<std::pair<ModulationManagerDest*, DeclarativeUI::IViewControlled*>> mDestinations;
};

}  // namespace Velmara::JuceVelmaraLib
