#pragma once

#include <juce_graphics/juce_graphics.h>

#include <cstddef>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

class SmartComponent;

// The effects a SmartComponent paints with itself (its shadows), kept in layers.
class IComponentEffects {
public:
    virtual ~IComponentEffects() = default;
    // The area the effects cover, in the component's parent; empty when there are none.
    virtual juce::Rectangle<int> GetBounds() const = 0;
    // Paints the enabled effects of one layer; area is GetBounds in the component's coordinates.
    virtual void Draw(juce::Graphics& g, int layer, juce::Rectangle<int> area) = 0;
    // Appends copies of the effects to the target's effects.
    virtual void CopyTo(SmartComponent& target) const = 0;
    // The effects by index, from 0; an effect switched on draws afresh.
    virtual std::size_t GetEffectCount() const { return 0; }
    virtual void SetEffectActive(std::size_t /*index*/, bool /*active*/) {}
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
