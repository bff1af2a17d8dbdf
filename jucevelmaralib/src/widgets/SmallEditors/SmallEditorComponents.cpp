#include "jucevelmaralib/src/widgets/SmallEditors/SmallEditorComponents.h"

namespace Velmara::JuceVelmaraLib {

void RegisterSmallEditorComponents(DeclarativeUI::ComponentFactory& factory)
{
    static_cast<void>(factory);
}

}  // namespace Velmara::JuceVelmaraLib
