#pragma once

#include "jucevelmaralib/src/Preset/IPresetBrowserController.h"
#include "jucevelmaralib/src/PresetDatabase/ActiveFilterList.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserHost.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserModel.h"
#include "jucevelmaralib/src/PresetDatabase/PresetKeyTables.h"
#include "jucevelmaralib/src/PresetDatabase/PresetListClauses.h"
#include "jucevelmaralib/src/PresetDatabase/PresetSelectionInfo.h"
#include "jucevelmaralib/src/PresetDatabase/TagsController.h"

#include <boost/signals2/signal.hpp>

#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class IPlaylistController;
class PlaylistFile;

// The browser controller over the preset database: keeps the rows in step with the preset folders
// of the presets root (<root>/<product folder>/<group>/<bank>/<preset>), lists banks, deletes
// presets and user banks, and tells its listeners when the lists change. Headless.
class PresetBrowserController : public IPresetBrowserController {
public:
    // A text written in front of a statement (such as a common table expression) and a condition
    // written after its "WHERE ".
    struct ProductCondition {
        Sql prefix;
        Sql condition;
    };

    // What the preset list shows.
    struct Filter {
        std::string search;
        int viewMode = 0;  // 0 all, 1 favourites, 2 the tag's presets, 3 user presets
        std::string tag;
        bool favoritesOnly = false;  // in any view mode
        bool singleResult = false;   // " LIMIT 1 ", no grouping
        OrderOptions order;
        std::vector<std::string> banks;   // any of them
        std::vector<std::string> styles;  // any of them, or every one with matchAllStyles
        bool matchAllStyles = false;
        std::vector<std::string> types;        // any of them
        std::vector<std::string> instruments;  // variation names, of the preset or one of its parts
        std::vector<std::string> artists;      // any of them
        std::vector<std::string> designers;    // any of them
        // Any of them; a selected type none of them belongs to keeps all its subtypes.
        std::vector<std::string> subtypes;
    };

    // An instrument a listed preset uses: (variation's instrument, part 1, part 2).
    using InstrumentTriple = std::array<std::int64_t, 3>;

    // The presets of a bank, type or styles, for the loader and the toolbar.
    struct PresetsQuery {
        std::string bank;
        int factoryChoice = 2;  // 0 factory, 1 user, 2 both
        std::string type;
        std::string subtype;
        std::vector<std::string> characteristics;  // every one of them
        int mode = 2;                              // 0 single, 1 multi, 2 both
    };

    // A recorded file's last-write time (decimal seconds) and its preset key, by generic path.
    struct KnownPresetFile {
        std::string lastWriteTime;
        std::string key;
    };
    using KnownPresetFiles = std::unordered_map<std::string, KnownPresetFile>;

    PresetBrowserController(Database database, std::filesystem::path presetsRoot);

    PresetBrowserModel& GetModel() { return mModel; }
    TagsController& GetTagsController() { return mTags; }
    // The application's one playlist controller, handed to the playlist widgets; null until set.
    // Held here and destroyed before the model it works on.
    void SetPlaylistController(std::shared_ptr<IPlaylistController> playlists)
    {
        mPlaylists = std::move(playlists);
    }
    IPlaylistController* GetPlaylistController() const { return mPlaylists.get(); }
    void SetCurrentInstrument(std::int32_t product) { mInstrument = product; }
    std::int32_t GetCurrentInstrument() const { return mInstrument; }
    // Raised by RefreshPresetLists: the library's presets changed (a bank deleted or renamed, a
    // preset saved, an import, a variation chosen); every widget that lists them follows.
    boost::signals2::signal<void(bool batchFinished)> onPresetListsChanged;
    std::function<void(bool rerunQuery, bool scrollToSelection)> onBrowserUpdate;

    // Reads every preset file under root's bank folders (the bank filter, when not empty, names the
    // one bank to read, letters in any case) and adds the new ones to the database, committing after
    // every 33rd. A file that cannot be read is skipped (its reader logs it). False when the folder
    // is missing or no file was added.
    bool ProcessPresetsFiles(const std::filesystem::path& root, const std::string& bankFilter,
                             bool forceHidden);
    // The same, with the files already recorded: one whose time differs is read again and its row
    // rewritten; one that cannot be read leaves the map; an unchanged or unparsable time is skipped.
    bool ProcessPresetsFiles(const std::filesystem::path& root, KnownPresetFiles& known,
                             const std::string& bankFilter, bool forceHidden);

