/*
 * Keeps the store's pack catalogue in memory and connects it to the page, the browser panel and
 * the preset manager. LoadPacks rebuilds mPacks, keyed by pack name, from the database, and the
 * lookups read that cache, answering with an empty value or -1 while mUpdating is set.
 * SetSoundStore, AttachBrowser and DetachBrowser attach views the controller does not own and
 * record them so that they can be detached later. SetStoreOpen runs the opening steps and leaves
 * closing to a timer. The pack counts come straight from the database, not from the cache.
 */
#include "jucevelmaralib/src/SoundStore/SoundStoreController.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "basictools/platform/KnownFolders.h"
#include "jucevelmaralib/src/Preset/AudioSample.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserHost.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"
#include "jucevelmaralib/src/SoundStore/StoreFiles.h"
#include "jucevelmaralib/src/SoundStore/StoreViews.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <system_error>
#include <utility>

namespace Velmara::JuceVelmaraLib {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCatalogueCategory = "database";
constexpr const char* kStoreCategory = "soundstore";

fs::path UserDataFolder()
{
    // An unknown user data folder gives an empty path, which then becomes the default temporary
    // directory.
    const auto folder = Platform::FindFolder(Platform::Folder::UserData);
    return folder ? fs::path(*folder) : fs::path();
}

std::uint32_t ReadCount(Database& database, const Sql& sql)
{
    // Stays 0 when the query hands over no value.
    std::uint32_t count = 0;
    database.Execute(sql, Database::CollectUnsigned, &count);
    return count;
}

// The indexes follow the column order of the SELECT in ReadCatalogueRows, so both must change
// together. The caller guarantees six cells. Text that is not a number becomes 0 through atoi.
PresetPackShortInfo PackFromRow(const std::vector<std::string>& row)
{
    PresetPackShortInfo pack;
    pack.name = row[0];
    pack.presetCount = static_cast<std::int32_t>(std::atoi(row[1].c_str()));
    pack.iconsFolder = row[2];
    pack.productId = static_cast<std::int32_t>(std::atoi(row[3].c_str()));
    pack.baseline = row[4];
    pack.isNew = row[5] == "1";
    return pack;
}

}  // namespace

SoundStoreController& GetSoundStoreControllerOrThrow(const IPresetManager& manager, const std::string& user)
{
    // The pointer form of dynamic_cast yields null for another kind of controller, which lets the
    // error below name the user; the manager's own call throws when it has no controller at all.
    auto* store = dynamic_cast<SoundStoreController*>(&manager.GetPresetBrowserControllerOrThrow());
    if (store == nullptr)
        VELMARA_THROW("Can't use " + user + " if there's no SoundStoreController !");
    return *store;
}

// The base class is built first and takes over the database, so the lists and filters must reach
// it through GetModel() and not through the moved-from parameter. The timer callbacks capture this
// and use the members only when they fire.
SoundStoreController::SoundStoreController(Database database, fs::path presetsRoot, IPresetManager* manager)
    : PresetBrowserController(std::move(database), std::move(presetsRoot)),
      mManager(manager),
      mPromotions(GetModel().GetDatabase(), {"Purchasable_Packs", "is_new", "1"}),
      mBanks(GetModel().GetDatabase(), {}),
      mLibrary(GetModel().GetDatabase(), {"Purchasable_Packs", "owned", "1"}),
      mGenres(FilterSet::Options{}, &GetModel().GetDatabase()),
      mSubGenres(FilterSet::Options{}, &GetModel().GetDatabase()),
      mStoreResults(FilterSet::Options{}, &GetModel().GetDatabase()),
      mTemporaryDirectory(UserDataFolder()),
      mClosingTimer(DeclarativeUI::MakeWidgetTimer([this] {
          // Stopping itself makes the timer fire once per closing; from here on IsStoreInUse
          // answers false.
          mClosingTimer->Stop();
          mShown = false;
      })),
      mRetryTimer(DeclarativeUI::MakeWidgetTimer([this] { OnRetryTick(); })),
      mQueueTimer(DeclarativeUI::MakeWidgetTimer([this] { OnQueueTick(); }))
{}

