#include "basictools/files/FolderListing.h"
#include "basictools/log/CLog.h"
#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"
#include "jucevelmaralib/src/SoundStore/SoundStoreController.h"
#include "jucevelmaralib/src/SoundStore/StoreFiles.h"
#include "jucevelmaralib/src/windows/Timing.h"

#include <map>
#include <shared_mutex>
#include <system_error>

namespace Velmara::JuceVelmaraLib {
namespace {

namespace fs = std::filesystem;

constexpr const char* kInstallCategory = "soundstore";
constexpr const char* kInstallError = "Error when installing downloaded preset pack.";

struct DeprecatedInstruments {
    std::shared_mutex mutex;
    std::map<std::string, std::string> folders;
};

// The product's preset files the database holds, so that a scan leaves them as they are.
PresetBrowserController::KnownPresetFiles KnownPresetFilesOf(Database& database, std::int32_t product)
{
    std::vector<std::string> rows;
    database.Query(Sql("SELECT file_path, time_last_save, key_id FROM Preset_Id WHERE instrument_key = ?",
                       {std::int64_t{product}}),
                   &rows, 3);
    PresetBrowserController::KnownPresetFiles known;
    for (std::size_t i = 0; i + 2 < rows.size(); i += 3)
        known[rows[i]] = {rows[i + 1], rows[i + 2]};
    return known;
}

DeprecatedInstruments& DeprecatedInstrumentTable()
{
    static DeprecatedInstruments table;
    return table;
}

bool IsFolder(const fs::path& path)
{
    std::error_code error;
    return fs::is_directory(fs::symlink_status(path, error));
}

}  // namespace

void SetDeprecatedInstrumentFolder(const std::string& oldName, const std::string& newName)
{
    auto& table = DeprecatedInstrumentTable();
    std::unique_lock lock(table.mutex);
    table.folders[oldName] = newName;
}

void ForgetDeprecatedInstrumentFolder(const std::string& oldName)
{
    auto& table = DeprecatedInstrumentTable();
    std::unique_lock lock(table.mutex);
    table.folders.erase(oldName);
}

void SoundStoreController::InstallCurrentPack()
{
    CTiming timing("[SoundStore] InstallCurrentPack", ELogLevel::notice, 0, "timing");
    if (!IsInstallRequested(mCurrent.productId)) {
        LOG_NOTICE("timing", "[SoundStore] Add pack ", mCurrent.name, " to install");
        mInstallFlags[mCurrent.productId].installRequested = true;
    }
    if (mMode == kModeDownloading || mRetryTimer->IsRunning()) {
        mInstallPending = true;
        return;
    }
    if (AddCurrentFullPack()) {
        if (mMode == kModeReady || mMode == kModeInstalling) {
            if (IsPackInstalled(mCurrent.name))
                RemoveDownloadedPack(mCurrent.productId, mCurrent.name);
            else
                InstallPack(mCurrent.productId, mCurrent.name);
        }
        return;
    }
    mInstallPending = true;
    std::error_code error;
    if (const auto marker = InstalledMarker(mCurrent.name); marker && fs::exists(*marker, error)) {
        fs::remove(*marker, error);
        if (error)
            LOG_ERROR("filesystem", "Error when deleting file :", error.message());
    }
    // Past the check, the files went away: fetch them again rather than step back into this call.
    if (mMode == kModeReady || mMode == kModeInstalling)
        DownloadPack(mCurrent.productId, mCurrent.name, 1);
    else
        AdvanceCurrentPack();
}

void SoundStoreController::InstallPack(std::int32_t productId, const std::string& name)
{
    if (!IsInstallRequested(productId)) {
        LOG_NOTICE("timing", "[SoundStore] Add pack ", name, " to install");
        mInstallFlags[productId].installRequested = true;
    }
    CTiming timing("[SoundStore] InstallPack", ELogLevel::notice, 0, "timing");
    if (IsPackInstalled(name))
        return;
    SetPackState(productId, kPackInstalling);
    if (IsPackDownloading(productId))
        return;
    if (!IsPackDownloadedOrInstalled(name)) {
        DownloadPack(productId, name, 1);
        return;
    }
    if (IsCurrent(productId))
        mMode = kModeInstalling;
    LogInstallOutcome(TryInstallDownloadedPack(productId, name), name);
}

bool SoundStoreController::TryInstallDownloadedPack(std::int32_t productId, const std::string& name)
{
    try {
        if (InstallDownloadedPack(name)) {
            FinishInstallation(productId, name);
            return true;
        }
        LOG_ERROR(kInstallCategory, kInstallError);
    } catch (const fs::filesystem_error& error) {
        LOG_ERROR(kInstallCategory, "Error when installing downloaded preset pack:", error.what());
    } catch (...) {
        LOG_ERROR(kInstallCategory, "Unknown error when installing downloaded preset pack");
    }
    SendStoreEvent("Error Installing", name);
    return false;
}

void SoundStoreController::FinishInstallation(std::int32_t productId, const std::string& name)
{
    if (IsCurrent(productId))
        mInstallPending = false;
    RemoveMissingPresetFiles(InstrumentList());
    AddPackPresetsToDB(productId, false);
    SetPackDownloading(productId, false);
    mDownloadSet.erase(productId);
    RemoveDownloadedPack(productId, name);
    UpdateSearch(false);
    SendStoreEvent("Install Pack", name);
}

void SoundStoreController::LogInstallOutcome(bool ok, const std::string& name)
{
    LOG_NOTICE("timing", "[SoundStore] Install pack ", name, ok ? " OK" : " NOK");
    if (ok)
        return;
    // The downloaded folders stay for a later request; the pack is no longer shown as installing.
    const std::int32_t id = GetPackProductId(name);
    mInstallFlags[id].installRequested = false;
    if (IsCurrent(id)) {
        mInstallPending = false;
        mMode = kModeReady;
    }
    UpdatePackState(id);
}

void SoundStoreController::MergeDeprecatedInstrumentFolders(const fs::path& presets)
{
    auto& table = DeprecatedInstrumentTable();
    std::shared_lock lock(table.mutex);
    // A listing taken first: the loop adds and removes folders of presets.
    for (const fs::directory_entry& entry : EntriesByName(presets)) {
        const auto found = table.folders.find(entry.path().filename().string());
        if (!IsFolder(entry.path()) || found == table.folders.end())
            continue;
        LOG_WARNING(kInstallCategory, "Deprecated instrument ", found->first, ", move presets into ",
                    found->second);
        if (StoreFiles::CopyFolderContents(entry.path(), presets / found->second, true))
            StoreFiles::RemoveFolder(entry.path());
    }
}

bool SoundStoreController::InstallDownloadedPack(const std::string& name)
{
    const auto folder = PackFolder(name);
    if (!folder)
        return false;
    try {
        const fs::path presets = *folder / kPresetsFolder, shared = *folder / kSharedFolder,
                       samples = *folder / kSamplesFolder;
        if (!IsFolder(presets)) {
            LOG_ERROR(kInstallCategory, "Error when installing preset pack: folder \"",
                      StoreFiles::QuotedPath(presets), "\" not found.");
            return false;
        }
        MergeDeprecatedInstrumentFolders(presets);
        const bool hasShared = IsFolder(shared), hasSamples = IsFolder(samples);
        const fs::path library = GetPresetsFolder();
        bool ok = StoreFiles::CopyFolderContents(presets, library, true);
        if (hasShared)
            ok = StoreFiles::CopyFolderContents(shared, library / ".." / kSharedFolder, true) && ok;
        if (hasSamples)
            ok = StoreFiles::CopyFolderContents(samples, SamplesFolder(), false) && ok;
        if (!ok)
            return false;
        StoreFiles::RemoveFolder(presets);
        if (hasShared)
            StoreFiles::RemoveFolder(shared);
        if (hasSamples)
            StoreFiles::RemoveFolder(samples);
        return true;
    } catch (const fs::filesystem_error& error) {
        LOG_ERROR(kInstallCategory, "Error when installing downloaded preset pack:", error.what());
        return false;
    }
}

void SoundStoreController::AddPackPresetsToDB(std::int32_t productId, bool preview)
{
    CTiming timing("[SoundStore] AddPackPresetsToDB " + std::to_string(productId), ELogLevel::notice, 0,
                   "timing");
    std::string bank;
    GetModel().GetDatabase().Execute(
        Sql("SELECT name FROM Purchasable_Packs WHERE product_id = ? AND instrument_id = ?",
            {std::int64_t{productId}, std::int64_t{GetCurrentInstrument()}}),
        Database::CollectText, &bank);
    try {
        const auto folder = PackFolder(GetPackName(productId));
        fs::path presets = folder ? fs::weakly_canonical(*folder / kPresetsFolder) : fs::path();
        if (presets.empty() || !IsFolder(presets))
            presets = GetPresetsFolder();
        CTiming scan("[SoundStore] Processing Files " + std::to_string(productId), ELogLevel::notice, 0,
                     "timing");
        // The download's folder is gone once its presets were moved: the library is scanned then,
        // whose presets the database holds already.
        KnownPresetFiles known = KnownPresetFilesOf(GetModel().GetDatabase(), GetCurrentInstrument());
        for (const fs::directory_entry& entry : EntriesByName(presets))
            if (IsFolder(entry.path()))
                ProcessPresetsFiles(entry.path(), known, bank, preview);
    } catch (const fs::filesystem_error& error) {
        LOG_ERROR(kInstallCategory, "Error when adding presets from downloaded pack:", error.what());
    }
    RefreshPresetLists(true);
    UpdateSearch(false);
    if (!preview)
        UpdateBrowser(true, true);
}

void SoundStoreController::RemoveDownloadedPack(std::int32_t productId, const std::string& name)
{
    const auto folder = PackFolder(name);
    if (folder && IsPackDownloaded(name)) {
        StoreFiles::RemoveFolder(*folder / kPresetsFolder);
        StoreFiles::RemoveFolder(*folder / kSamplesFolder);
        StoreFiles::RemoveFolder(*folder / kSharedFolder / name);
        RemoveMissingPresetFiles(InstrumentList());
    }
    mInstallFlags[productId].installRequested = false;
    if (IsCurrent(productId))
        SetCurrentPackMode(kModeRemoved);
    mInstallPending = false;
}

}  // namespace Velmara::JuceVelmaraLib