    // Removes the rows of the products' presets whose file is gone, then the names no row uses, and
    // counts one more update of each product.
    void RemoveMissingPresetFiles(const std::vector<std::int32_t>& products);
    // "UpdateCounter<product>".
    static std::string MakeUpdateCounterName(std::int32_t product);
    // The status row's number plus one; "0" for an empty or non-numeric value; nothing when it
    // cannot be read.
    void IncrementUpdateCounter(const std::string& name);

    // Inserts the row of a new preset file and its links; inside the caller's transaction.
    virtual void AddPresetFromFile(const PresetDataId& id, const std::string& path,
                                   const PresetBrowserModel::LookupTables& lookups,
                                   std::int64_t lastWriteTime, bool hidden);
    // Rewrites a known preset's row and links; errors are logged, never thrown.
    void UpdatePresetFromFile(const PresetDataId& id, const std::string& key,
                              const PresetBrowserModel::LookupTables& lookups, std::int64_t lastWriteTime,
                              bool hidden);
    // Presets of the listed products; with restricted false, presets of every product.
    virtual ProductCondition BuildProductCondition(const std::vector<std::int32_t>& products,
                                                   bool restricted) const;
    // "( prod.product_id IS NULL OR prod.product_id IN (...) )": presets without product ids pass.
    static Sql BuildProductClause(const std::vector<std::int64_t>& productIds);

    // The preset list statement of the filter (PresetBrowserControllerFilter.cpp).
    Sql BuildFilterQuery(const Filter& filter);
    // Runs it into the model's results (shuffled in random order, favourites kept first in view
    // mode 1), logs its time on "timing" and, unless single-result, collects the instruments of the
    // presets the filter reaches without its product, artist and designer conditions.
    void FilterPresetList(const Filter& filter);
    // The statement of those instruments.
    Sql BuildReachedInstrumentsQuery(const Filter& filter);
    const std::set<InstrumentTriple>& GetReachedInstruments() const { return mReachedInstruments; }
    void SetRandomOrder(bool random) { mRandomOrder = random; }
    bool IsRandomOrder() const { return mRandomOrder; }
    // The random order on for a value above 0, then the browser refreshed with its query.
    void SetRandomPresetMode(int value);
    // The filter the browser's refresh runs.
    Filter& CurrentFilter() { return mFilter; }
    // The filter the browser's list query runs: the current one, made neutral while the store is
    // in use (IsStoreInUse).
    Filter BrowseFilter() const;
    // Two types or more, or any bank, style, instrument, artist, designer, subtype or search text.
    bool HasActiveFilters() const;
    // The same without looking at the types.
    bool HasOtherActiveFilters() const;
    // The type names of the visible presets in the bank (any for an empty name), of factory (0),
    // user (1) or any (2) banks, of the mode (2 any), of the instrument when asked, sorted by name.
    std::vector<std::string> GetTypes(int mode, const std::string& bank, int factoryChoice,
                                      std::int32_t instrument, bool useInstrument);
    // A condition over the "metadata" rows (Preset_Metadata) every query adds; empty for none.
    void SetMetadataCondition(Sql condition) { mMetadataCondition = std::move(condition); }
    // Restricts every query to the current instrument's variation of that name; an empty or unknown
    // name (logged) lifts the restriction. A change refreshes the lists and the browser.
    void SelectVariation(const std::string& name);
    std::optional<std::int64_t> GetVariationKey() const { return mVariationKey; }
    // The visible presets of the mode (2 any) and of the instrument, or of the browser's instruments
    // without useInstrument, each once, by name.
    std::vector<PresetDataId> GetPresets(int mode, std::int32_t instrument, bool useInstrument);
    // The visible presets of the query and the current instrument (any without one), each once.
    std::vector<PresetDataId> GetPresetsByTypesAndPacks(const PresetsQuery& query);
    // The category's names that visible presets of the browser's instruments use and that contain
    // the search text in any letter case.
    Sql BuildSuggestionQuery(FilterCategory category, const std::string& search) const;
    // The LIKE value that finds the text anywhere, in any ASCII letter case: "%<text lower-cased>%",
    // bound (quotes and all stay the user's text; "%" and "_" keep their LIKE meaning).
    static Sql BoundContainsPattern(const std::string& text);
    // Whether the search suggestions list names of the category (instruments, designers and artists
    // can be switched off; on by default).
    bool AreSuggestionsShown(FilterCategory category) const
    {
        return mHiddenSuggestions.count(category) == 0;
    }
    void SetSuggestionsShown(FilterCategory category, bool shown)
    {
        if (shown)
            mHiddenSuggestions.erase(category);
        else
            mHiddenSuggestions.insert(category);
    }
    // The product ids the current instrument's presets carry, as the host adjusts them.
    std::vector<std::int64_t> GetPresetProductIds();

