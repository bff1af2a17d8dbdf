#include "gallery/src/GalleryWidgets.h"

#include "jucevelmaralib/src/UIBuilder/ActionFactory.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/WidgetFamilies/WidgetFamilies.h"

namespace Velmara::Gallery {

void RegisterGalleryWidgets()
{
    static const bool registered = [] {
        JuceVelmaraLib::RegisterWidgetFamilies(JuceVelmaraLib::DeclarativeUI::ComponentFactory::Standard(),
                                               JuceVelmaraLib::DeclarativeUI::ActionFactory::Standard());
        return true;
    }();
    (void)registered;
}

}  // namespace Velmara::Gallery
