#include "jucevelmaralib/src/widgets/sliders/PointerControl.h"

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
        e.source.enableUnboundedMouseMovement(false);
        const float scale = juce::Desktop::getInstance().getGlobalScaleFactor();
        juce::Desktop::setMousePosition((screenPosition.toFloat() * scale).roundToInt());
    }
};

}  // namespace

IPointerControl& JucePointerControl()
{
    static JucePointer pointer;
    return pointer;
}

}  // namespace Velmara::JuceVelmaraLib
