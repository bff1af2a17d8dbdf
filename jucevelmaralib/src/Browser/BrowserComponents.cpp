/*
 * Lets the UI builder create a Browser for the element name "filebrowser".
 */
#include "jucevelmaralib/src/Browser/BrowserComponents.h"

#include "jucevelmaralib/src/Browser/Browser.h"

namespace Velmara::JuceVelmaraLib {

void RegisterBrowserComponents(DeclarativeUI::ComponentFactory& factory)
{
    factory.Register("filebrowser", Browser::Create);
}

}  // namespace Velmara::JuceVelmaraLib
