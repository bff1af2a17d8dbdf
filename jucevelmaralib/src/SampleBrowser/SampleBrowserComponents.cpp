#include "jucevelmaralib/src/SampleBrowser/SampleBrowserComponents.h"

#include "jucevelmaralib/src/SampleBrowser/SampleBankList.h"
#include "jucevelmaralib/src/SampleBrowser/SampleBrowser.h"
#include "jucevelmaralib/src/SampleBrowser/SampleList.h"

namespace Velmara::JuceVelmaraLib {

void RegisterSampleBrowserComponents(DeclarativeUI::ComponentFactory& factory)
{
    factory.Register("samplebanklist", SampleBankList::Create);
    factory.Register("samplelist", SampleList::Create);
    factory.Register("samplebrowser", SampleBrowser::Create);
}

}  // namespace Velmara::JuceVelmaraLib
