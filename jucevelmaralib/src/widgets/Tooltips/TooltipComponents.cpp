#include "jucevelmaralib/src/widgets/Tooltips/TooltipComponents.h"

#include "jucevelmaralib/src/widgets/Tooltips/ParamTextDisplay.h"

namespace Velmara::JuceVelmaraLib {

void RegisterTooltipsComponents(DeclarativeUI::ComponentFactory& factory)
{
    factory.Register("paramtext", ParamTextDisplay::Create);
}

}  // namespace Velmara::JuceVelmaraLib
