#pragma once

#include "jucevelmaralib/src/PresetWidgets/PresetTransfer.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/dialogs/PopupsHelper.h"

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {
class PresetBrowserController;
}

namespace Velmara::Gallery {

// The gallery's stand-in for the preset toolbar's export and import (element
// "gallery-preset-transfer", attributes "bank": the bank "ExportBank" exports, and "extension": the
// preset bundles' extension): its slots "ExportCurrentPreset", "ExportBank" and "Import" run the
// library's flows with the page's message popup. Once the page is built the browser's first result
// becomes the current preset when there is none.
class GalleryPresetTransfer : public JuceVelmaraLib::DeclarativeUI::SmartComponent,
                              public JuceVelmaraLib::PopupsHelper {
public:
    GalleryPresetTransfer(const std::string& name, JuceVelmaraLib::IPresetManager& manager,
                          JuceVelmaraLib::PresetBrowserController& browser, std::string bank);

    static std::unique_ptr<JuceVelmaraLib::DeclarativeUI::SmartComponent> Create(
        const JuceVelmaraLib::DeclarativeUI::ComponentCreation& creation);

    void InitAfterAllGUILoaded(JuceVelmaraLib::DeclarativeUI::SShared& shared) override;
    JuceVelmaraLib::PresetTransfer& GetTransfer() { return mTransfer; }

private:
    JuceVelmaraLib::IPresetManager& mManager;
    JuceVelmaraLib::PresetBrowserController& mBrowser;
    std::string mBank;
    JuceVelmaraLib::PresetTransfer mTransfer;
};

}  // namespace Velmara::Gallery
