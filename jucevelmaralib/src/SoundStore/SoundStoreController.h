#pragma once

#include "jucevelmaralib/src/PresetDatabase/FilterSet.h"
#include "jucevelmaralib/src/PresetDatabase/ISoundStoreSuggestions.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/SoundStore/PresetPackInfo.h"
#include "jucevelmaralib/src/SoundStore/PurchasablePacksController.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
class IWidgetTimer;
}
class IFilterView;
class IPackInfoView;
class IPresetManager;
class ISoundStorePage;

// The sound store's controller over the preset library: caches the pack catalogue of the current
// instrument (the Purchasable_Packs rows, filled from outside), searches it into its pack lists,
// tracks every pack's state and the current pack's steps, hands downloads to the preset manager
// and installs the packs that reach its temporary folder (the user data folder). Message thread
// only; its three timers are widget timers (closing, download retry, download queue). It answers
// the preset browser's store suggestions.
class SoundStoreController : public PresetBrowserController, public ISoundStoreSuggestions {
public:
    // The folder names of a downloaded pack.
    static constexpr const char* kPresetsFolder = "Presets";
    static constexpr const char* kSamplesFolder = "Samples";
    static constexpr const char* kSharedFolder = "Shared";
    static constexpr int kClosingTimer = 1, kRetryTimer = 2, kQueueTimer = 3;
    static constexpr int kRetryIntervalMs = 500, kQueueIntervalMs = 2000, kQueueCountdown = 5;

    SoundStoreController(Database database, std::filesystem::path presetsRoot,
                         IPresetManager* manager = nullptr);
    ~SoundStoreController() override;

    void SetPresetManager(IPresetManager* manager) { mManager = manager; }
    IPresetManager* GetPresetManager() const { return mManager; }
    // Where downloads land (default: the user data folder) and where samples go (default: the
    // samples manager's folder, read when first needed).
    void SetTemporaryDirectory(std::filesystem::path folder) { mTemporaryDirectory = std::move(folder); }
    const std::filesystem::path& GetTemporaryDirectory() const { return mTemporaryDirectory; }
    void SetSamplesFolder(std::filesystem::path folder) { mSamplesFolder = std::move(folder); }

    // ---- The catalogue (SoundStoreController.cpp).
    // Rebuilds the cache for the current instrument, then removes the installed markers of packs
    // the database holds no preset of.
    void LoadPacks();
    std::string GetPackName(std::int32_t productId) const;
    std::int32_t GetPackProductId(const std::string& name) const;
    PresetPackShortInfo GetPresetPackShortInfo(const std::string& name) const;
    std::string GetPresetComment(const std::string& presetPath);
    // Every pack's "new" mark cleared; the page's counters follow.
    void ClearNewPacks();
    std::uint32_t CountNewPacks();
    // The badge text of a count of new packs: "99+" from 100 on.
    static std::string FormatNewPacksCount(std::uint32_t count);
    // The store page's views that SetSoundStore binds, by component name: the promotions, bank and
    // library lists, then the genre and sub-genre filters.
    static constexpr const char* kPageViewNames[] = {"Sound Banks Promos List", "Sound Banks List",
                                                     "My Library List", "Store Genres Filter",
                                                     "Store Subgenres Filter"};
    // Binds the store page (not owned; null unbinds) and its filter views, and while both the page
    // and the browser panel are bound the panel's "Home Store Preview Banks List" to the bank list.
    void SetSoundStore(ISoundStorePage* page);
    void AttachBrowser(IPresetBrowserPanel* panel) override;
    void DetachBrowser() override;
    bool HasSoundStore() const { return mPage != nullptr; }
    void SetPackInfoView(IPackInfoView* view) { mPackPage = view; }
    IPackInfoView* GetPackInfoView() const { return mPackPage; }
    // The account e-mail the store's login popup starts with; empty when none.
    void SetAccountEmail(std::string email) { mAccountEmail = std::move(email); }
    const std::string& GetAccountEmail() const { return mAccountEmail; }
    void SetStoreOpen(bool open);
    bool IsStoreOpen() const { return mOpen; }
    // The store's page is bound and shown: from its opening until the closing timer fired.
    bool IsStoreInUse() const override { return HasSoundStore() && mShown; }

