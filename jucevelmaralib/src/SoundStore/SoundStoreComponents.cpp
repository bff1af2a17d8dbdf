#include "jucevelmaralib/src/SoundStore/SoundStoreComponents.h"

#include "jucevelmaralib/src/SoundStore/PurchasablePacksFilter.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

namespace Velmara::JuceVelmaraLib {

void RegisterSoundStoreComponents(DeclarativeUI::ComponentFactory& factory)
{
    factory.Register("purchasablepacksfilter", PurchasablePacksFilter::Create);
}

}  // namespace Velmara::JuceVelmaraLib