    // The bank names of the current instrument's factory or user presets, sorted.
    std::vector<std::string> GetBankNames(bool factory);
    // The row, then the file (only inside the presets root). False when either fails.
    virtual bool DeletePreset(int key, const std::string& path);
    // A bank of the current instrument (PresetBrowserControllerBanks.cpp), factory or user: its
    // presets (of every instrument when the current one is multi-part), "<root>/<bank>.json", its
    // image, its shared data folder, the emptied factory and user bank folders of the instruments
    // whose presets went, and its pack rows. "Factory", names that cannot be a folder name and
    // unknown banks are refused (false); a failure on the way is logged and the refresh still runs.
    bool DeleteBank(const std::string& bankName);
    // Moves a user bank of the current instrument to the new name: its folder, its image, its
    // presets' files (their stored bank rewritten) and rows; other instruments' presets keep the old
    // bank. "Factory", "Soundbay Factory", names that cannot be a folder name, an unknown old name,
    // a taken new name and a failed folder move are refused (false).
    bool RenameBank(const std::string& oldName, const std::string& newName);
    // The bank's image: <root>/../images/an8_images/packs/<bank>.png. The name is joined as given.
    std::filesystem::path BankImagePath(const std::string& bank) const;
    // Called with a bank image's path before the image is removed or renamed.
    std::function<void(const std::filesystem::path&)> onForgetImage;

    // The filter sets of the browser's seven categories (PresetBrowserControllerFilterSets.cpp): a
    // change of a set's selection becomes the current filter's values of its category and refreshes
    // the browser; a toggle reports its usage to the host and synchronises the active filter list.
    // std::out_of_range for the store categories.
    FilterSet& GetFilterSet(FilterCategory category) { return mFilterSets.at(category); }
    ActiveFilterList& GetActiveFilters() { return mActiveFilters; }
    // Reloads every set's values (the current instrument's variations, the names the browser's
    // presets use, the styles grouped by kind and the subtypes by type), keeping what is still
    // selected, then the current filter and the active filter list follow.
    void RefreshFilterViews();
    // The browser's menu: groups of entries, each with its kind.
    struct MenuEntry {
        std::string name;
        int kind = 0;
        int value = 0;
        bool operator==(const MenuEntry&) const = default;
    };
    struct MenuGroup {
        std::string name;
        int kind = 0;
        std::vector<MenuEntry> entries;
    };
    static constexpr int kFavoritesMenuKind = 6, kLikedSoundsKind = 7, kTagEntryKind = 8;
    std::vector<MenuGroup>& GetMenuModel() { return mMenu; }
    // Refills the group "My Favorites" (made at the end when missing): "Liked Sounds" with the
    // result list's liked value (0 without a list), then one entry per tag shown in the menu.
    void RebuildFavouritesMenu();
    // A search suggestion of the category picked: its value joins the selection (store categories
    // are not the browser's: false).
    bool SelectFilterValue(FilterCategory category, const std::string& value);
    // The search text of the current filter; a non-empty one is reported to the host.
    void SetSearchText(const std::string& text);

