#include "jucevelmaralib/src/SmartComponent/WarpMousePosition.h"

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

void WarpMousePosition(const juce::MouseEvent& e, int x, int y, bool useGivenPosition)
{
    e.source.enableUnboundedMouseMovement(false);
    juce::Point<int> target = useGivenPosition ? juce::Point<int>(x, y) : e.getScreenPosition();
    const float scale = juce::Desktop::getInstance().getGlobalScaleFactor();
    if (scale != 1.0f)
        target = (target.toFloat() * scale).roundToInt();
    juce::Desktop::setMousePosition(target);
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
