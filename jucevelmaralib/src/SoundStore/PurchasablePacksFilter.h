#pragma once

#include "jucevelmaralib/src/PresetWidgets/SmartFilledComponent.h"
#include "jucevelmaralib/src/SoundStore/StoreViews.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class PurchasablePacksController;
class SoundStoreController;

// The store's pack grid (element "purchasablepacksfilter": the filter grid's attributes,
// "notification-color" (the "new" marker's colour, transparent by default) and
// "preset-count-color-as-baseline" (false)). Its items are the packs of the store's pack list that
// binds it by name; each item shows the drawables of the grid's "item-graphics" child ("Sound Bank
// Name", "Sound Bank Count", "Sound Bank Baseline", "Sound Bank Icon" (an image), "Sound Bank New
// Icon", "Sound Bank Play") and, the first time it is placed, gets copies of the grid's hidden
// templates "<grid> Action Template" (a button whose caption follows the pack's state), "<grid>
// Busy Template", "<grid> Download Template" (a button), "<grid> Downloaded Template" and
// "<grid> Status Bar Template" (a circular status bar), named "<item> action", "busy", "download",
// "downloaded" and "progress". The action button asks the store for the pack's action, the
// download button for its installation. Slot "FilterBanks" (text): the packs whose name holds the
// text, highest product id first. Needs the preset manager's browser controller to be the store's.
class PurchasablePacksFilter : public SmartFilledComponent, public IPackListView {
public:
    static constexpr const char* kItemGraphics = "item-graphics";

    // A per-item button that knows its item and what it asks for.
    class IndexedButton : public Button {
    public:
        enum class Kind { action = 0, download = 2 };
        IndexedButton(const std::string& name, int index, Kind kind, bool toggleable);
        int GetIndex() const { return mIndex; }
        Kind GetKind() const { return mKind; }

    private:
        int mIndex;
        Kind mKind;
    };

    struct Looks {
        juce::Colour notification{0x00000000};
        bool countColourAsBaseline = false;
    };

    // Throws CException "Can't use PurchasablePacksFilter if there's no SoundStoreController !"
    // when the preset manager's browser controller is another kind.
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    PurchasablePacksFilter(const std::string& name, Attributes attributes, SoundStoreController& store,
                           Looks looks);
    // Leaves its pack list.
    ~PurchasablePacksFilter() override;

    // IPackListView: the list's items become the grid's; null lets the list go.
    void BindPackList(PurchasablePacksController* list) override;
    // The first item of that pack shows the state (no action button: nothing).
    void ShowPackState(const std::string& name, int state) override;
    // The first item of that pack hides its progress and starts it again at 0 (no template: nothing).
    void ResetPackProgress(const std::string& name) override;
    void UpdatePackDownload(const std::string& name) override;

    // The item's action button and busy control for a pack state: 3 "Installed", 6 "Syncing..."
    // (both disabled), 7 "Retry", 2 and 5 disabled, 4 busy, above 8 neither.
    void SetItemPackState(EditableButton& item, int state);
    // The item's download button and downloaded marker for the pack's download state.
    void UpdateDownloadControls(EditableButton& item);
    PurchasablePacksController* GetPackList() const { return mList; }
    juce::Colour GetBaselineColour() const { return mBaselineColour; }

    void ReadExtraAttributes(const XmlNode& element, const XmlNode* style,
                             DeclarativeUI::SShared& shared) override;
    void UpdateAfterChildrenLoading() override;
    void PlaceItemExtras(int index) override;
    void DecorateItem(EditableButton& item, const std::string& name, bool selected, bool available) override;
    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void MouseEntered(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void MouseExited(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;

private:
    enum Template { kAction, kBusy, kDownload, kDownloaded, kProgress, kTemplateCount };

    void FindTemplates();
    void CopyItemGraphics(EditableButton& item) const;
    // Creates the item's missing controls; false when it had them already.
    bool CreateItemControls(EditableButton& item, int index);
    std::unique_ptr<DeclarativeUI::SmartComponent> MakeControl(Template kind, const std::string& name,
                                                               int index) const;
    // The control of the template's kind on the item, placed and styled as its template.
    void PlaceControl(EditableButton& item, std::unique_ptr<DeclarativeUI::SmartComponent> control,
                      Template kind);
    void ShowPackTexts(EditableButton& item, const PresetPackShortInfo& pack, bool selected);
    void ShowPackIcon(EditableButton& item, const PresetPackShortInfo& pack);
    int ShownState(const PresetPackShortInfo& pack) const;
    std::int32_t ProductIdOf(const std::string& name);
    EditableButton* FindItem(const std::string& name) const;
    void FilterBanks(const std::string& text);
    void SetPlayHighlight(DeclarativeUI::SmartComponent* component, juce::Colour colour);

    SoundStoreController& mStore;
    PurchasablePacksController* mList = nullptr;
    juce::Colour mBaselineColour{kUnset};
    Looks mLooks;
    // The holder of the items' drawables read from "item-graphics".
    std::unique_ptr<DeclarativeUI::SmartComponent> mItemLook;
    std::vector<std::string> mItemDrawables;  // their names, in document order
    DeclarativeUI::SmartComponent* mTemplates[kTemplateCount] = {};
    std::unordered_map<std::string, std::int32_t> mProductIds;
    double mNoProgress = 0.0;  // what a reset progress indicator watches
};

}  // namespace Velmara::JuceVelmaraLib
