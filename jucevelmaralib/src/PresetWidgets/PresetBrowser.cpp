/*
 * Ties the preset browser's widgets to the database's browser controller and keeps the result
 * list, its header and the current preset in step. Once the children are loaded, the browser looks
 * them up by name, attaches itself to the controller, restores the header's filters and selects
 * the current preset's row; when the whole GUI is loaded it sends out the MIDI controller's state.
 * Rows are made from the controller's model, and a row number is also an index into the model's
 * results. Outside edit mode the result list is mandatory, while the methods here allow for the
 * header being absent.
 */
#include "jucevelmaralib/src/PresetWidgets/PresetBrowser.h"

#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/PresetDatabase/IFilterView.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/PresetWidgets/PresetBrowserAccess.h"
#include "jucevelmaralib/src/PresetWidgets/SmartSearchBar.h"
#include "jucevelmaralib/src/PresetWidgets/TagsListComponent.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"

#include <algorithm>
#include <stdexcept>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr const char* kMandatoryResultList = "Failed to load mandatory component PRL Body";
constexpr const char* kBeautyShotName = "Info Beauty Shot";
constexpr const char* kBeautyShotFolder = "__SHARED__/images/an8_images/bmp/__SIZE__/instruments/";

// Pairs a filter category with the name of the child that opens its panel, so that FindChildren
// can fill its map in one loop. The names have to match those in the layout.
struct FilterPanelButton {
    FilterCategory category;
    const char* name;
};
// In the order of their keyboard focus after Escape.
constexpr FilterPanelButton kFilterPanelButtons[] = {
    {FilterCategory::Type, "Types Filter Button"},
    {FilterCategory::Instrument, "Variations Filter Button"},
    {FilterCategory::Style, "Characteristics Filter Button"},
    {FilterCategory::Bank, "Packs Filter Button"},
    {FilterCategory::Artist, "Artists Filter Button"},
};

}  // namespace

PresetBrowser::PresetBrowser(const std::string& title, IPresetManager& manager)
    : SmartComponent(title),
      ISmartComponentListener(title + "_Listener"),
      mManager(manager),
      mBrowser(RequireDatabaseBrowser(manager)),
      mFilterButtons(8)
{
    // With at least 8 buckets and a load factor of 1, the five buttons at most that FindChildren
    // inserts never cause a rehash.
    mFilterButtons.max_load_factor(1.0f);
    mBrowser.CloseFilterPanels();
    RegisterSignals();
    RegisterSlots();
}

PresetBrowser::~PresetBrowser()
{
    // Both pointers are set in FindChildren, which edit mode skips, so they can be null here.
    if (mList != nullptr)
        mList->RemoveListener(this);
    if (mHeader != nullptr)
        mHeader->RemoveListener(this);
    // Only the browser that is still attached cleans up; if another one has attached itself since,
    // its search handler has to stay. The handler set in UpdateAfterChildrenLoading captures this
    // object, so it must go before the object does.
    if (mBrowser.GetAttachedBrowser() == this) {
        mBrowser.GetActiveFilters().SetSearchFieldExit({});
        mBrowser.DetachBrowser();
    }
}

std::unique_ptr<DeclarativeUI::SmartComponent> PresetBrowser::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    return std::make_unique<PresetBrowser>(creation.title, RequirePresetBrowser(creation.builder));
}

template <typename T>
T* PresetBrowser::FindChild(const std::string& name)
{
    return GetOwnedChildAs<T>(name, true);
}

// Takes null, so the result of a lookup can be passed on without a test.
void PresetBrowser::ListenTo(DeclarativeUI::SmartComponent* child)
{
    if (child != nullptr)
        child->AddListener(this);
}

IFilterView* PresetBrowser::FindFilterView(const std::string& name)
{
    // Null both when there is no such child and when the child is not a filter view.
    return dynamic_cast<IFilterView*>(FindOwnedChild(name, true));
}

void PresetBrowser::UpdateAfterChildrenLoading()
{
    SmartComponent::UpdateAfterChildrenLoading();
    mFilterButton = FindChild<SmartComponent>("filter_button");
    mSortButton = FindChild<SmartComponent>("sort_button");
    ListenTo(mFilterButton);
    ListenTo(mSortButton);
    // In edit mode only the two buttons above are looked up and the controller gets no browser.
    // The list and header stay unset, which is why the methods below test them for null.
    if (mBrowser.IsEditing())
        return;
    // Comes before attaching because it throws when the list is missing; the controller then never
    // gets a pointer to a browser that failed to load.
    FindChildren();
    mBrowser.AttachBrowser(this);
    mBrowser.GetActiveFilters().SetSearchFieldExit(
        [this](bool startEditing) { MoveFocusToSearch(startEditing); });
    RestoreHeader();
    mBrowser.SetBrowserReady(true);
    SyncToCurrentPreset();
    // Only the first two columns go back to their first title. The third keeps the one
    // RestoreHeader has just chosen from the settings.
    for (int column : {0, 1})
        SelectHeaderTitle(column, 0);
}