    // The preset manager's side and the result list; not owned, either may be null.
    void SetHost(IPresetBrowserHost* host) { mHost = host; }
    void SetListView(IPresetListView* view) { mListView = view; }
    IPresetListView* GetListView() const { return mListView; }
    // The result list takes the keyboard focus; nothing without one.
    void FocusResultList()
    {
        if (mListView != nullptr)
            mListView->TakeKeyboardFocus();
    }

    // Saving (PresetBrowserControllerSave.cpp). Whether a save or an information edit may go
    // ahead: request holds the values entered, previous those before the edit; message gets the
    // reason of a refusal.
    bool CheckSaveRules(const PresetInfo& request, const PresetInfo& previous, std::string& message);
    struct SaveRequest {
        int part = 0;  // 0 the whole preset
        bool rejected = false;
    };
    // The identity "Save As" writes, of the current preset or of the request's part (stored back
    // in the request); a factory preset outside the sound-design mode, or one without a name or a
    // bank, sets the rejection.
    PresetDataId PrepareSaveAs(SaveRequest& request);
    // The preset file extensions of the import and export dialogs, and their filter text.
    void SetPresetFileExtensions(const std::string& extension, const std::string& backupExtension)
    {
        mPresetFileFilter = PresetSelectionInfo::BuildPresetFileFilter(extension, backupExtension);
    }
    const std::string& GetPresetFileFilter() const { return mPresetFileFilter; }
    // Every name, kind after kind.
    static std::vector<std::string> FlattenCharacteristics(const Characteristics& characteristics);

    // The information panel's edits (PresetBrowserControllerInfo.cpp). The list view's selected
    // rows, as preset keys (rows outside the results are left out).
    std::vector<int> GetSelectedPresetKeys() const;
    std::size_t GetSelectedRowCount() const
    {
        return mListView != nullptr ? mListView->GetSelectedRows().size() : 0;
    }
    // Writes the edited information into the preset of the key: every field whose mixed bit is
    // clear (an empty name never), its file moved to "<bank>/<name>" beside its bank folder, and
    // its row. The new path, or nothing when the file or the row could not be written: then the
    // file and the row are as they were.
    std::optional<std::string> ApplyPresetInfo(const PresetInfo& edited, int presetKey);
    // Selects the result after the list's last selected row (without a list or a selection: after
    // the result of the current file, else after the model's selected one) and has it loaded
    // (onLoadPreset); false after the last result.
    bool LoadNextResult(const std::string& currentPath);
    // The characteristic sets (PresetBrowserControllerCharacteristics.cpp): every characteristic
    // name of the library under its set, each set's names sorted.
    Characteristics ReadCharacteristicSets();
    // Writes the characteristics of the presets of the keys, rows and files, in one transaction:
    // each set of `sets` becomes exactly its names, other sets stay; then each change switches its
    // name on or off in its set. False when a row or a file could not be written: then every row
    // and file is as it was.
    bool WriteCharacteristics(const std::vector<int>& presetKeys, const Characteristics& sets,
                              const CharacteristicsEdit& changes);
    // Whether the preset files may have changed since the rows were last brought in step with
    // them; the information panel, which writes both, clears it before refreshing the browser.
    virtual void MarkPresetsChanged(bool changed) { mPresetsChanged = changed; }
    bool ArePresetsChanged() const { return mPresetsChanged; }

    // The selection (PresetBrowserControllerSelection.cpp). Deletes the presets of the list's
    // selected rows, refreshes, then selects and loads the row at the old selection's index (the
    // one before it when that was the last).
    void DeleteSelectedPresets();
    // Deletes the presets of the files, refreshes, then selects and loads the row at that place (the
    // one before it when that was the last); nothing at all for no files.
    void DeletePresetFiles(const std::vector<std::string>& paths, int place);
    // Selects the first result of that file; false (no row selected) when none.
    bool SelectPresetByPath(const std::string& path);
    // The model's selection and the list's row; an empty path clears them.
    void SelectPreset(const PresetDataId& id, const std::string& path);
    // Loads the first result, if any, while IsLoadingFirstResult is true.
    void LoadFirstResult();
    bool IsLoadingFirstResult() const { return mLoadingFirstResult; }
    // Shows the host's current preset (its first part for a multi-part instrument in mode 0) when
    // the database lists it.
    void ShowCurrentPreset(int arg);
    // The identity of the listed preset, with its variation index, characteristics and metadata;
    // an empty identity when no row matches.
    PresetDataId ReadPresetIdByPath(const std::string& path);
    PresetDataId ReadPresetIdFromDatabase(const Sql& condition);
    // Called to load the result at the index, and to show the preset of the key.
    std::function<void(int index)> onLoadPreset;
    std::function<void(int key, int arg)> onShowPreset;

