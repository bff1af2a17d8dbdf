#include "basictools/log/CLog.h"
#include "jucevelmaralib/src/PresetDatabase/JsonFile.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"
#include "jucevelmaralib/src/SoundStore/SoundStoreController.h"
#include "jucevelmaralib/src/SoundStore/StoreFiles.h"
#include "jucevelmaralib/src/SoundStore/StoreViews.h"

#include <system_error>

namespace Velmara::JuceVelmaraLib {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDownloadCategory = "soundstore";

bool FileExists(const std::optional<fs::path>& path)
{
    std::error_code error;
    return path && fs::exists(*path, error);
}

}  // namespace

void SoundStoreController::DownloadPack(std::int32_t productId, const std::string& name, std::int32_t retries)
{
    const bool badName = name.empty() || !StoreFiles::IsSafePackName(name);
    if (productId < 1 || badName || mManager == nullptr) {
        LOG_ERROR(kDownloadCategory, "Can't download pack \"", name, "\" product id ", productId, " :",
                  productId < 1 ? " - bad product id" : "", badName ? " - bad name" : "",
                  mManager == nullptr ? " - no preset manager" : "");
        if (IsCurrent(productId))
            mInstallPending = false;
        TellDownloadFailure(productId, name);
        return;
    }
    const std::string content = IsDownloadedPackPreview(name, true) ? "samples" : "";
    LOG_NOTICE("timing", "[SoundStore] Download pack ", name, " starting...");
    mDownloadRetries = retries;
    CreateTemporaryDirectory(mTemporaryDirectory);
    SetPackDownloading(productId, true);
    if (mManager->DownloadStorePack(productId, PackFolder(name)->string(), content)) {
        mDownloadSet.insert(productId);
        UpdatePackDownloadViews(productId);  // the grids show the download under way
        if (IsInstallRequested(productId))
            SetPackState(productId, kPackInstalling);
        if (IsCurrent(productId))
            SetCurrentPackMode(kModeDownloading);
        return;
    }
    if (mDownloadRetries-- < 1) {
        GiveUpDownload(productId, name);
        return;
    }
    mRetryProductId = productId;
    mRetryName = name;
    mRetryTimer->Start(kRetryIntervalMs);
}

void SoundStoreController::OnRetryTick()
{
    mRetryTimer->Stop();
    DownloadPack(mRetryProductId, mRetryName, mDownloadRetries);
}

void SoundStoreController::GiveUpDownload(std::int32_t productId, const std::string& name)
{
    LOG_ERROR(kDownloadCategory, "[SoundStore] Download of pack ", name, " did not start, given up");
    TellDownloadFailure(productId, name);
    mInstallFlags.erase(productId);
    SetPackDownloading(productId, false);
    mDownloadSet.erase(productId);
    if (IsCurrent(productId))
        mInstallPending = false;
    SetPackState(productId, kPackAvailable);
    SendStoreEvent("Error Installing", name);
}

// Only a download the user asked for ("Get", "Install"): showing a pack's page fetches it quietly.
void SoundStoreController::TellDownloadFailure(std::int32_t productId, const std::string& name)
{
    if (mPage != nullptr && IsInstallRequested(productId))
        mPage->ShowDownloadFailure(name);
}

void SoundStoreController::OnDownloadFailed(std::int32_t productId)
{
    GiveUpDownload(productId, GetPackName(productId));
}

bool SoundStoreController::IsPackDownloaded(const std::string& name) const
{
    return FileExists(DescriptionFile(name));
}

bool SoundStoreController::IsPackInstalled(const std::string& name) const
{
    if (!FileExists(InstalledMarker(name)))
        return false;
    const auto found = mPacks.find(name);
    return !mUpdating && found != mPacks.end() && found->second.installedPresetCount != 0;
}

bool SoundStoreController::IsPackDownloadedOrInstalled(const std::string& name) const
{
    return IsPackDownloaded(name) || IsPackInstalled(name);
}

bool SoundStoreController::IsDownloadedPackPreview(const std::string& name, bool preview) const
{
    const auto file = DescriptionFile(name);
    if (!FileExists(file))
        return false;
    nlohmann::json document;
    JsonData::PresetPack pack;
    JsonFile<JsonData::PresetPack>::ParseJsonFile(file->string(), document, pack);
    return pack.preview == preview;
}

bool SoundStoreController::AddCurrentPreviewPack()
{
    if (IsPackInstalled(mCurrent.name))
        return false;
    const bool preview = IsDownloadedPackPreview(mCurrent.name, true);
    if (preview)
        AddPackPresetsToDB(mCurrent.productId, true);
    return preview;
}

bool SoundStoreController::AddCurrentFullPack()
{
    const bool full = IsDownloadedPackPreview(mCurrent.name, false);
    if (!full && !IsPackInstalled(mCurrent.name))
        return false;
    AddPackPresetsToDB(mCurrent.productId, full);
    return true;
}

void SoundStoreController::CreateTemporaryDirectory(const fs::path& path)
{
    std::error_code error;
    if (path.empty() || fs::exists(path, error))
        return;
    fs::create_directories(path, error);
    if (error)
        LOG_ERROR("init", "SoundStoreController: failed to create temporary directory: ", error.message());
}

}  // namespace Velmara::JuceVelmaraLib
