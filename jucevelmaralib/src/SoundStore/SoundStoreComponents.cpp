/*
 * Ties the five sound store element names to the Create functions that build them; GUI XML refers
 * to these names, so changing one here also breaks the layouts that use it.
 */
#include "jucevelmaralib/src/SoundStore/SoundStoreComponents.h"

#include "jucevelmaralib/src/SoundStore/PackInfoViewer.h"
#include "jucevelmaralib/src/SoundStore/PurchasablePacksFilter.h"
#include "jucevelmaralib/src/SoundStore/SoundStore.h"
#include "jucevelmaralib/src/SoundStore/StoreResultList.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

namespace Velmara::JuceVelmaraLib {

void RegisterSoundStoreComponents(DeclarativeUI::ComponentFactory& factory)
{
    // Registering needs no controller; building the element does.
    factory.Register("soundstore", SoundStore::Create);
    factory.Register("pack-info-viewer", PackInfoViewer::Create);
    factory.Register("purchasablepacksfilter", PurchasablePacksFilter::Create);
    factory.Register("storeresultlist", StoreResultList::Create);
    factory.Register("storeresultlistheader", StoreResultListHeader::Create);
}

}  // namespace Velmara::JuceVelmaraLib
