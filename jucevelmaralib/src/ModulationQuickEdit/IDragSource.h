#pragma once

#include <cstdint>

namespace juce {
class Component;
}

namespace Velmara::JuceVelmaraLib {

// A modulation source being dragged, as the drop targets see it: they cast the drag's source
// component to this interface (the description is empty).
class IDragSource {
public:
    virtual ~IDragSource() = default;
    // The drag of this source is over (the container's end of drag, or the mouse released).
    virtual void DragEnded() = 0;
    virtual std::uint8_t GetSourceIndex() const = 0;
    // While dragging, whether the last drag position lies inside the component; false otherwise.
    virtual bool IsPointerOver(juce::Component* component) const = 0;
    // The source belongs to the sub-system modulation.
    virtual bool IsSubsystemSource() const { return mSubsystem; }

protected:
    bool mSubsystem = false;
};

// The drag source behind a dragged component; null when it is none.
IDragSource* AsDragSource(juce::Component* dragged);

}  // namespace Velmara::JuceVelmaraLib
