#include "gallery/src/GalleryTutorials.h"

#include "jucevelmaralib/src/Tutorials/TutorialAction.h"
#include "jucevelmaralib/src/UIBuilder/ActionFactory.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"

#include "basictools/system/Resources.h"

namespace Velmara::Gallery {

using namespace JuceVelmaraLib;

void RegisterGalleryTutorialAction(DeclarativeUI::ActionFactory& factory)
{
    factory.Register("gallery-tuto-action", [](const DeclarativeUI::ActionCreation& creation) {
        const std::string folder = Resources::GetInstance()->GetResourcesFolder() + "gallery/tutorials";
        // No host parameter, as a "tuto_action" without "param".
        return DeclarativeUI::MakeRegisteredListener(std::make_unique<TutorialAction>(
            creation.title, creation.shared, creation.builder.GetPresetManager(), folder,
            std::vector<int>{-1}));
    });
}

}  // namespace Velmara::Gallery
