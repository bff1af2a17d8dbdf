/*
 * Registers an action that builds a TutorialAction on a folder chosen when the action is created.
 * The choice falls on the shipped tutorials or on a writable folder named by the page, which is
 * filled from the shipped ones on first use.
 */
#include "gallery/src/GalleryTutorials.h"

#include "jucevelmaralib/src/Tutorials/TutorialAction.h"
#include "jucevelmaralib/src/UIBuilder/ActionFactory.h"

#include "basictools/system/Resources.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <filesystem>
#include <string>

namespace Velmara::Gallery {

using namespace JuceVelmaraLib;

namespace {

// The page's "folder", made and given the shipped tutorials when it holds none; the shipped folder
// without one.
std::string PageTutorialsFolder(const DeclarativeUI::ActionCreation& creation)
{
    const std::string shipped = Resources::GetInstance()->GetResourcesFolder() + "gallery/tutorials";
    const std::string folder =
        XMLUtils::GetAttributeString(creation.shared, "folder", &creation.node, nullptr, "");
    if (folder.empty())
        return shipped;
    // Must precede is_empty, which throws on a missing path; an existing folder is left as it is.
    std::filesystem::create_directories(folder);
    // One entry of any kind is enough to skip the copy, so edited tutorials are not overwritten.
    if (std::filesystem::is_empty(folder))
        std::filesystem::copy(shipped, folder, std::filesystem::copy_options::recursive);
    return folder;
}

}  // namespace

void RegisterGalleryTutorialAction(DeclarativeUI::ActionFactory& factory)
{
    factory.Register("gallery-tuto-action", [](const DeclarativeUI::ActionCreation& creation) {
        return DeclarativeUI::MakeRegisteredListener(
            TutorialAction::Create(creation, PageTutorialsFolder(creation)));
    });
}

}  // namespace Velmara::Gallery
