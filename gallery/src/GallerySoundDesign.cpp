/*
 * Lets a page open a sound-design window that works for one chosen product. Create takes the
 * preset manager from the page's builder and the product id from the element, and the constructor
 * makes sure the registry knows that id. Open switches the manager's mode and gives the opener a
 * factory for the window. The destructor undoes in turn what was done: window, mode, registry
 * entry.
 */
#include "gallery/src/GallerySoundDesign.h"

#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"
#include "jucevelmaralib/src/sounddesign/SoundDesignerModeController.h"
#include "jucevelmaralib/src/sounddesign/SoundDesignerWindow.h"

#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <climits>
#include <stdexcept>
#include <string>
#include <utility>

namespace Velmara::Gallery {

namespace {

using JuceVelmaraLib::SoundDesignManager::SoundDesignerModeController;
using JuceVelmaraLib::SoundDesignManager::SoundDesignerWindow;

// The window whose controller works for the chosen product rather than the running one.
class ProductSoundDesignWindow : public SoundDesignerWindow {
public:
    ProductSoundDesignWindow(JuceVelmaraLib::IPresetManager& manager, int productId, float width,
                             float height)
        : SoundDesignerWindow(&manager, true, width, height), mManager(manager), mProductId(productId)
    {}

protected:
    std::unique_ptr<SoundDesignerModeController> CreateController() override
    {
        // Reads members that are set after the base constructor has run, so this hook cannot serve
        // a call made from that constructor.
        return std::make_unique<SoundDesignerModeController>(&mManager, mProductId);
    }

private:
    JuceVelmaraLib::IPresetManager& mManager;
    int mProductId;
};

}  // namespace

GallerySoundDesign::GallerySoundDesign(const std::string& name, JuceVelmaraLib::IPresetManager& manager,
                                       int productId)
    : SmartComponent(name), mManager(manager), mProductId(productId)
{
    // An id that is already registered keeps its entry, and mRegisteredProduct stays false so that
    // the destructor does not remove an entry made elsewhere.
    if (JuceVelmaraLib::InstrumentRegistry::Contains(productId))
        return;
    JuceVelmaraLib::InstrumentInfo info;
    info.ProductName = info.InstrumentName = "Sound-design product " + std::to_string(productId);
    JuceVelmaraLib::InstrumentRegistry::Register(productId, std::move(info));
    mRegisteredProduct = true;
}

GallerySoundDesign::~GallerySoundDesign()
{
    // The window goes first, while the mode and the registry entry it was opened with still stand.
    mOpener.Close();
    if (mModeBeforeOpen)
        mManager.SetSoundDesignMode(*mModeBeforeOpen);
    if (mRegisteredProduct)
        JuceVelmaraLib::InstrumentRegistry::Unregister(mProductId);
}

std::unique_ptr<JuceVelmaraLib::DeclarativeUI::SmartComponent> GallerySoundDesign::Create(
    const JuceVelmaraLib::DeclarativeUI::ComponentCreation& creation)
{
    JuceVelmaraLib::IPresetManager* manager = creation.builder.GetPresetManager();
    if (manager == nullptr)
        throw std::runtime_error("gallery-sound-design needs the page's preset manager");
    const int product = JuceVelmaraLib::XMLUtils::GetBoundedIntAttribute(
        &creation.node, nullptr, "product", 60, INT_MAX, creation.shared.numericConstants);
    return std::make_unique<GallerySoundDesign>(creation.title, *manager, product);
}

bool GallerySoundDesign::RegisterSlotOnDemand(const std::string& name)
{
    if (name != "Open")
        return SmartComponent::RegisterSlotOnDemand(name);
    RegisterSlot<void()>(name, [this] { Open(); });
    return true;
}

void GallerySoundDesign::Open()
{
    // Recorded once: a second Open would read the true set by the first, and the destructor would
    // then leave the mode on.
    if (!mModeBeforeOpen)
        mModeBeforeOpen = mManager.IsSoundDesignMode();
    mManager.SetSoundDesignMode(true);
    mOpener.Open([this](float width, float height) {
        return std::make_unique<ProductSoundDesignWindow>(mManager, mProductId, width, height);
    });
}

}  // namespace Velmara::Gallery