void PresetBrowser::SelectHeaderTitle(int column, int title)
{
    // A column the header doesn't have is ignored: with two columns, the call for column 2 in
    // RestoreHeader does nothing.
    if (mHeader != nullptr && column < static_cast<int>(mHeader->Columns().size()))
        mHeader->SelectColumnTitle(column, title);
}

void PresetBrowser::FindChildren()
{
    mClearSearchButton = FindChild<ButtonBase>("clear_searchbar_button");
    ListenTo(mClearSearchButton);
    mList = FindChild<PresetBrowserResultList>(kResultListName);
    if (mList == nullptr)
        throw std::runtime_error(kMandatoryResultList);
    mList->AddListener(this);
    mHeader = FindChild<PresetBrowserResultListHeader>("PRL Header");
    if (mHeader != nullptr)
        mHeader->AddListener(this);
    mMessageButton = FindChild<ButtonBase>("PRL Message");
    ListenTo(mMessageButton);
    mSearchBar = FindChild<SmartSearchBar>("searchbar");
    mLikedButton = FindChild<ButtonBase>("Liked Sounds Button");
    if (mLikedButton != nullptr)
        mLikedButton->SetAccessibilityTexts("Liked presets", "Opens the liked presets tab", "", false);
    mAllSoundsButton = FindChild<ButtonBase>("All Sounds Button");
    mSoundBanksButton = FindChild<ButtonBase>("Browser Sound Banks Button");
    mHomeButton = FindChild<ButtonBase>("Home Page Button");
    mHomePanel = FindChild<SmartComponent>("Home Panel");
    mUserFilterButton = FindChild<ButtonBase>("User Filter Button");
    mCurrentTagTitle = FindChild<SmartComponent>("Browse Panel Title Current Tag");
    mTagsList = FindChild<TagsListComponent>("Tags List");
    mGridFilterPanel = FindChild<SmartComponent>("Grid Filter Panel");
    mAnimatedFilterPanel = FindChild<SmartComponent>("Animated Filter Panel");
    ListenTo(mGridFilterPanel);
    ListenTo(mAnimatedFilterPanel);
    // All five categories get an entry, null when the layout has no such button, so a pointer from
    // this map needs a test before use.
    for (const FilterPanelButton& button : kFilterPanelButtons)
        mFilterPanelButtons[button.category] = FindChild<ButtonBase>(button.name);
    for (FilterCategory category :
         {FilterCategory::Type, FilterCategory::Instrument, FilterCategory::Style, FilterCategory::Bank})
        mFilterButtons.insert(mFilterPanelButtons[category]);
    // The artists button joins the set only in sound design mode, though the map above holds it in
    // every mode.
    if (mManager.IsSoundDesignMode())
        mFilterButtons.insert(mFilterPanelButtons[FilterCategory::Artist]);
}

void PresetBrowser::RestoreHeader()
{
    float kind = 0.0f, favorites = 0.0f, featured = 0.0f;
    const bool kindFound = mManager.GetFloatSetting(kColumnKindPreference, kind);
    const bool favoritesFound = mManager.GetFloatSetting(kFavoritesPreference, favorites);
    const bool featuredFound = mManager.GetFloatSetting(kFeaturedPreference, featured);
    if (mHeader == nullptr)
        return;
    // The setting is a float holding a title index: 2.0 selects title 2. A missing, zero or
    // negative value selects title 0, and a fraction is cut off, so 0.5 gives 0 too.
    SelectHeaderTitle(2, kindFound && kind > 0.0f ? static_cast<int>(kind) : 0);
    // Without a stored value the header keeps its own favorites state, whereas the featured filter
    // below is switched on.
    if (favoritesFound)
        mHeader->SetFavoritesFilter(favorites > 0.0f);
    mHeader->SetFeaturedFilter(!featuredFound || featured > 0.0f);
}

void PresetBrowser::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    SmartComponent::InitAfterAllGUILoaded(shared);
    mMessagePopup = shared.GetRequiredComponentAs<MessagePopup>(kMessagePopupName);
    ShowBeautyShot(shared);
    mManager.OnPresetBrowserLoaded(1.0f);
    mBrowser.OnBrowserLoaded();
    if (mFirstLoad)
        mBrowser.CloseFilterPanels();
    const PresetBrowserController::MidiControllerState& midi = mBrowser.GetMidiControllerState();
    // at() throws std::out_of_range for a name that is not in the map, so these three signals have
    // to be registered before the GUI is loaded.
    mTextSignals.at("ChangeMidiController")(midi.name);
    // The signal carries an int, so the flag is sent as 1 or 0.
    mIntSignals.at("ShowLinkMidiControllerBtn")(midi.showLinkButton ? 1 : 0);
    mIntSignals.at("ChangeMidiFocusBtnState")(midi.focus);
}