// Defined here because the header only declares IWidgetTimer, and destroying the unique_ptr timers
// needs the complete type.
SoundStoreController::~SoundStoreController() = default;

DeclarativeUI::IWidgetTimer& SoundStoreController::GetTimer(int id)
{
    if (id == kClosingTimer)
        return *mClosingTimer;
    // Any id other than the closing and retry ones gets the queue timer.
    return id == kRetryTimer ? *mRetryTimer : *mQueueTimer;
}

void SoundStoreController::LoadPacks()
{
    // While this is set the lookups refuse to answer, so a call made during the rebuild does not
    // mistake a half-filled cache for a missing pack.
    mUpdating = true;
    mPacks.clear();
    const std::string instrument = std::to_string(GetCurrentInstrument());
    mPacks.reserve(ReadCount(GetModel().GetDatabase(),
                             "SELECT COUNT(*) FROM `Purchasable_Packs` WHERE instrument_id = " + instrument));
    ReadCatalogueRows(instrument);
    ReadInstalledCounts();
    mUpdating = false;
    // Must come after ReadInstalledCounts: it takes a count of 0 as proof that a pack has no
    // presets, which holds only once the counts are in.
    RemoveStaleMarkers();
}

void SoundStoreController::ReadCatalogueRows(const std::string& instrument)
{
    std::vector<std::vector<std::string>> rows;
    GetModel().GetDatabase().Execute(
        "SELECT name, preset_count, icons_folder, product_id, baseline, is_new FROM "
        "`Purchasable_Packs` WHERE instrument_id = " +
            instrument,
        Database::CollectTable, &rows);
    // Rows with fewer than six cells are skipped, since PackFromRow reads up to index 5. With two
    // rows of the same name emplace keeps the first.
    for (const auto& row : rows)
        if (row.size() >= 6)
            mPacks.emplace(row[0], PackFromRow(row));
}

// The inner join gives no row for a pack without presets, so such a pack keeps the count it was
// created with. The query covers factory packs of every instrument; names outside the current
// instrument's cache are passed over.
void SoundStoreController::ReadInstalledCounts()
{
    std::vector<std::vector<std::string>> rows;
    GetModel().GetDatabase().Execute(
        "SELECT COUNT(preset.key_id), pack.name FROM Preset_Id preset INNER JOIN Packs pack ON pack.key_id = "
        "preset.pack WHERE pack.factory = 1 AND EXISTS (SELECT 1 FROM Purchasable_Packs pp WHERE pp.name = "
        "pack.name) GROUP BY preset.pack",
        Database::CollectTable, &rows);
    for (const auto& row : rows) {
        // A short row is treated like an unknown name, so the one test below covers both.
        const auto found = row.size() >= 2 ? mPacks.find(row[1]) : mPacks.end();
        if (found != mPacks.end())
            found->second.installedPresetCount = static_cast<std::int32_t>(std::atoi(row[0].c_str()));
    }
}

void SoundStoreController::RemoveStaleMarkers()
{
    for (const auto& [name, pack] : mPacks) {
        // Empty for a name that cannot be a folder name; such a pack is skipped.
        const auto marker = InstalledMarker(name);
        std::error_code error;
        // A pack with 0 presets and a marker loses the marker; one with 3 presets keeps it. The
        // error_code overloads report file system failures without throwing, so one marker that
        // cannot be deleted does not stop the loop.
        if (pack.installedPresetCount == 0 && marker && fs::exists(*marker, error)) {
            LOG_NOTICE(kStoreCategory, "Pack ", name, " has no preset in the library, its marker is removed");
            fs::remove_all(*marker, error);
            if (error)
                LOG_ERROR("filesystem", "Error when deleting file :", error.message());
        }
    }
}

// The cache is keyed by name, so a search by product id walks through it. Callers get an empty
// name both during an update and for an unknown id; only the log tells the two apart.
std::string SoundStoreController::GetPackName(std::int32_t productId) const
{
    if (mUpdating) {
        LOG_WARNING(kCatalogueCategory, "GetPackName called during update for productid ", productId);
        return {};
    }
    for (const auto& [name, pack] : mPacks)
        if (pack.productId == productId)
            return name;
    LOG_ERROR(kStoreCategory, "[GetPackName] Cannot find pack ", productId);
    return {};
}

