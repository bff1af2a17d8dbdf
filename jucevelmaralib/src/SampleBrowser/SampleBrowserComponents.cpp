/*
 * Ties the element names of two families of sample browser, with their lists, the folder explorer
 * and the missing-sample popup, to the static Create functions of the classes that implement them.
 */
#include "jucevelmaralib/src/SampleBrowser/SampleBrowserComponents.h"

#include "jucevelmaralib/src/SampleBrowser/NewSampleBankList.h"
#include "jucevelmaralib/src/SampleBrowser/NewSampleBrowser.h"
#include "jucevelmaralib/src/SampleBrowser/NewSampleList.h"
#include "jucevelmaralib/src/SampleBrowser/SampleBankList.h"
#include "jucevelmaralib/src/SampleBrowser/SampleBrowser.h"
#include "jucevelmaralib/src/SampleBrowser/SampleFolderExplorer.h"
#include "jucevelmaralib/src/SampleBrowser/SampleList.h"
#include "jucevelmaralib/src/SampleBrowser/SampleMissingPopup.h"

namespace Velmara::JuceVelmaraLib {

// Has to run before the factory is asked for one of these names. It builds no component itself and
// only hands over the creation functions. The names are the keys, so changing one here also means
// changing it wherever it is requested.
void RegisterSampleBrowserComponents(DeclarativeUI::ComponentFactory& factory)
{
    factory.Register("samplebanklist", SampleBankList::Create);
    factory.Register("samplelist", SampleList::Create);
    factory.Register("samplebrowser", SampleBrowser::Create);
    factory.Register("newsamplebanklist", NewSampleBankList::Create);
    factory.Register("newsamplelist", NewSampleList::Create);
    factory.Register("samplefolderexplorer", SampleFolderExplorer::Create);
    factory.Register("newsamplebrowser", NewSampleBrowser::Create);
    factory.Register("sample-missing-popup", SampleMissingPopup::Create);
}

}  // namespace Velmara::JuceVelmaraLib
