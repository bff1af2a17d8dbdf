#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include <cstddef>
#include <vector>

// The buttons' per-state switches of their component's effect stack.
namespace Velmara::JuceVelmaraLib::ButtonEffects {

// The number of effects of the component's stack (0 without one).
std::size_t Count(const DeclarativeUI::SmartComponent& component);
bool IsEnabled(const DeclarativeUI::SmartComponent& component, std::size_t index);
// Effect i takes flag i; effects beyond the flags, and flags beyond the effects, are left alone.
// An effect switched on draws afresh.
void Apply(DeclarativeUI::SmartComponent& component, const std::vector<bool>& enabled);

}  // namespace Velmara::JuceVelmaraLib::ButtonEffects
