/*
 * Holds the browser's reactions: signals and slots, clicks and keys, header changes, filters, tabs
 * and keyboard focus. Requests arrive through a slot or a listener callback, change the state of
 * the shared browser controller, and then usually call its UpdateBrowser to renew the results.
 * Panels are not touched directly but told to show or hide by integer and void signals. Child
 * widgets may be absent, so their pointers are tested before use. RegisterSignals has to run
 * before anything emits, since emitting looks the signal up by name and throws for an unknown one.
 */
#include "jucevelmaralib/src/PresetWidgets/PresetBrowser.h"

#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/PresetWidgets/PresetUsage.h"
#include "jucevelmaralib/src/PresetWidgets/SmartSearchBar.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"

#include <nlohmann/json.hpp>

namespace Velmara::JuceVelmaraLib {
namespace {

using PresetBrowserRules::SortState;

// These names become the keys of mVoidSignals. EmitVoid uses at(), which throws std::out_of_range
// for a name not listed here, so a new signal must be added before it is emitted.
constexpr const char* kVoidSignals[] = {
    "ResultListSelectionChanged", "CloseFilterPanels",      "OpenGuiPageLibrary",
    "OpenGuiPageExplore",         "OpenGuiPageInstrument",  "OpenGuiPageLiked",
    "OpenSidePanelSettings",      "CloseSidePanelSettings", "FlashMidiLed"};
constexpr const char* kIntSignals[] = {"ShowHideBanksPanel",      "ShowHideSearchAndFiltersPanel",
                                       "ShowHideResultButton",    "HideShowMidiAssignPanel",
                                       "ChangeMidiFocusBtnState", "ShowLinkMidiControllerBtn"};
constexpr const char* kTextSignals[] = {"SetBankName", "SetBankImage", "ChangeMidiController"};

struct FilterPanelSlot {
    const char* name;
    FilterCategory category;
};
// Ties each slot name to the filter category it opens or closes; a further panel needs only a row
// here.
constexpr FilterPanelSlot kFilterPanelSlots[] = {
    {"SetVariationsFilterVisible", FilterCategory::Instrument},
    {"SetTypesFilterVisible", FilterCategory::Type},
    {"SetCharacteristicsFilterVisible", FilterCategory::Style},
    {"SetPacksFilterVisible", FilterCategory::Bank},
    {"SetDesignersFilterVisible", FilterCategory::Designer},
    {"SetArtistsFilterVisible", FilterCategory::Artist},
};

// An absent button counts as off, so callers need no null check of their own.
bool IsToggledOn(const ButtonBase* button)
{
    return button != nullptr && button->GetToggleState();
}

}  // namespace

void PresetBrowser::RegisterSignals()
{
    // operator[] creates the signal in the map and its address is registered. Nodes of a std::map
    // do not move when others are inserted, so the addresses stay valid; a container that
    // relocates its elements would break this.
    for (const char* name : kVoidSignals)
        RegisterSignal(name, &mVoidSignals[name]);
    for (const char* name : kIntSignals)
        RegisterSignal(name, &mIntSignals[name]);
    for (const char* name : kTextSignals)
        RegisterSignal(name, &mTextSignals[name]);
    RegisterSignal("NewPresetToDisplay", &mNewPresetToDisplay);
}

void PresetBrowser::RegisterSlots()
{
    // The row alone chooses the preset; the text argument is ignored.
    RegisterSlot<void(const std::string&, int)>("SetSelectedPreset", [this](const std::string&, int row) {
        mBrowser.ResetSelection(true);
        mBrowser.SelectPresetAt(row);
    });
    RegisterSlot<void()>("ClearAllFilters", [this] { ClearAllFilters(); });
    RegisterSlot<void()>("UpdateSearchBar", [this] { UpdateSearchBar(); });
    RegisterSlot<void()>("UpdateResultListToCurrentPreset", [this] {
        // Dropped while a selection notice is going out, so that a listener answering the notice
        // through this slot does not start another round of syncing and signalling.
        if (mNotifyingSelection)
            return;
        SyncToCurrentPreset();
        // The arguments are fixed whatever row the sync chose, so receivers cannot read the preset
        // from them.
        mNewPresetToDisplay("", 0);
    });
    RegisterSlot<void(const std::string&)>("SelectPackInBrowser",
                                           [this](const std::string& bank) { SelectBank(bank, true); });
    RegisterSlot<void(const std::string&)>(
        "SelectVariation", [this](const std::string& name) { mBrowser.SelectVariation(name); });
    RegisterSlot<void()>("ScrollToCurrentPresetOnResultList",
                         [this] { SelectResultRow(mBrowser.GetModel().CurrentIndex(), true); });
    RegisterSlot<void(int)>("SetRandomPresetMode",
                            [this](int value) { mBrowser.SetRandomPresetMode(value); });
    RegisterSlot<void()>("SwitchToFilterModePreset", [this] { mBrowser.ResetSelection(true); });
    RegisterSlot<void()>("SetHomeMode", [this] {
        CollapsePanels();
        mBrowser.SetBrowseMode(0, true);
    });
    RegisterSlot<void()>("SetExploreMode", [this] {
        CollapsePanels();
        // With the home button on, the panels collapse but the browse mode stays as it was.
        if (!IsToggledOn(mHomeButton))
            mBrowser.SetBrowseMode(0, IsToggledOn(mSoundBanksButton));
    });
    RegisterSlot<void()>("SetLikedMode", [this] {
        CollapsePanels();
        mBrowser.SetBrowseMode(1, true);
    });
    RegisterSlot<void()>("SetTagsMode", [this] {
        CollapsePanels();
        mBrowser.SetBrowseMode(2, true);
    });
    RegisterSlot<void(int)>("ToggleUserMode", [this](int on) { SetUserFilter(on != 0); });
    RegisterSlot<void()>("SelectFirstPreset", [this] {
        mBrowser.ResetSelection(true);
        mBrowser.SelectPresetAt(0);
    });
    RegisterSlot<void()>("FocusResultList", [this] {
        mBrowser.UpdateBrowser(true, true);
        if (mList != nullptr)
            mList->ShowAndFocus();
    });
    RegisterSlot<void(int)>("FocusSearchBar", [this](int end) { FocusSearchBar(end != 0); });
    RegisterSlot<void(int)>("HandleTabSwitch", [this](int tab) { HandleTabSwitch(tab); });
    RegisterSlot<void(const std::string&)>("SetCurrentTag",
                                           [this](const std::string& tag) { SetCurrentTag(tag); });
    RegisterSlot<void(const std::string&)>(
        "SelectMidiController", [this](const std::string& name) { mManager.SelectMidiController(name); });
    RegisterFilterPanelSlots();
}

void PresetBrowser::RegisterFilterPanelSlots()
{
    // The category is copied into each lambda because the slot runs after the loop variable is
    // gone. Any nonzero argument means show.
    for (const FilterPanelSlot& slot : kFilterPanelSlots)
        RegisterSlot<void(int)>(slot.name, [this, category = slot.category](int show) {
            SetFilterPanelVisible(category, show != 0);
        });
}

void PresetBrowser::CollapsePanels()
{
    SetBanksPanelVisible(false);
    EmitVoid("CloseFilterPanels");
    mIntSignals.at("ShowHideResultButton")(0);
}

void PresetBrowser::SetBanksPanelVisible(bool show)
{
    // The two panels exclude each other: true sends 1 to the banks panel and 0 to search and
    // filters, false sends 0 and 1.
    mIntSignals.at("ShowHideBanksPanel")(show ? 1 : 0);
    mIntSignals.at("ShowHideSearchAndFiltersPanel")(show ? 0 : 1);
}

void PresetBrowser::ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent&)
{
    if (component == nullptr)
        return;
    if (component == mFilterButton) {
        mBrowser.UpdateBrowser(true, true);
    } else if (component == mClearSearchButton && mList != nullptr) {
        if (mSearchBar != nullptr) {
            mSearchBar->SetEditing(false);
            mSearchBar->GrabEditorFocus();
        }
        // The list asks for the keyboard after the search bar has, and does so with or without a
        // search bar.
        mList->grabKeyboardFocus();
    }
}