std::int32_t SoundStoreController::GetPackProductId(const std::string& name) const
{
    if (mUpdating) {
        LOG_WARNING(kCatalogueCategory, "GetPackProductId during update for pack ", name);
        // The same -1 as for an unknown pack, so callers cannot take it as proof that the pack
        // does not exist.
        return -1;
    }
    const auto found = mPacks.find(name);
    if (found != mPacks.end())
        return found->second.productId;
    LOG_ERROR(kStoreCategory, "[GetPackProductId] Cannot find pack ", name);
    return -1;
}

PresetPackShortInfo SoundStoreController::GetPresetPackShortInfo(const std::string& name) const
{
    if (mUpdating) {
        LOG_WARNING(kCatalogueCategory, "GetPresetPackShortInfo during update for pack ", name);
        return {};
    }
    const auto found = mPacks.find(name);
    if (found != mPacks.end())
        return found->second;
    LOG_WARNING(kCatalogueCategory, "No short info found for the preset pack ", name);
    return {};
}

std::string SoundStoreController::GetPresetComment(const std::string& presetPath)
{
    std::string comment;
    // The path is bound as a parameter, so quotes in a file name cannot break the statement.
    // Without a matching row the comment stays empty.
    GetModel().GetDatabase().Execute(Sql("SELECT comment FROM `Preset_Id` WHERE file_path = ?",
                                         {PresetBrowserModel::NormalizePath(presetPath, true)}),
                                     Database::CollectText, &comment);
    return comment;
}

void SoundStoreController::ClearNewPacks()
{
    // Without a WHERE clause this reaches the packs of all instruments, matching CountNewPacks,
    // which does not filter by instrument either.
    GetModel().GetDatabase().Execute("UPDATE `Purchasable_Packs` SET is_new=0");
    if (mPage != nullptr)
        mPage->UpdateNewPacksCounters();
}

std::uint32_t SoundStoreController::CountNewPacks()
{
    // DISTINCT counts a product once even if several rows carry it: new rows with the ids 7, 7 and
    // 9 give 2.
    return ReadCount(GetModel().GetDatabase(),
                     "SELECT COUNT(DISTINCT pp.product_id) FROM Purchasable_Packs pp WHERE pp.is_new=1");
}

std::string SoundStoreController::FormatNewPacksCount(std::uint32_t count)
{
    return count >= 100 ? "99+" : std::to_string(count);
}

std::uint32_t SoundStoreController::CountAllPacks()
{
    return ReadCount(GetModel().GetDatabase(),
                     "SELECT COUNT(DISTINCT pp.product_id) FROM Purchasable_Packs pp");
}

// Everything bound for the previous page is released before mPage changes, so calling this again,
// even with the same page, does not attach a view twice. Views the page does not have are skipped
// and not recorded.
void SoundStoreController::SetSoundStore(ISoundStorePage* page)
{
    // The views of the page that goes may go with it: no list keeps them.
    for (const auto& [list, view] : mPageListViews)
        list->DetachView(view);
    for (const auto& [set, view] : mPageViews)
        set->RemoveView(view);
    mPageListViews.clear();
    mPageViews.clear();
    UnbindPanelPreview();
    mPage = page;
    if (page == nullptr)
        return;
    const std::pair<const char*, PurchasablePacksController*> lists[] = {
        {kPageViewNames[0], &mPromotions}, {kPageViewNames[1], &mBanks}, {kPageViewNames[2], &mLibrary}};
    for (const auto& [name, list] : lists)
        if (IFilterView* view = page->FindFilterView(name)) {
            list->AttachView(view);
            mPageListViews.emplace_back(list, view);
        }
    const std::pair<const char*, FilterSet*> filters[] = {{kPageViewNames[3], &mGenres},
                                                          {kPageViewNames[4], &mSubGenres}};
    for (const auto& [name, set] : filters)
        if (IFilterView* view = page->FindFilterView(name)) {
            set->AddView(view);
            mPageViews.emplace_back(set, view);
        }
    // Needs mPage already set, as it does nothing without a page.
    BindPanelPreview();
}

