/*
 * Implements the pointer interface on the real mouse: the start goes straight to the event's input
 * source, the end through WarpMousePosition.
 */
#include "jucevelmaralib/src/widgets/sliders/PointerControl.h"

#include "jucevelmaralib/src/SmartComponent/WarpMousePosition.h"

namespace Velmara::JuceVelmaraLib {

namespace {

class JucePointer : public IPointerControl {
public:
    void BeginUnboundedMovement(const juce::MouseEvent& e) override
    {
        e.source.enableUnboundedMouseMovement(true);
    }

    void EndUnboundedMovement(const juce::MouseEvent& e, juce::Point<int> screenPosition) override
    {
        DeclarativeUI::WarpMousePosition(e, screenPosition.x, screenPosition.y, true);
    }
};

}  // namespace

IPointerControl& JucePointerControl()
{
    // Made on the first call and shared by all callers; it holds no state of its own.
    static JucePointer pointer;
    return pointer;
}

}  // namespace Velmara::JuceVelmaraLib