bool PresetBrowser::EscapeKeyPressed(DeclarativeUI::SmartComponent* component)
{
    // Only the two filter panels handle the key; returning false leaves it to others. An absent
    // panel cannot match, as a null component is refused first.
    if (component == nullptr || (component != mGridFilterPanel && component != mAnimatedFilterPanel))
        return false;
    // Runs before CollapsePanels, while the toggles still tell which panel is open. The first
    // button that is on, in this order, gets the keyboard back. Indexing the map adds a null entry
    // for a category without a button, which IsToggledOn reads as off.
    for (FilterCategory category : {FilterCategory::Type, FilterCategory::Instrument, FilterCategory::Style,
                                    FilterCategory::Bank, FilterCategory::Artist})
        if (ButtonBase* button = mFilterPanelButtons[category]; IsToggledOn(button)) {
            button->grabKeyboardFocus();
            break;
        }
    CollapsePanels();
    return true;
}

void PresetBrowser::OnRowClicked(int row, int kind)
{
    // A right click neither selects nor reports, because the test stops before SelectPresetAt. A
    // row the browser refuses is not reported either.
    if (kind == ResultList::rightClick || !mBrowser.SelectPresetAt(row))
        return;
    mManager.ReportUsageEvent(
        "Preset", "Clicked",
        PresetUsage(mBrowser.GetModel().CurrentPreset(), mBrowser.GetModel().CurrentPresetPath()), true);
}

