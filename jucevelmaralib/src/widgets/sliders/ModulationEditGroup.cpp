/*
 * Keeps two interface pointers to one component per destination: one for its role in modulation,
 * the other for its parameter bindings. Selecting a source goes through both, clearing it through
 * the first alone.
 */
#include "jucevelmaralib/src/widgets/sliders/ModulationEditGroup.h"

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/widgets/sliders/ModulationManagerDest.h"

#include <stdexcept>

namespace Velmara::JuceVelmaraLib {

void ModulationEditGroup::AddDestination(juce::Component& component)
{
    // Both casts are checked before anything changes, so a refused component leaves the group as
    // it was.
    auto* destination = dynamic_cast<ModulationManagerDest*>(&component);
    auto* bound = dynamic_cast<DeclarativeUI::IViewControlled*>(&component);
    if (destination == nullptr || bound == nullptr)
        throw std::invalid_argument("not a modulation destination");
    // The size before the insertion is the index: the first destination gets 0, the second 1.
    destination->SetDestinationIndex(static_cast<int>(mDestinations.size()));
    mDestinations.emplace_back(destination, bound);
}

void ModulationEditGroup::SelectSource(int amountParamId, int activatedParamId)
{
    for (auto& [destination, bound] : mDestinations) {
        bound->SetParamIdAtIndex(destination->GetAmountParamIndex(), amountParamId);
        if (destination->GetActivatedParamIndex() != -1 && activatedParamId != -1)
            bound->SetParamIdAtIndex(destination->GetActivatedParamIndex(), activatedParamId);
        // The refresh follows both rebindings, so it runs with the new amount and activated
        // parameters in place.
        bound->RefreshAllParams();
        destination->SetEditMode(true);
    }
}

void ModulationEditGroup::ClearSource()
{
    for (auto& entry : mDestinations)
        entry.first->SetEditMode(false);
}

}  // namespace Velmara::JuceVelmaraLib