    // ---- Search (SoundStoreControllerSearch.cpp).
    void SetStoreSearchText(std::string text) { mSearchText = std::move(text); }
    const std::string& GetStoreSearchText() const { return mSearchText; }
    void UpdateSearch(bool force);
    // The store search bar's text: the lists follow.
    void FilterBanks(const std::string& text)
    {
        SetStoreSearchText(text);
        UpdateSearch(false);
    }
    // "'%<text lower-cased, quotes doubled>%' ".
    static std::string MakeLikePattern(const std::string& text);
    // The rank column (1 name, 2 baseline, 3 sound designer, 4 description, 5 parents) and the
    // condition that keeps ranked packs only.
    static void BuildSearchRank(const std::string& pattern, const std::string& alias, std::string& rank,
                                std::string& condition);
    void SelectPack(const std::string& name);
    // The search suggestions' store bank and store preset.
    void SelectStoreBank(const std::string& name) override { SelectPack(name); }
    void OpenStorePreset(const std::string& presetName) override;
    void UpdateStorePresetResults();
    // The preset results' order: 0 preset name, 1 sound designer, 2 instrument, 3 type.
    void SetResultSort(int column, bool ascending);
    Sql BuildStorePresetQuery() const;

    PurchasablePacksController& GetPromotionsList() { return mPromotions; }
    PurchasablePacksController& GetBankList() { return mBanks; }
    PurchasablePacksController& GetLibraryList() { return mLibrary; }
    FilterSet& GetGenreFilter() { return mGenres; }
    FilterSet& GetSubGenreFilter() { return mSubGenres; }
    FilterSet& GetStoreResultFilter() { return mStoreResults; }

    // ---- Pack states and the current pack (SoundStoreControllerStates.cpp).
    int GetPackState(std::int32_t productId) const;
    void SetPackState(std::int32_t productId, int state);
    void UpdatePackState(std::int32_t productId);
    void UpdateCurrentPackState();
    void SetCurrentPackMode(int mode);
    int GetCurrentPackMode() const { return mMode; }
    const PresetPackInfo& GetCurrentPack() const { return mCurrent; }
    // The pack page shows the pack: it becomes the current pack, mode 1, then its next step.
    void OpenPackPage(const std::string& name);
    void AdvanceCurrentPack();
    void OnCurrentPackAction();
    void OnPackAction(const std::string& name);
    void RefreshPackViews(std::int32_t productId);
    void SetPackDownloading(std::int32_t productId, bool downloading);
    bool IsPackDownloading(std::int32_t productId) const;
    // What a pack grid's download controls show: downloading while the pack is in the download set
    // with its download under way, else installed, else downloadable.
    PackDownloadState GetPackDownloadState(std::int32_t productId, const std::string& name) const;
    bool IsInstallRequested(std::int32_t productId) const;
    bool IsInDownloadSet(std::int32_t productId) const { return mDownloadSet.count(productId) != 0; }
    int GetQueueCountdown() const { return mQueueCountdown; }
    bool IsInstallPending() const { return mInstallPending; }

    // ---- Downloads (SoundStoreControllerDownload.cpp).
    void DownloadPack(std::int32_t productId, const std::string& name, std::int32_t retries);
    // The pack's description file is in its downloaded "Presets" folder.
    bool IsPackDownloaded(const std::string& name) const;
    // The installed marker is there and the database holds presets of the pack; changes nothing.
    bool IsPackInstalled(const std::string& name) const;
    bool IsPackDownloadedOrInstalled(const std::string& name) const;
    bool IsDownloadedPackPreview(const std::string& name, bool preview) const;
    bool AddCurrentPreviewPack();
    bool AddCurrentFullPack();
    void CreateTemporaryDirectory(const std::filesystem::path& path);
    // A download that the preset manager reports as ended without a pack: the pack leaves the
    // queue and is available again.
    void OnDownloadFailed(std::int32_t productId);
    DeclarativeUI::IWidgetTimer& GetTimer(int id);

