#pragma once

#include <memory>

namespace juce {
class Component;
class MouseEvent;
}  // namespace juce

namespace Velmara::JuceVelmaraLib {

// What the mouse-bounds-scroll action reads of an editor to follow a point drag: the x pixel and
// index of the point dragged last and a copy of that drag's mouse event.
class IMouseBoundsScrollComp {
public:
    IMouseBoundsScrollComp();
    virtual ~IMouseBoundsScrollComp();

    // The point widget at `index`, or null where the editor has none to follow.
    virtual juce::Component* GetAutoScrollPosition(int index) = 0;

    void RecordDrag(int x, int index, const juce::MouseEvent& event);
    int GetLastDraggedX() const { return mLastDraggedX; }
    int GetLastDraggedIndex() const { return mLastDraggedIndex; }
    const juce::MouseEvent* GetLastDragEvent() const { return mLastDrag.get(); }

private:
    int mLastDraggedX = 0;
    int mLastDraggedIndex = -1;
    std::unique_ptr<juce::MouseEvent> mLastDrag;
};

}  // namespace Velmara::JuceVelmaraLib