void PresetBrowser::OnPresetsLiked(const std::map<int, SBrowserRow>& rows)
{
    PresetBrowserModel& model = mBrowser.GetModel();
    std::vector<int> keys;
    bool liked = false;
    // Rows outside the current results are skipped: with five results, rows 2 and 9 yield only the
    // key of row 2. The map is ordered, so "liked" ends as the flag of the highest valid row and
    // is then applied to all collected keys; the rows of one call are expected to agree.
    for (const auto& [row, data] : rows) {
        if (row < 0 || row >= static_cast<int>(model.Results().size()))
            continue;
        const int key = model.Results()[static_cast<std::size_t>(row)].key;
        keys.push_back(key);
        liked = data.isLiked;
        mBrowser.SetPresetFavorite(std::to_string(key), liked, row == model.CurrentIndex(), row, false);
    }
    if (!keys.empty())
        model.SetFavorite(keys, liked);
    // A refresh is needed only where being liked decides what is listed: with the favourites
    // filter on, or in browse mode 1, which "SetLikedMode" sets. It comes last because it may
    // renumber the rows used above.
    if (mBrowser.IsFavoritesOnly() || mBrowser.GetBrowseMode() == 1)
        mBrowser.UpdateBrowser(true, true);
}

SortState PresetBrowser::CurrentSort() const
{
    // A snapshot: the rules compute a new state from it, and the browser changes only when
    // ApplySort writes one back.
    return {.mode = mBrowser.GetSortMode(),
            .descending = mBrowser.IsSortDescending(),
            .rememberedMode = mBrowser.GetRememberedSortMode(),
            .rememberedDescending = mBrowser.IsRememberedSortDescending()};
}

void PresetBrowser::ApplySort(const SortState& state)
{
    // Stores the state without renewing the results, so the callers here follow it with
    // UpdateBrowser.
    mBrowser.SetRememberedSort(state.rememberedMode, state.rememberedDescending);
    mBrowser.SetSortMode(state.mode);
    mBrowser.SetSortDescending(state.descending);
}

