#include "jucevelmaralib/src/widgets/ShapeScreens/ShapeScreenComponents.h"

#include "jucevelmaralib/src/widgets/ShapeScreens/MultiBandEQ.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/ParamEQ.h"

namespace Velmara::JuceVelmaraLib {

void RegisterShapeScreenComponents(DeclarativeUI::ComponentFactory& factory)
{
    factory.Register("param-eq", &ParamEQ::Create);
    factory.Register("multibandeq", &MultiBandEQ::Create, true);
}

}  // namespace Velmara::JuceVelmaraLib
