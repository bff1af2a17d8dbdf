#include "jucevelmaralib/src/widgets/LiveDisplays/LiveDisplayComponents.h"

#include "jucevelmaralib/src/widgets/LiveDisplays/LoFiFilterScreen.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/Spectrum.h"

namespace Velmara::JuceVelmaraLib {

void RegisterLiveDisplayComponents(DeclarativeUI::ComponentFactory& factory)
{
    factory.Register("spectrum", Spectrum::Create);
    factory.Register("filterscreen_lofi", LoFiFilterScreen::Create);
}

}  // namespace Velmara::JuceVelmaraLib