    // The browser panel's side (PresetBrowserControllerBrowse.cpp). The panel is not owned; while
    // one is attached every refresh has it build its rows, follow the current preset (with scroll)
    // and, with two rows or more selected, its selection.
    virtual void AttachBrowser(IPresetBrowserPanel* panel) { mPanel = panel; }
    virtual void DetachBrowser() { mPanel = nullptr; }
    IPresetBrowserPanel* GetAttachedBrowser() const { return mPanel; }
    // Once the panel's GUI is loaded: the results are listed.
    void OnBrowserLoaded();
    void SetBrowserReady(bool ready) { mBrowserReady = ready; }
    bool IsBrowserReady() const { return mBrowserReady; }
    // 0 all presets, 1 liked, 2 the tags controller's selected tag, 3 the user's own presets.
    void SetBrowseMode(int mode, bool refresh);
    int GetBrowseMode() const { return mFilter.viewMode; }
    // No value selected in any category (the current filter follows); refreshes when asked.
    void ClearFilterSelections(bool refresh);
    // Forgets the result the list had selected (and, with clearList, the list's selection); the
    // preset it showed, empty when none.
    PresetDataId ResetSelection(bool clearList);
    // Makes the result of the row current and has it loaded (onLoadPreset); false outside the results.
    bool SelectPresetAt(int row);
    // The preset to show: the host's current one, else the model's.
    PresetDataId GetCurrentPresetId() const;
    // The record whose hide flag suppresses the highlight of the preset to show.
    PresetDataId GetPresetStatus() const { return GetCurrentPresetId(); }
    std::string GetPresetPath(const PresetDataId& id) { return GetPresetFilePath(id); }
    // The panel scrolls to a newly selected row.
    bool ShouldScrollToSelection() const { return true; }
    // After the panel showed a new current tag: a browser of tags lists that tag.
    void OnCurrentTagChanged();
    // The result row's (when in range) favourite flag; with notify the preset's row is written too.
    // isCurrent: the preset is the one shown.
    void SetPresetFavorite(const std::string& presetKey, bool favorite, bool isCurrent, int row, bool notify);

    // The sort state, on the current filter's order: sort mode 0 none, 1 name, 2 type (then
    // subtype), 3 sound designer, 4 instrument, 5 bank, 6 featured order then name; the remembered
    // mode and direction sort the ties.
    int GetSortMode() const { return static_cast<int>(mFilter.order.primary); }
    void SetSortMode(int mode);
    bool IsSortDescending() const { return mFilter.order.primaryDescending; }
    void SetSortDescending(bool descending) { mFilter.order.primaryDescending = descending; }
    int GetRememberedSortMode() const { return static_cast<int>(mFilter.order.secondary); }
    bool IsRememberedSortDescending() const { return mFilter.order.secondaryDescending; }
    void SetRememberedSort(int mode, bool descending);
    bool IsFavoritesOnly() const { return mFilter.favoritesOnly; }
    void SetFavoritesOnly(bool on) { mFilter.favoritesOnly = on; }
    bool IsFeatured() const { return mFilter.order.featuredOrder; }
    void SetFeatured(bool on) { mFilter.order.featuredOrder = on; }

    // Whether the filter panel of a category (variations, types, characteristics, banks, sound
    // designers, artists) is open; opening one refreshes the filter views.
    void SetFilterPanelOpen(FilterCategory category, bool open);
    bool IsFilterPanelOpen(FilterCategory category) const { return mOpenFilterPanels.count(category) != 0; }
    // Every panel closed, then the filter views refreshed.
    void CloseFilterPanels();
    // While set, the panel wires none of its children.
    void SetEditing(bool editing) { mEditing = editing; }
    bool IsEditing() const { return mEditing; }

