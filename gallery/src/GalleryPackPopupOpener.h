#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <boost/signals2/signal.hpp>

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {
class BrowserComboboxMessagePopup;
}

namespace Velmara::Gallery {

// What asks the pack-selector popup for a pack name on a page (element
// "gallery-pack-popup-opener", invisible; attributes "popup": the popup's name, default
// "BrowserComboboxMessagePopup", and "default-name": the name an empty entry stands for): its slot
// "Open" opens the popup, and the name it accepts comes out of the signal "PackChosen".
class GalleryPackPopupOpener : public JuceVelmaraLib::DeclarativeUI::SmartComponent {
public:
    GalleryPackPopupOpener(const std::string& name, std::string popupName, std::string defaultName);

    static std::unique_ptr<JuceVelmaraLib::DeclarativeUI::SmartComponent> Create(
        const JuceVelmaraLib::DeclarativeUI::ComponentCreation& creation);

    // The popup must exist and be a pack-selector popup.
    void InitAfterAllGUILoaded(JuceVelmaraLib::DeclarativeUI::SShared& shared) override;
    bool RegisterSlotOnDemand(const std::string& name) override;
    void Open();

private:
    std::string mPopupName;
    std::string mDefaultName;
    JuceVelmaraLib::BrowserComboboxMessagePopup* mPopup = nullptr;
    boost::signals2::signal<void(const std::string&)> mChosen;
};

}  // namespace Velmara::Gallery