void PresetBrowser::ShowBeautyShot(DeclarativeUI::SShared& shared)
{
    SmartComponent* shot = shared.FindComponent(kBeautyShotName);
    if (shot == nullptr)
        return;
    const std::string instrument =
        InstrumentRegistry::GetInstrumentName(mBrowser.GetCurrentInstrument()).value_or("");
    shot->SetBackgroundImage(kBeautyShotFolder + instrument + ".png");
}

int PresetBrowser::GetExtraColumnKind() const
{
    // The extra column is the third one, so a header with fewer has none and counts as kind 0.
    // BuildRows casts the number straight to ExtraColumn, so the order of the column's titles has
    // to match that enum's values.
    if (mHeader == nullptr || mHeader->Columns().size() < 3)
        return 0;
    return mHeader->Columns()[2].selectedTitle;
}

void PresetBrowser::BuildRows()
{
    if (mList == nullptr)
        return;
    mList->SetRows(MakeBrowserRows(mBrowser.GetModel(), static_cast<ExtraColumn>(GetExtraColumnKind()),
                                   mBrowser.GetCurrentInstrument()));
    // Called after the new rows are set, so the list reacts to these and not to the old ones.
    mList->RowsChanged();
}

int PresetBrowser::FindRowToShow(PresetBrowserController& browser, const std::string& path)
{
    const std::vector<PresetBrowserModel::ResultEntry>& results = browser.GetModel().Results();
    const int current = browser.GetModel().CurrentIndex();
    // Tries the model's current index first, which saves a search. The results may have changed
    // since it was stored, so it counts only if it is in range and still has this path: index 3
    // with two results left falls through to the search. If a path occurs twice, the current entry
    // wins over the first match.
    if (current >= 0 && current < static_cast<int>(results.size()) &&
        results[static_cast<std::size_t>(current)].filePath == path)
        return current;
    const auto found =
        std::find_if(results.begin(), results.end(),
                     [&](const PresetBrowserModel::ResultEntry& entry) { return entry.filePath == path; });
    return found == results.end() ? -1 : static_cast<int>(found - results.begin());
}

void PresetBrowser::SyncToCurrentPreset()
{
    PresetBrowserController& browser = RequireDatabaseBrowser(mManager);
    const PresetDataId id = browser.GetCurrentPresetId();
    const PresetDataId status = browser.GetPresetStatus();
    const std::string path = id.name.empty() ? std::string() : browser.GetPresetPath(id);
    const std::vector<std::string> banks = browser.GetFilterSet(FilterCategory::Bank).ToVector();
    // An empty bank filter lets every bank through; otherwise the preset's bank has to be among
    // the chosen ones.
    const bool bankShown = banks.empty() || std::find(banks.begin(), banks.end(), id.bank) != banks.end();
    // The row is -1, meaning no selection, when the preset is hidden in the browser, has no path,
    // is of a bank filtered out or is not among the results.
    const int row = status.hideInBrowser == 0 && !path.empty() && bankShown ? FindRowToShow(browser, path)
                                                                            : -1;
    ShowCounts(0);
    SelectResultRow(row, browser.ShouldScrollToSelection());
    // Passes the row found to the model, whose current index FindRowToShow tries first. With no
    // row the model is left as it is.
    if (row != -1)
        browser.GetModel().SetCurrentPreset(id, path, row);
}

void PresetBrowser::SelectResultRow(int row, bool scroll)
{
    if (mList == nullptr)
        return;
    // -1 becomes an empty selection, which clears the list; any other value selects that single
    // row.
    mList->SetSelection(row == -1 ? std::vector<int>() : std::vector<int>{row}, scroll);
    ShowCounts(row == -1 ? 0 : 1);
}

void PresetBrowser::ShowCounts(int selected)
{
    // The total is the list's own row count, so without a list there is nothing to show.
    if (mHeader != nullptr && mList != nullptr)
        mHeader->SetCounts(selected, mList->GetRowCount());
}

void PresetBrowser::OnSelectionChanged()
{
    // The list is the controller's list view: its selection is the controller's.
    ShowCounts(mList != nullptr ? static_cast<int>(mList->GetSelection().size()) : 0);
    mNewPresetToDisplay("", 0);
    // Set just while the signal runs, so code called by its slots can tell that a selection change
    // is being announced.
    mNotifyingSelection = true;
    EmitVoid("ResultListSelectionChanged");
    mNotifyingSelection = false;
}

void PresetBrowser::ScrollListToTop()
{
    // No step limit of our own: the list's height is the largest step it takes (an int's maximum as
    // a float would overflow on the way back to an int).
    if (mList != nullptr)
        mList->ScrollToRow(0, 3.0f * mList->GetRowHeight(), 0.0f);
}

}  // namespace Velmara::JuceVelmaraLib
