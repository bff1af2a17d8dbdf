#include "gallery/src/GalleryPresetToolbars.h"

#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/PresetWidgets/BrowserToolbarPreset.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"

#include <algorithm>

namespace Velmara::Gallery {

void ListResultsForToolbars(JuceVelmaraLib::DeclarativeUI::UIBuilder& builder)
{
    const auto& components = builder.GetShared().components;
    const bool hasToolbar = std::any_of(components.begin(), components.end(), [](const auto& named) {
        return dynamic_cast<const JuceVelmaraLib::BrowserToolbarPreset*>(named.second.component) != nullptr;
    });
    JuceVelmaraLib::IPresetManager* presets = hasToolbar ? builder.GetPresetManager() : nullptr;
    auto* browser = presets != nullptr ? dynamic_cast<JuceVelmaraLib::PresetBrowserController*>(
                                             presets->GetPresetBrowserController())
                                       : nullptr;
    if (browser != nullptr && browser->GetAttachedBrowser() == nullptr)
        browser->UpdateBrowser(true, false);
}

}  // namespace Velmara::Gallery