// The preview is detached before the base class switches panels, because it belongs to the old
// panel, and is looked up again in the new one.
void SoundStoreController::AttachBrowser(IPresetBrowserPanel* panel)
{
    UnbindPanelPreview();
    PresetBrowserController::AttachBrowser(panel);
    BindPanelPreview();
}

// The panel's views go with it: the bank list lets its preview go first.
void SoundStoreController::DetachBrowser()
{
    UnbindPanelPreview();
    PresetBrowserController::DetachBrowser();
}

void SoundStoreController::BindPanelPreview()
{
    IPresetBrowserPanel* panel = GetAttachedBrowser();
    if (mPage == nullptr || panel == nullptr)
        return;
    mPanelPreview = panel->FindFilterView("Home Store Preview Banks List");
    mBanks.AttachView(mPanelPreview);
}

void SoundStoreController::UnbindPanelPreview()
{
    // exchange clears the member before DetachView runs, so a repeated call finds null and does
    // nothing.
    if (mPanelPreview != nullptr)
        mBanks.DetachView(std::exchange(mPanelPreview, nullptr));
}

void SoundStoreController::SetStoreOpen(bool open)
{
    // Closing only starts the timer; mShown stays true until it fires.
    if (!open) {
        mClosingTimer->Start(20);
        return;
    }
    // Cancels a pending close, which would otherwise clear mShown shortly after it is set here.
    mClosingTimer->Stop();
    mOpen = true;
    mShown = true;
    // First opening only. Creating the folder here rather than in the constructor lets
    // SetTemporaryDirectory take effect beforehand.
    if (!mOpened) {
        mOpened = true;
        CreateTemporaryDirectory(mTemporaryDirectory);
        if (mManager != nullptr)
            mManager->OnStoreFirstOpened();
    }
    UpdateSearch(true);
    // The second branch is reached with a manager only when the current preset's mode is 0.
    if (mManager != nullptr && mManager->GetCurrentPreset().id.mode != 0)
        mManager->SavePartAsSinglePreset(mReturnPresetPath, 0);
    else if (mManager != nullptr)
        mReturnPresetPath = mManager->GetCurrentPresetPath();
    const std::uint32_t packs = CountAllPacks();
    if (mManager != nullptr)
        mManager->SetPreferenceNumber("Pref_SoundStore_PacksViewedCount", packs);
    // True only while the catalogue table holds no packs for any instrument.
    if (mPage != nullptr)
        mPage->Emit("StoreInitializing", packs == 0);
    SendStoreEvent("Open", {});
}

void SoundStoreController::SendStoreEvent(const std::string& action, const std::string& packName)
{
    if (mManager == nullptr)
        return;
    // An event without a pack, such as "Open", carries JSON null rather than an empty string.
    const nlohmann::json value = packName.empty() ? nlohmann::json() : nlohmann::json(packName);
    mManager->SendStoreEvent("Store", action, value, false);
}

std::optional<fs::path> SoundStoreController::PackFolder(const std::string& name) const
{
    return StoreFiles::PackPathUnder(mTemporaryDirectory, name);
}

std::optional<fs::path> SoundStoreController::DescriptionFile(const std::string& name) const
{
    const auto folder = PackFolder(name);
    // For a pack named Ambient this is Presets/Ambient.json inside the pack's folder; a refused
    // name gives nothing here too.
    return folder ? std::optional(*folder / kPresetsFolder / (name + ".json")) : std::nullopt;
}

std::optional<fs::path> SoundStoreController::InstalledMarker(const std::string& name) const
{
    // Lies under the library's presets folder, not under the temporary directory that holds the
    // downloads.
    return StoreFiles::PackPathUnder(GetPresetsFolder(), name, ".json");
}

fs::path SoundStoreController::SamplesFolder()
{
    // Asked for once and then kept; a folder given through SetSamplesFolder fills the optional
    // first and so takes precedence.
    if (!mSamplesFolder)
        mSamplesFolder = ISamplesManager::GetSamplesFolder("");
    return *mSamplesFolder;
}

}  // namespace Velmara::JuceVelmaraLib
