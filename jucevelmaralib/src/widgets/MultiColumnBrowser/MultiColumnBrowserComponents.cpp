/*
 * Binds each XML element name to the static Create function of its class, so the factory can build
 * a component without knowing its type. The names are matched with text written in GUI files, so
 * renaming one here means changing those files too.
 */
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/MultiColumnBrowserComponents.h"

#include "jucevelmaralib/src/widgets/MultiColumnBrowser/MCBBrowserItem.h"
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/MCBBrowserListContainer.h"
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/MCBDispatcher.h"
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/MCBFileBrowser.h"
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/MCBSeparator.h"

namespace Velmara::JuceVelmaraLib {

void RegisterMultiColumnBrowserComponents(DeclarativeUI::ComponentFactory& factory)
{
    factory.Register("MCBBrowserlistcontainer", MCBBrowserListContainer::Create);
    factory.Register("MCBBrowsertextitem", MCBBrowserItem::Create);
    factory.Register("MCBItemseparator", MCBSeparator::Create);
    factory.Register("MCBDispatcher", MCBDispatcher::Create);
    factory.Register("MCBFileBrowser", MCBFileBrowser::Create);
}

}  // namespace Velmara::JuceVelmaraLib