    // The MIDI controller the panel shows.
    struct MidiControllerState {
        std::string name;
        bool showLinkButton = false;
        int focus = 0;
    };
    MidiControllerState& GetMidiControllerState() { return mMidiController; }

    // The preset toolbar's side (PresetBrowserControllerToolbar.cpp). The toolbar is not owned.
    void AttachToolbar(IPresetToolbar* toolbar) { mToolbar = toolbar; }
    void DetachToolbar() { mToolbar = nullptr; }
    IPresetToolbar* GetAttachedToolbar() const { return mToolbar; }
    // Moves the model's selected result `steps` forward (backward), wrapping around at the ends,
    // and answers its index; -1 when there are no results. The move starts from the list's
    // selection (its last row forward, its first backward), else the model's selected result, else
    // the row of the model's current preset, else that of the host's current preset; from none
    // the first (last) result is selected.
    virtual int MoveToNextPreset(int steps);
    virtual int MoveToPreviousPreset(int steps);
    // The file path of the model's selected result, else of the model's current preset; false when
    // there is neither. GetSelectedRecord is its identity (name and bank shown by the toolbar).
    virtual bool GetSelectedPresetPath(std::string& path);
    PresetDataId GetSelectedRecord() const;
    // After a toolbar step to that file: the browser follows it (the list's row, without a
    // notification, and the model's current preset); a file not listed changes nothing.
    virtual void OnToolbarPresetSelected(const std::string& path);
    // Has the host load the preset file on the part; nothing (logged) for an empty path or without
    // a host. browsing: a step through the browser (false for the new-preset template); mode and
    // flags are the preset reader's and the loader's, which the host sets itself.
    virtual void LoadPresetFromPath(bool browsing, int part, const std::string& path, int mode, int flags);
    // The listed preset of that file, an empty identity when none.
    PresetDataId GetPresetIdFromPath(const std::string& path) { return ReadPresetIdByPath(path); }
    // PrepareSaveAs under the toolbar's name: the rejection means the save popup must ask.
    PresetDataId PrepareSaveRequest(SaveRequest& request) { return PrepareSaveAs(request); }
    // Saves the current preset as the identity through the host (part 0: the whole preset); true
    // on success, false without a host.
    virtual bool SaveCurrentPreset(const PresetDataId& id, int part);
    // The product's opening preset file (its current variation's for an effect) when it exists,
    // which "New Preset" loads; empty for none.
    virtual std::string GetNewPresetTemplatePath();
    // The host's current preset has a name and a bank that may be written: a user bank, or any in
    // the sound-design mode. False without a host.
    virtual bool CanSaveCurrentPreset();
    // The host has a current preset (one with a name).
    virtual bool CanSavePresetAs();
    // The host's current preset is listed in the library and is a user preset, or a factory one
    // while the product lets factory presets be deleted or in the sound-design mode.
    virtual bool CanDeleteCurrentPreset();
    // The bank names of the library's presets, each once: mode 2 every preset's, hidden ones too
    // (what the sound designer works on), any other mode only those the browser lists;
    // factoryChoice 0 factory, 1 user, 2 both; of the product (its presets' instrument) when given.
    // Sorted by name, letter case aside (PresetBrowserControllerFilter.cpp).
    std::vector<std::string> GetBankNames(int mode, int factoryChoice, std::optional<std::int32_t> product);
    // An extra submenu of the preset information menu; none here (no title, no item).
    struct SubmenuItem {
        std::string text;
        bool enabled = true;
        std::function<void()> action;
    };
    struct Submenu {
        std::string title;
        std::vector<SubmenuItem> items;
    };
    virtual Submenu GetPresetInfoSubmenu(bool forResultList);
    // The favourite flag of the host's current preset (its first part's for a single preset of a
    // multi-part instrument): its result row (the panel's rows rebuilt), its database row and its
    // file when listed, the host's current preset, then the attached toolbar is told. Nothing
    // without a host.
    void SetCurrentPresetFavorite(bool favorite);
    // The number of selected values over every filter category.
    int GetActiveFiltersCount() const;
    // The filter reset before the preset menu changes a filter: every selection cleared (the active
    // filter list follows), browse mode 0; the search text stays. Refreshes when asked.
    virtual void ResetFilters(bool refresh);
    // Whether a list view follows the selection the preset menu makes, and that follow: after a
    // type choice (false) the first result is selected, after a preset (true) the selection is
    // forgotten, so that the preset the menu makes current is the selected one.
    virtual bool FollowsToolbarSelection() const { return mListView != nullptr; }
    virtual void FollowToolbarSelection(bool toPreset);
    // After the favourite button showed the current preset's flag; a product's hook.
    virtual void OnFavoriteDisplayed(bool /*fromBrowser*/) {}
    // A click on a playlist's preset whose file is gone: nothing was loaded; a product's hook.
    virtual void OnUnavailablePlaylistPreset() {}
    // While the sound store's page is shown, the browser's list is the store's: its query takes
    // no search text, browse mode or favourite and featured flags. False here.
    virtual bool IsStoreInUse() const { return false; }
    // False when the library's database could not be opened or read: the toolbar tells the user.
    bool IsLibraryReady() const { return mLibraryReady; }
    void SetLibraryReady(bool ready) { mLibraryReady = ready; }

