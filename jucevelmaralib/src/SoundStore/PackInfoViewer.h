#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/SoundStore/PresetPackInfo.h"
#include "jucevelmaralib/src/SoundStore/StoreViews.h"

#include <juce_graphics/juce_graphics.h>

#include <map>
#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
struct ComponentCreation;
}
class Button;
class IStatusBar;
class SmartFilledComponent;
class SoundStoreController;

// The element "pack-info-viewer": the page of the store controller's current pack. It reads no
// attribute of its own; its children, each optional, are "Pack Info Name", "Pack Info Baseline",
// "Pack Info Description", "Pack Info Description Short", "Pack Info Count" (the preset count
// in words), "Pack Info Icon" (the pack's icon as background image), "Pack Info Instruments"
// (the instrument names), "Pack Info Inst Icons" (a smartfilledcomponent of instrument icons,
// placed above "Pack Action Busy"), "Pack Action Button" (install or retry, its caption following
// the pack's state), "Pack Action Busy" (shown while the pack is busy), "Pack Status Bar", and
// "Pack Info Failure Message" and "Pack Info Desc Viewport", which the GUI XML drives. Slots:
// "UpdatePackInfo" (int, unused) shows the current pack, "PackStateChanged" its count again.
class PackInfoViewer : public DeclarativeUI::SmartComponent,
                       public DeclarativeUI::ISmartComponentListener,
                       public IPackInfoView {
public:
    // The store's fonts ("STORE_FONT", "STORE_BOLD_FONT") and colours ("STORE_TEXT_COLOR",
    // "STORE_BRIGHT_TEXT_COLOR") by constant name, as the GUI defines them.
    struct StoreLooks {
        std::map<std::string, std::string> fonts;
        std::map<std::string, juce::Colour> colours;
    };

    PackInfoViewer(const std::string& name, SoundStoreController& controller, StoreLooks looks = {});
    ~PackInfoViewer() override;

    // Reads the store's looks (a constant the GUI lacks is logged and left empty or transparent);
    // without a SoundStoreController behind the preset manager throws CException.
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // Shows the pack: texts, icon, instruments and their icons, count and action button.
    void SetPack(const PresetPackInfo& pack);
    const PresetPackShortInfo& GetShownPack() const { return mPack; }
    const StoreLooks& GetStoreLooks() const { return mLooks; }

    // IPackInfoView: the button for a pack state, the count text (the same in every mode), the bar.
    void SetPackState(int state) override;
    void UpdateCountLabel(int mode) override;
    void StopStatusBar() override;

    void UpdateAfterChildrenLoading() override;
    void LayoutOwnedChildren() override;
    void Show() override;
    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;

private:
    void ShowIcon(const PresetPackShortInfo& pack);
    void ShowInstruments(const PresetPackInfo& pack);
    bool IsInstrumentIconHidden(std::int32_t instrument) const;
    void PlaceInstrumentIcons();

    SoundStoreController& mController;
    StoreLooks mLooks;
    PresetPackShortInfo mPack;
    DeclarativeUI::SmartComponent* mName = nullptr;
    DeclarativeUI::SmartComponent* mBaseline = nullptr;
    DeclarativeUI::SmartComponent* mDescription = nullptr;
    DeclarativeUI::SmartComponent* mShortDescription = nullptr;
    DeclarativeUI::SmartComponent* mCount = nullptr;
    DeclarativeUI::SmartComponent* mIcon = nullptr;
    DeclarativeUI::SmartComponent* mInstruments = nullptr;
    SmartFilledComponent* mInstrumentIcons = nullptr;
    Button* mActionButton = nullptr;
    DeclarativeUI::SmartComponent* mBusy = nullptr;
    IStatusBar* mStatusBar = nullptr;
};

}  // namespace Velmara::JuceVelmaraLib
