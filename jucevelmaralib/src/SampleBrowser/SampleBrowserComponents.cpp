#include "jucevelmaralib/src/SampleBrowser/SampleBrowserComponents.h"

namespace Velmara::JuceVelmaraLib {

void RegisterSampleBrowserComponents(DeclarativeUI::ComponentFactory& factory)
{
    (void)factory;
}

}  // namespace Velmara::JuceVelmaraLib