    // ---- Installation (SoundStoreControllerInstall.cpp).
    void InstallCurrentPack();
    void InstallPack(std::int32_t productId, const std::string& name);
    bool InstallDownloadedPack(const std::string& name);
    void AddPackPresetsToDB(std::int32_t productId, bool preview);
    void RemoveDownloadedPack(std::int32_t productId, const std::string& name);

private:
    struct InstallFlags {
        bool downloading = false;
        bool installRequested = false;
    };
    // The downloaded pack's folder, its description file, its installed marker; nothing for a
    // name that cannot be a folder name.
    std::optional<std::filesystem::path> PackFolder(const std::string& name) const;
    std::optional<std::filesystem::path> DescriptionFile(const std::string& name) const;
    std::optional<std::filesystem::path> InstalledMarker(const std::string& name) const;
    std::filesystem::path SamplesFolder();
    void ReadCatalogueRows(const std::string& instrument);
    void ReadInstalledCounts();
    void RemoveStaleMarkers();
    std::uint32_t CountAllPacks();
    // The searched and filtered lists and the page's signals.
    void RefreshPageLists(const Sql& listCondition, const Sql& searchCondition, const std::string& rank,
                          bool filtering);
    void ShowSearchOutcome(bool searching, bool filtering);
    Sql BuildFilterValuesQuery(const std::string& nameColumn, const Sql& searchCondition,
                               const std::string& rank) const;
    // The download controls of the pack's grids follow its download.
    void UpdatePackDownloadViews(std::int32_t productId);
    void EnterMode(int mode);
    int QueuedState() const;
    void RestartQueue();
    void OnQueueTick();
    void OnRetryTick();
    void GiveUpDownload(std::int32_t productId, const std::string& name);
    // The page tells the user, when the pack's install was asked for, that it could not be downloaded.
    void TellDownloadFailure(std::int32_t productId, const std::string& name);
    void SendStoreEvent(const std::string& action, const std::string& packName);
    void LogInstallOutcome(bool ok, const std::string& name);
    bool TryInstallDownloadedPack(std::int32_t productId, const std::string& name);
    void MergeDeprecatedInstrumentFolders(const std::filesystem::path& presets);
    void FinishInstallation(std::int32_t productId, const std::string& name);
    void BindPanelPreview();
    void UnbindPanelPreview();
    bool IsCurrent(std::int32_t productId) const { return productId != 0 && productId == mCurrent.productId; }
    std::vector<std::int32_t> InstrumentList() const { return {GetCurrentInstrument()}; }

    IPresetManager* mManager = nullptr;
    ISoundStorePage* mPage = nullptr;
    std::vector<std::pair<FilterSet*, IFilterView*>> mPageViews;  // the page's views in the filters
    std::vector<std::pair<PurchasablePacksController*, IFilterView*>> mPageListViews;  // and in the lists
    IFilterView* mPanelPreview = nullptr;  // the browser panel's view in the bank list
    IPackInfoView* mPackPage = nullptr;
    std::unordered_map<std::string, PresetPackShortInfo> mPacks;
    bool mUpdating = false;
    bool mOpened = false;
    bool mOpen = false;
    bool mShown = false;  // opened and not closed since
    std::string mReturnPresetPath;
    std::string mAccountEmail;
    std::string mSearchText;
    int mSortColumn = 0;
    bool mSortAscending = true;
    PurchasablePacksController mPromotions, mBanks, mLibrary;
    FilterSet mGenres, mSubGenres, mStoreResults;
    std::map<std::int32_t, int> mStates;
    std::set<std::int32_t> mDownloadSet;
    std::map<std::int32_t, InstallFlags> mInstallFlags;
    int mQueueCountdown = 0;
    std::int32_t mDownloadRetries = 0;
    std::int32_t mRetryProductId = 0;
    std::string mRetryName;
    bool mInstallPending = false;
    PresetPackInfo mCurrent;
    int mMode = kModeNone;
    std::string mDisplayedPack;
    std::filesystem::path mTemporaryDirectory;
    std::optional<std::filesystem::path> mSamplesFolder;
    std::unique_ptr<DeclarativeUI::IWidgetTimer> mClosingTimer, mRetryTimer, mQueueTimer;
};

// The preset manager's browser controller as the store's. Throws std::runtime_error without one
// (the manager's own error) and CException "Can't use <user> if there's no SoundStoreController !"
// when it is another kind.
SoundStoreController& GetSoundStoreControllerOrThrow(const IPresetManager& manager, const std::string& user);

// The deprecated instrument folders of downloaded packs: old folder name to its replacement.
// Process-wide; empty unless filled.
void SetDeprecatedInstrumentFolder(const std::string& oldName, const std::string& newName);
void ForgetDeprecatedInstrumentFolder(const std::string& oldName);

}  // namespace Velmara::JuceVelmaraLib
