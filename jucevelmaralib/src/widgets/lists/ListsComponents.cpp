/*
 * Binds each list widget's element name to its static Create function, so that the factory passed
 * in can build these widgets; call it before building a description that uses one of the names.
 */
#include "jucevelmaralib/src/widgets/lists/ListsComponents.h"

#include "jucevelmaralib/src/widgets/lists/DynaList.h"
#include "jucevelmaralib/src/widgets/lists/SCList.h"
#include "jucevelmaralib/src/widgets/lists/Spinner.h"
#include "jucevelmaralib/src/widgets/lists/ZoomableComponent.h"

namespace Velmara::JuceVelmaraLib {

void RegisterListsComponents(DeclarativeUI::ComponentFactory& factory)
{
    factory.Register("zoomablecomponent", ZoomableComponent::Create);
    factory.Register("zoomableheader", ZoomableHeader::Create);
    factory.Register("sclist", SCList::Create);
    factory.Register("dynalist", DynaList::Create);
    factory.Register("spinner", Spinner::Create);
}

}  // namespace Velmara::JuceVelmaraLib