void PresetBrowser::OnColumnTitleChanged(int column, int titleIndex, bool userChoice)
{
    // Columns count from 0, so this is the third one, the only one whose title is a choice to
    // remember.
    if (column != 2)
        return;
    ApplySort(PresetBrowserRules::ChooseExtraColumn(CurrentSort(), titleIndex));
    mManager.SetPreferenceNumber(kColumnKindPreference, titleIndex);
    mBrowser.UpdateBrowser(userChoice, true);
}

void PresetBrowser::OnSortChanged(int column, int selectedTitle, bool ascending)
{
    ApplySort(PresetBrowserRules::RequestSort(CurrentSort(), column, selectedTitle, ascending));
    // A sort chosen in the header ends the featured and the random order. Both are dealt with
    // before the refresh, so that it already lists by the new sort.
    if (mBrowser.IsFeatured() && mHeader != nullptr && mHeader->GetFeaturedButton() != nullptr)
        mHeader->SetFeaturedFilter(false);
    if (mBrowser.IsRandomOrder()) {
        if (mHeader != nullptr)
            mHeader->SetRandomButtonState(false);
        mBrowser.SetRandomOrder(false);
    }
    mBrowser.UpdateBrowser(true, true);
}

void PresetBrowser::OnFavoritesFilterToggled(bool on, int flag)
{
    mBrowser.SetFavoritesOnly(on);
    mBrowser.UpdateBrowser(flag != 0, true);
    // After the refresh, so that the scroll applies to the new rows.
    if (on)
        ScrollListToTop();
    mManager.SetPreferenceNumber(kFavoritesPreference, on ? 1.0 : 0.0);
}

void PresetBrowser::OnFeaturedFilterToggled(bool on, int flag)
{
    if (on) {
        // Sort state, featured flag and header marks all change before the single refresh. Turning
        // the filter off leaves the sort state alone.
        ApplySort(PresetBrowserRules::StartFeaturedOrder(CurrentSort()));
        mBrowser.SetFeatured(true);
        if (mHeader != nullptr)
            mHeader->ResetSort(-1);
        mBrowser.UpdateBrowser(flag != 0, true);
        ScrollListToTop();
    } else {
        mBrowser.SetFeatured(false);
        mBrowser.UpdateBrowser(flag != 0, true);
    }
    mManager.SetPreferenceNumber(kFeaturedPreference, on ? 1.0 : 0.0);
}

void PresetBrowser::ClearAllFilters()
{
    mBrowser.ResetSelection(false);
    mBrowser.ClearFilterSelections(true);
    ScrollListToTop();
    // Told to the screen reader only where one listens.
    juce::AccessibilityHandler::postAnnouncement("Clear all filters",
                                                 juce::AccessibilityHandler::AnnouncementPriority::medium);
}

void PresetBrowser::UpdateSearchBar()
{
    // Without a search bar the search text is cleared.
    mBrowser.SetSearchText(mSearchBar != nullptr ? mSearchBar->GetCommittedText() : std::string());
    mBrowser.UpdateBrowser(true, true);
    // The former highlight was a row number of the old results, so it does not carry over to the
    // new ones.
    if (mList != nullptr)
        mList->SetHighlightedRow(-1);
}