    // IPresetBrowserController
    void RecordSavedPreset(const PresetDataId& id, const std::string& path) override;
    bool Exists(const PresetDataId& id, bool presetLevel) override;
    std::string GetPresetFilePath(const PresetDataId& id) override;
    bool IsPresetNameTaken(const std::string& name) override;
    bool IsBankNameTaken(const std::string& bank) override;
    void OnPresetDataLoaded(const PresetData&) override {}
    void OnBeforeSave(const PresetData&) override {}
    void OnPresetLoaded(bool) override {}
    void MarkPresetOpened(const std::string& path) override;
    void RefreshPresetLists(bool batchFinished) override;
    // With rerunQuery the current filter's list first; then onBrowserUpdate, the attached panel
    // (rows, and with scrollToSelection the current preset's row), and the panel's selection and the
    // list's multiple-selection hook when it had two rows or more selected. A call made while one runs
    // does nothing.
    void UpdateBrowser(bool rerunQuery, bool scrollToSelection) override;
    std::string GetPresetsFolder() const override { return mPresetsRoot.generic_string(); }
    Playlist GetPlaylist() const override { return {}; }
    std::vector<int> GetInstrumentKeys() const override;

private:
    // The statement parts of the filter: prefix, joins and the conditions, each empty or a clause.
    struct FilterParts {
        Sql prefix, joins, base, banks, types, subtypes, styles, products, instruments, artists, designers,
            search;
        // The instrument whose featured list marks and orders the presets: the current one.
        std::int32_t featuredInstrument = 0;
    };
    FilterParts BuildFilterParts(const Filter& filter);
    // From " FROM Preset_Id pi " to the joins of the preset detail queries.
    Sql PresetDetailBody(bool withCharacteristics) const;
    // " pi.instrument_variation_key_id = ? " with the selected variation; empty without one.
    Sql VariationCondition() const;
    static Sql ComposeFilterQuery(const Filter& filter, const FilterParts& parts);
    static Sql ComposeReachedInstrumentsQuery(const Filter& filter, const FilterParts& parts);
    // The product ids the current instrument's presets carry, read again only when the database or
    // the product condition changed.
    std::vector<std::int64_t> ReadPresetProductIds();
    // The toolbar's steps (PresetBrowserControllerToolbar.cpp): the result index a move starts
    // from, -1 for none, and the move by offset.
    int StepStart(bool forward);
    int StepSelection(int offset);
    // The host's current preset, or its first part for a single preset of a multi-part instrument.
    PresetDataId CurrentPresetOrFirstPart();
    // The product ids of the last read, its product condition, and the connection and its version
    // of the database then.
    struct ProductIdsCache {
        Sql prefix, condition;
        DatabaseConnection connection = nullptr;
        std::vector<std::string> version;
        std::vector<std::int64_t> ids;
    };

