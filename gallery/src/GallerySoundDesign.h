#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/sounddesign/SoundDesignWindowOpener.h"

#include <memory>
#include <optional>
#include <string>

namespace Velmara::JuceVelmaraLib {
class IPresetManager;
}
namespace Velmara::JuceVelmaraLib::SoundDesignManager {
class SoundDesignerWindow;
}

namespace Velmara::Gallery {

// What opens the sound-design manager's window over the page's preset library (element
// "gallery-sound-design", invisible; attribute "product": the product id the manager works for,
// 60 by default, whose packs are the library's banks and which has the Reco tab and the pack
// exports; registered as a product while the component lives when nothing registered it). Its slot
// "Open" opens the window, replacing an open one, and switches the preset manager into sound-design
// mode, whose saves write factory presets as the manager's fixes and edits need. The window goes
// with the component, and the manager's mode then returns to what it was before the first "Open".
class GallerySoundDesign : public JuceVelmaraLib::DeclarativeUI::SmartComponent {
public:
    GallerySoundDesign(const std::string& name, JuceVelmaraLib::IPresetManager& manager, int productId);
    ~GallerySoundDesign() override;

    // Without a preset manager throws std::runtime_error: the build fails.
    static std::unique_ptr<JuceVelmaraLib::DeclarativeUI::SmartComponent> Create(
        const JuceVelmaraLib::DeclarativeUI::ComponentCreation& creation);

    bool RegisterSlotOnDemand(const std::string& name) override;
    void Open();
    int GetProductId() const { return mProductId; }
    JuceVelmaraLib::SoundDesignManager::SoundDesignerWindow* GetWindow() const { return mOpener.GetWindow(); }

private:
    JuceVelmaraLib::IPresetManager& mManager;
    int mProductId;
    bool mRegisteredProduct = false;
    std::optional<bool> mModeBeforeOpen;
    JuceVelmaraLib::SoundDesignManager::SoundDesignWindowOpener mOpener;
};

}  // namespace Velmara::Gallery
