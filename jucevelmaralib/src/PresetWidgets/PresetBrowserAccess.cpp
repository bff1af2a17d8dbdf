#include "jucevelmaralib/src/PresetWidgets/PresetBrowserAccess.h"

#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"

#include <stdexcept>

namespace Velmara::JuceVelmaraLib {

IPresetManager& RequirePresetBrowser(const DeclarativeUI::UIBuilder& builder)
{
    IPresetManager* manager = builder.GetPresetManager();
    if (!manager)
        throw std::runtime_error(kNoPresetBrowserController);
    manager->GetPresetBrowserControllerOrThrow();
    return *manager;
}

}  // namespace Velmara::JuceVelmaraLib