    struct PendingPresetFile {
        PresetDataId id;
        std::string pathOrKey;  // an addition's path, an update's key
        std::int64_t lastWriteTime = 0;
        bool underPlaylists = false;  // written hidden
    };
    struct PendingFiles {
        std::vector<PendingPresetFile> updates, additions;
    };

    // Whether the file is a preset (queued when new or changed).
    bool QueuePresetFile(const std::filesystem::directory_entry& file, KnownPresetFiles& known,
                         PendingFiles& pending, bool underPlaylists);
    // The playlist tree (PresetBrowserControllerPlaylists.cpp): one playlist file per folder, the
    // first preset of each slot folder of its songs queued and added; other entries of the folder
    // are deleted.
    std::deque<PlaylistFile> QueuePlaylists(const std::filesystem::path& folder, std::int32_t product,
                                            KnownPresetFiles& known, PendingFiles& pending);
    // Registers the names the files use, then writes the updates and the additions, committing
    // after every 33rd.
    void WritePresets(const std::vector<PendingPresetFile>& updates,
                      const std::vector<PendingPresetFile>& additions, bool hidden);
    // The preset's row and its links.
    bool DeletePresetRow(int key);
    // The key of the product's variation row; read once per (index, product) while presets are
    // written.
    int VariationKey(int index, std::int32_t product);
    bool IsInsidePresetsRoot(const std::filesystem::path& path) const;
    // Inside the folder once both resolve, the folder itself excluded.
    static bool IsInside(const std::filesystem::path& folder, const std::filesystem::path& path);
    void MakeFilterSets();
    // The current filter's values of the category.
    std::vector<std::string>& FilterValues(FilterCategory category);
    // The instrument's factory or user bank folder, empty for a name that cannot be a folder name or
    // a folder outside the root.
    std::filesystem::path BankFolder(const std::string& bank, std::int32_t instrument, bool factory) const;
    void DeleteBankFiles(const std::string& bankName);
    // The preset row's name, file path, pack, type, subtype, sound designer, artist, comment and
    // save time as the identity says.
    bool WriteInfoRow(int presetKey, const PresetDataId& id, const std::string& path);
    // The characteristics the rows link to the preset.
    Characteristics ReadPresetCharacteristics(int presetKey);
    // The preset's file with the characteristics; its content before goes to `before` first.
    bool WritePresetFileCharacteristics(int presetKey, const Characteristics& characteristics,
                                        std::vector<std::pair<std::string, PresetData>>& before);

    PresetBrowserModel mModel;
    TagsController mTags{*this};
    std::filesystem::path mPresetsRoot;
    std::int32_t mInstrument = 0;
    std::string mVariationName;
    std::optional<std::int64_t> mVariationKey;
    Sql mMetadataCondition;
    bool mRandomOrder = false;
    Filter mFilter;
    bool mUpdatingBrowser = false;
    std::mt19937 mRandom{std::random_device{}()};
    std::set<InstrumentTriple> mReachedInstruments;
    ProductIdsCache mProductIdsCache;
    std::optional<std::map<std::pair<int, std::int32_t>, int>> mVariationKeys;
    std::map<FilterCategory, FilterSet> mFilterSets;
    BrowserFilterSets mBrowserFilterSets;
    ActiveFilterList mActiveFilters{&mBrowserFilterSets};
    std::set<FilterCategory> mHiddenSuggestions;
    IPresetBrowserHost* mHost = nullptr;
    IPresetListView* mListView = nullptr;
    IPresetBrowserPanel* mPanel = nullptr;
    IPresetToolbar* mToolbar = nullptr;
    bool mLibraryReady = true;
    bool mBrowserReady = false;
    bool mEditing = false;
    std::set<FilterCategory> mOpenFilterPanels;
    MidiControllerState mMidiController;
    bool mLoadingFirstResult = false;
    bool mPresetsChanged = false;
    std::string mPresetFileFilter;
    std::vector<MenuGroup> mMenu;
    // Last: it goes first, while the model it uses is still there.
    std::shared_ptr<IPlaylistController> mPlaylists;
};

}  // namespace Velmara::JuceVelmaraLib
