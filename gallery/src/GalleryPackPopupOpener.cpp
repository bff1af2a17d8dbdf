/*
 * Bridges a page's signals and slots to a popup that another element of the page provides. Create
 * reads the attributes, InitAfterAllGUILoaded resolves the popup by name, and Open hands it a
 * callback that fires mChosen.
 */
#include "gallery/src/GalleryPackPopupOpener.h"

#include "jucevelmaralib/src/PresetWidgets/BrowserComboboxMessagePopup.h"

#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

namespace Velmara::Gallery {

GalleryPackPopupOpener::GalleryPackPopupOpener(const std::string& name, std::string popupName,
                                               std::string defaultName)
    : SmartComponent(name), mPopupName(std::move(popupName)), mDefaultName(std::move(defaultName))
{
    // The signal is registered by address, so mChosen has to stay a member of this component.
    RegisterSignal("PackChosen", &mChosen);
}

std::unique_ptr<JuceVelmaraLib::DeclarativeUI::SmartComponent> GalleryPackPopupOpener::Create(
    const JuceVelmaraLib::DeclarativeUI::ComponentCreation& creation)
{
    const auto text = [&creation](const char* name, const char* fallback) {
        return JuceVelmaraLib::XMLUtils::GetAttributeString(creation.shared, name, &creation.node, nullptr,
                                                            fallback);
    };
    return std::make_unique<GalleryPackPopupOpener>(
        creation.title, text("popup", "BrowserComboboxMessagePopup"), text("default-name", ""));
}

void GalleryPackPopupOpener::InitAfterAllGUILoaded(JuceVelmaraLib::DeclarativeUI::SShared& shared)
{
    SmartComponent::InitAfterAllGUILoaded(shared);
    mPopup =
        shared.GetRequiredComponentAs<JuceVelmaraLib::BrowserComboboxMessagePopup>(mPopupName, GetName());
}

bool GalleryPackPopupOpener::RegisterSlotOnDemand(const std::string& name)
{
    if (name != "Open")
        return SmartComponent::RegisterSlotOnDemand(name);
    RegisterSlot<void()>(name, [this] { Open(); });
    return true;
}

void GalleryPackPopupOpener::Open()
{
    // Null until InitAfterAllGUILoaded has run; an "Open" signal arriving earlier is ignored.
    if (mPopup == nullptr)
        return;
    // The popup keeps a callback that can outlive this component, so it holds a SafePointer rather
    // than this; once the opener is deleted, an accepted name is dropped.
    mPopup->Open(
        [opener = juce::Component::SafePointer<GalleryPackPopupOpener>(this)](const std::string& pack) {
            if (opener != nullptr)
                opener->mChosen(pack);
        },
        mDefaultName);
    mPopup->Show();
}

}  // namespace Velmara::Gallery