void PresetBrowser::SelectBank(const std::string& bank, bool collapse)
{
    mBrowser.ResetSelection(true);
    FilterSet& banks = mBrowser.GetFilterSet(FilterCategory::Bank);
    // Needs a bank filter view to work with. Without one only the selection has been reset, and no
    // signal is sent.
    if (banks.Views().empty() || banks.Views().front() == nullptr)
        return;
    mBrowser.SetBrowseMode(0, false);
    // Must come before the toggle below, since clearing afterwards would remove the bank's own
    // filter too.
    mBrowser.ClearFilterSelections(false);
    if (collapse)
        CollapsePanels();
    // An empty bank would filter by a bank nobody has: the cleared filters are listed instead.
    if (bank.empty())
        mBrowser.UpdateBrowser(true, true);
    else
        banks.Toggle(bank, false, true);
    // Follows CollapsePanels, which hides the banks panel. A named bank with collapse set brings
    // the panel back; an empty name, or collapse false, leaves it hidden and search and filters
    // shown.
    SetBanksPanelVisible(collapse && !bank.empty());
    if (!bank.empty()) {
        mTextSignals.at("SetBankName")(bank);
        mTextSignals.at("SetBankImage")(banks.ImagePath(bank));
    }
    if (mList != nullptr) {
        mList->UpdateAccessibilityText(bank, false);
        mList->ShowAndFocus();
    }
}

void PresetBrowser::SetCurrentTag(const std::string& tag)
{
    // Without the title component the whole call is ignored, including the refresh and the
    // controller's notice.
    if (mCurrentTagTitle == nullptr)
        return;
    mCurrentTagTitle->SetText(PresetBrowserRules::CurrentTagTitle(tag));
    mCurrentTagTitle->repaint();
    // Mode 2 is the one "SetTagsMode" sets; in other modes the results are not renewed for a new
    // tag.
    if (mBrowser.GetBrowseMode() == 2)
        mBrowser.UpdateBrowser(true, true);
    mBrowser.OnCurrentTagChanged();
}

void PresetBrowser::SetUserFilter(bool on)
{
    CollapsePanels();
    mBrowser.SetBrowseMode(on ? 3 : 0, true);
    if (mUserFilterButton != nullptr)
        mUserFilterButton->SetAccessibilityTexts(PresetBrowserRules::UserFilterTitle(on), "", "", true);
}

void PresetBrowser::SetFilterPanelVisible(FilterCategory category, bool show)
{
    // Opening closes the other panels first, so this has to precede SetFilterPanelOpen, or the new
    // panel would be closed again. Closing hands the keyboard back to the panel's button.
    if (show) {
        mBrowser.CloseFilterPanels();
    } else if (const auto target = mFilterPanelButtons.find(category);
               target != mFilterPanelButtons.end() && target->second != nullptr) {
        target->second->grabKeyboardFocus();
    }
    mBrowser.SetFilterPanelOpen(category, show);
}

void PresetBrowser::FocusSearchBar(bool end)
{
    // Ignored while the home button is on.
    if (!IsToggledOn(mHomeButton))
        MoveFocusToSearch(end);
}

void PresetBrowser::MoveFocusToSearch(bool startEditing)
{
    CollapsePanels();
    // Tested after the collapse, whose signals ask for the search and filters panel to be shown.
    // isShowing also requires visible parents, and a component that is not showing cannot take the
    // keyboard.
    if (mSearchBar == nullptr || !mSearchBar->isShowing())
        return;
    if (startEditing) {
        mSearchBar->SetEditing(true);
        mSearchBar->BeginEditing();
    } else {
        mSearchBar->grabKeyboardFocus();
    }
}

void PresetBrowser::SetBrowseControlsVisible(bool show)
{
    if (mList != nullptr)
        mList->setVisible(show);
    if (mSearchBar != nullptr)
        mSearchBar->setVisible(show);
    for (SmartComponent* button : mFilterButtons)
        if (button != nullptr)
            button->setVisible(show);
}

void PresetBrowser::HandleTabSwitch(int tab)
{
    using PresetBrowserRules::TabControls;
    const TabControls shown =
        PresetBrowserRules::ControlsOfTab(tab, mHomeButton != nullptr, mSoundBanksButton != nullptr);
    // This hides the search bar in the search-only case as well, so the lines below must come
    // after it to show the bar again.
    SetBrowseControlsVisible(shown == TabControls::all);
    if (shown == TabControls::searchBarOnly && mSearchBar != nullptr)
        mSearchBar->setVisible(true);
}

}  // namespace Velmara::JuceVelmaraLib
