#include "jucevelmaralib/src/widgets/Pads/PadComponents.h"

#include "jucevelmaralib/src/widgets/Pads/XYPad.h"
#include "jucevelmaralib/src/widgets/Pads/XYParameterPin.h"

namespace Velmara::JuceVelmaraLib {

void RegisterPadComponents(DeclarativeUI::ComponentFactory& factory)
{
    factory.Register("xypad", XYPad::Create);
    factory.Register("xyparameterpin", XYParameterPin::Create);
}

}  // namespace Velmara::JuceVelmaraLib
