#pragma once

// A stand-in for the modulation manager: it numbers its destinations, rebinds their amount (and
// activated) parameters to the selected source's and switches their edit mode.

#include "jucevelmaralib/src/widgets/sliders/ModulationManagerDest.h"

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <stdexcept>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib::Testing {

class ModulationManagerStub {
public:
    // Throws std::invalid_argument for a component that is no parameter-bound destination.
    void AddDestination(juce::Component& component)
    {
        auto* destination = dynamic_cast<ModulationManagerDest*>(&component);
        auto* bound = dynamic_cast<DeclarativeUI::IViewControlled*>(&component);
        if (destination == nullptr || bound == nullptr)
            throw std::invalid_argument("not a modulation destination");
        destination->SetDestinationIndex(static_cast<int>(mDestinations.size()));
        mDestinations.emplace_back(destination, bound);
    }

    // Binds every destination's amount to amountParamId (and its activated parameter, when it has
    // one and activatedParamId is not -1), then switches edit mode on.
    void SelectSource(int amountParamId, int activatedParamId = -1)
    {
        for (auto& [destination, bound] : mDestinations) {
            bound->SetParamIdAtIndex(destination->GetAmountParamIndex(), amountParamId);
            if (destination->GetActivatedParamIndex() != -1 && activatedParamId != -1)
                bound->SetParamIdAtIndex(destination->GetActivatedParamIndex(), activatedParamId);
            bound->RefreshAllParams();
            destination->SetEditMode(true);
        }
    }

    void ClearSource()
    {
        for (auto& entry : mDestinations)
            entry.first->SetEditMode(false);
    }

private:
    std::vector<std::pair<ModulationManagerDest*, DeclarativeUI::IViewControlled*>> mDestinations;
};

}  // namespace Velmara::JuceVelmaraLib::Testing
