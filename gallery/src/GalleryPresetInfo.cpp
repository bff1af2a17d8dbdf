/*
 * Fills a page's preset information viewer in a fixed order: the browser's results are updated, a
 * preset is loaded if none is current, and then the viewer reads its information.
 */
#include "gallery/src/GalleryPresetInfo.h"

#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/PresetWidgets/PresetInfoViewer.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"

namespace Velmara::Gallery {

void ShowPresetInfo(JuceVelmaraLib::DeclarativeUI::UIBuilder& builder)
{
    auto* viewer = dynamic_cast<JuceVelmaraLib::PresetInfoViewer*>(builder.FindComponent("Preset Info"));
    JuceVelmaraLib::IPresetManager* presets = viewer != nullptr ? builder.GetPresetManager() : nullptr;
    auto* browser = presets != nullptr ? dynamic_cast<JuceVelmaraLib::PresetBrowserController*>(
                                             presets->GetPresetBrowserController())
                                       : nullptr;
    if (browser == nullptr)
        return;
    browser->UpdateBrowser(true, false);
    // A preset that is already current is kept. The callback has to be set and row 0 has to exist
    // before it is loaded.
    if (presets->GetCurrentPresetPath().empty() && browser->onLoadPreset &&
        !browser->GetModel().Results().empty())
        browser->onLoadPreset(0);
    viewer->UpdateInfo();
}

}  // namespace Velmara::Gallery
