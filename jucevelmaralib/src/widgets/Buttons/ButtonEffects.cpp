/*
 * Reads and switches the effects of a component's effect stack by index, treating a component
 * without such a stack as having no effects to count or apply.
 */
#include "jucevelmaralib/src/widgets/Buttons/ButtonEffects.h"

#include "jucevelmaralib/src/graphics/effects/ComponentFXStack.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib::ButtonEffects {

namespace {

const ComponentFXStack* StackOf(const DeclarativeUI::SmartComponent& component)
{
    // The cast gives null both without effects and for effects of another type.
    return dynamic_cast<const ComponentFXStack*>(component.GetEffects());
}

}  // namespace

std::size_t Count(const DeclarativeUI::SmartComponent& component)
{
    const ComponentFXStack* stack = StackOf(component);
    return stack != nullptr ? stack->GetCount() : 0;
}

bool IsEnabled(const DeclarativeUI::SmartComponent& component, std::size_t index)
{
    // The index must be below Count, which also rules out a component without a stack.
    return StackOf(component)->GetEffect(index).IsEnabled();
}

void Apply(DeclarativeUI::SmartComponent& component, const std::vector<bool>& enabled)
{
    const ComponentFXStack* stack = StackOf(component);
    if (stack == nullptr)
        return;
    const std::size_t count = std::min(enabled.size(), stack->GetCount());
    for (std::size_t i = 0; i < count; ++i) {
        IComponentFX& effect = stack->GetEffect(i);
        // SetEnabled is reached only on a real change.
        if (effect.IsEnabled() != enabled[i])
            effect.SetEnabled(enabled[i]);
    }
}

}  // namespace Velmara::JuceVelmaraLib::ButtonEffects
