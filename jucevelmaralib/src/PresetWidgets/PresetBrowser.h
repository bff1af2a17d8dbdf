#pragma once

#include "jucevelmaralib/src/PresetDatabase/PresetBrowserHost.h"
#include "jucevelmaralib/src/PresetWidgets/PresetBrowserRules.h"
#include "jucevelmaralib/src/PresetWidgets/PresetsResultList.h"
#include "jucevelmaralib/src/PresetWidgets/PresetsResultListHeader.h"

#include <boost/signals2/signal.hpp>

#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
struct ComponentCreation;
}

class ButtonBase;
class IPresetManager;
class MessagePopup;
class PresetBrowserController;
class SmartSearchBar;
class TagsListComponent;
enum class FilterCategory;

// The whole preset browser of a product (element "presetbrowser", no attributes of its own): it
// finds its named children, wires them to the preset browser controller of the builder's preset
// manager, turns the controller's results into the rows of its result list and keeps the list's
// selection and the current preset in step. Children: "PRL Body" (a PresetBrowserResultList,
// required: without it the build fails with "Failed to load mandatory component PRL Body") and,
// each optional, "PRL Header", "PRL Message", "clear_searchbar_button", "searchbar", the tab
// buttons "Liked Sounds Button", "All Sounds Button", "Browser Sound Banks Button" and "Home Page
// Button", "Home Panel", "User Filter Button", "Browse Panel Title Current Tag", "Tags List",
// "Grid Filter Panel", "Animated Filter Panel", the filter buttons of the variations, types,
// characteristics, packs and artists, "filter_button" and "sort_button"; the shared "MessagePopup"
// (required) and "Info Beauty Shot". The header's second-column kind, favourites and featured
// buttons are kept as the preferences "Pref_presetbrowserresultlist_column2_type",
// "Pref_presetbrowserresultlist_favorites" and "Pref_presetbrowserresultlist_featured".
// Signals and slots: see RegisterSignals and RegisterSlots. Message thread only.
class PresetBrowser : public DeclarativeUI::SmartComponent,
                      public DeclarativeUI::ISmartComponentListener,
                      public PresetsResultListHeader::IListener,
                      public PresetsResultList::IListener,
                      public IPresetBrowserPanel {
public:
    static constexpr const char* kResultListName = "PRL Body";
    static constexpr const char* kColumnKindPreference = "Pref_presetbrowserresultlist_column2_type";
    static constexpr const char* kFavoritesPreference = "Pref_presetbrowserresultlist_favorites";
    static constexpr const char* kFeaturedPreference = "Pref_presetbrowserresultlist_featured";

    // Throws std::runtime_error kNoPresetBrowserController without the preset database's controller.
    PresetBrowser(const std::string& title, IPresetManager& manager);
    ~PresetBrowser() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // IPresetBrowserPanel
    void BuildRows() override;
    // Selects the row of the preset to show (the current row when it holds it, else its first row
    // unless a bank filter leaves its bank out) and makes it the model's current preset.
    void SyncToCurrentPreset() override;
    // The header counts the selection, "NewPresetToDisplay" and "ResultListSelectionChanged" follow.
    void OnSelectionChanged() override;
    IFilterView* FindFilterView(const std::string& name) override;

    // -1 selects no row; scroll brings the row (or the first row) into view.
    void SelectResultRow(int row, bool scroll);
    // Clears the filters and, for a bank, filters it and emits "SetBankName" and "SetBankImage".
    void SelectBank(const std::string& bank, bool collapse);
    void SetCurrentTag(const std::string& tag);
    // Browse mode 3 (on) or 0 (off).
    void SetUserFilter(bool on);
    void SetFilterPanelVisible(FilterCategory category, bool show);
    void FocusSearchBar(bool end);
    // The filter panels close; the search bar, when showing, takes the keyboard (its editor with
    // startEditing).
    void MoveFocusToSearch(bool startEditing);
    void HandleTabSwitch(int tab);
    void ClearAllFilters();
    void UpdateSearchBar();
    // False while the sound store's page shows the store's presets in the list.
    virtual bool CanBrowsePresets() const;
    virtual void CollapsePanels();
    virtual void SetBanksPanelVisible(bool show);

    PresetBrowserResultList* GetResultList() const { return mList; }
    PresetBrowserResultListHeader* GetHeader() const { return mHeader; }
    // The second column's kind: the header's third column's title, 0 without one.
    int GetExtraColumnKind() const;

    void UpdateAfterChildrenLoading() override;
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;

    // ISmartComponentListener
    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    bool EscapeKeyPressed(DeclarativeUI::SmartComponent* component) override;
    // PresetsResultList::IListener
    void OnRowClicked(int row, int kind) override;
    void OnDeleteRequested(const std::vector<int>&) override {}
    void OnSelectionChanged(const std::vector<int>&) override { OnSelectionChanged(); }
    void OnPresetsLiked(const std::map<int, SBrowserRow>& rows) override;
    // PresetsResultListHeader::IListener
    void OnColumnTitleChanged(int column, int titleIndex, bool userChoice) override;
    void OnSortChanged(int column, int selectedTitle, bool ascending) override;
    void OnFavoritesFilterToggled(bool on, int flag) override;
    void OnFeaturedFilterToggled(bool on, int flag) override;

private:
    template <typename T>
    T* FindChild(const std::string& name);
    void FindChildren();
    void ListenTo(DeclarativeUI::SmartComponent* child);
    void RegisterSignals();
    void RegisterSlots();
    void RegisterFilterPanelSlots();
    void RestoreHeader();
    // A header column's title; nothing for a column the header does not have.
    void SelectHeaderTitle(int column, int title);
    void ShowBeautyShot(DeclarativeUI::SShared& shared);
    // The current row when it holds the path, else the first row that does; -1 when none.
    static int FindRowToShow(PresetBrowserController& browser, const std::string& path);
    void ShowCounts(int selected);
    void ScrollListToTop();
    void SetBrowseControlsVisible(bool show);
    void ApplySort(const PresetBrowserRules::SortState& state);
    PresetBrowserRules::SortState CurrentSort() const;
    void EmitVoid(const std::string& name) { mVoidSignals.at(name)(); }

    IPresetManager& mManager;
    PresetBrowserController& mBrowser;
    MessagePopup* mMessagePopup = nullptr;
    bool mFirstLoad = true;
    bool mNotifyingSelection = false;
    PresetBrowserResultList* mList = nullptr;
    PresetBrowserResultListHeader* mHeader = nullptr;
    ButtonBase* mMessageButton = nullptr;
    ButtonBase* mClearSearchButton = nullptr;
    SmartSearchBar* mSearchBar = nullptr;
    ButtonBase* mLikedButton = nullptr;
    ButtonBase* mAllSoundsButton = nullptr;
    ButtonBase* mSoundBanksButton = nullptr;
    ButtonBase* mHomeButton = nullptr;
    DeclarativeUI::SmartComponent* mHomePanel = nullptr;
    ButtonBase* mUserFilterButton = nullptr;
    DeclarativeUI::SmartComponent* mCurrentTagTitle = nullptr;
    TagsListComponent* mTagsList = nullptr;
    DeclarativeUI::SmartComponent* mGridFilterPanel = nullptr;
    DeclarativeUI::SmartComponent* mAnimatedFilterPanel = nullptr;
    std::map<FilterCategory, ButtonBase*> mFilterPanelButtons;
    DeclarativeUI::SmartComponent* mFilterButton = nullptr;
    DeclarativeUI::SmartComponent* mSortButton = nullptr;
    std::unordered_set<DeclarativeUI::SmartComponent*> mFilterButtons;
    std::vector<DeclarativeUI::SmartComponent*> mListened;
    std::map<std::string, boost::signals2::signal<void()>> mVoidSignals;
    std::map<std::string, boost::signals2::signal<void(int)>> mIntSignals;
    std::map<std::string, boost::signals2::signal<void(const std::string&)>> mTextSignals;
    boost::signals2::signal<void(const std::string&, int)> mNewPresetToDisplay;
};

}  // namespace Velmara::JuceVelmaraLib
