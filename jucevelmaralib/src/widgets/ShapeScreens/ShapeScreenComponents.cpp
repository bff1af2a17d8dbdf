#include "jucevelmaralib/src/widgets/ShapeScreens/ShapeScreenComponents.h"

#include "jucevelmaralib/src/widgets/ShapeScreens/ParamEQ.h"

namespace Velmara::JuceVelmaraLib {

void RegisterShapeScreenComponents(DeclarativeUI::ComponentFactory& factory)
{
    factory.Register("param-eq", &ParamEQ::Create);
}

}  // namespace Velmara::JuceVelmaraLib
