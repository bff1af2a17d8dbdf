#include "jucevelmaralib/src/widgets/ShapeScreens/ShapeScreenComponents.h"

namespace Velmara::JuceVelmaraLib {

void RegisterShapeScreenComponents(DeclarativeUI::ComponentFactory& factory)
{
    static_cast<void>(factory);
}

}  // namespace Velmara::JuceVelmaraLib
