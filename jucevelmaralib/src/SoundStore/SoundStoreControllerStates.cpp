#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"
#include "jucevelmaralib/src/SoundStore/SoundStoreController.h"
#include "jucevelmaralib/src/SoundStore/StoreViews.h"

namespace Velmara::JuceVelmaraLib {

int SoundStoreController::GetPackState(std::int32_t productId) const
{
    const auto found = mStates.find(productId);
    return found != mStates.end() ? found->second : 0;
}

void SoundStoreController::SetPackState(std::int32_t productId, int state)
{
    const int old = GetPackState(productId);
    mStates[productId] = state;
    if (IsCurrent(productId) && old != state) {
        mCurrent.state = state;
        if (mPackPage != nullptr) {
            mPackPage->SetPackState(state);
            mPackPage->UpdateCountLabel(mMode);
        }
    }
    const std::string name = GetPackName(productId);
    mPromotions.SetPackState(name, state);
    mBanks.SetPackState(name, state);
}

int SoundStoreController::QueuedState() const
{
    return mQueueCountdown != 0 ? kPackDownloading : kPackStalled;
}

void SoundStoreController::UpdatePackState(std::int32_t productId)
{
    if (IsCurrent(productId)) {
        UpdateCurrentPackState();
        return;
    }
    int state = kPackAvailable;
    const std::string name = GetPackName(productId);
    if (IsInDownloadSet(productId))
        state = QueuedState();
    else if (IsPackInstalled(name))
        state = kPackInstalled;
    else if (IsInstallRequested(productId))
        state = kPackInstalling;
    SetPackState(productId, state);
}

void SoundStoreController::UpdateCurrentPackState()
{
    if (mCurrent.productId == 0 || (mMode == kModeNone && !IsInDownloadSet(mCurrent.productId)))
        return;
    int state = kPackAvailable;
    if (IsInDownloadSet(mCurrent.productId))
        state = QueuedState();
    else if (mMode == kModeInstalling)
        state = kPackInstalling;
    else if (mMode == kModeRemoved)
        state = IsPackDownloaded(mDisplayedPack) || IsPackInstalled(mDisplayedPack) ? kPackInstalled
                                                                                    : kPackAvailable;
    else if (IsPackInstalled(mCurrent.name))
        state = kPackInstalled;
    else if (IsInstallRequested(mCurrent.productId))
        state = kPackInstalling;
    SetPackState(mCurrent.productId, state);
}

void SoundStoreController::SetCurrentPackMode(int mode)
{
    const int old = mMode;
    if (mode == old)
        return;
    mMode = mode;
    if (mode == kModeNone) {
        mCurrent = {};
        mDisplayedPack.clear();
    }
    if (mPage != nullptr) {
        const bool wasAvailable = old == kModeFull || old == kModePreview;
        const bool nowAvailable = mode == kModeFull || mode == kModePreview;
        if (wasAvailable || (old == kModeDownloading && !nowAvailable)) {
            mPage->Emit("PackDownloading", false);
        } else if (mode == kModeDownloading) {
            if (mPackPage != nullptr)
                mPackPage->StopStatusBar();
            mPage->Emit("PackDownloading", true);
        }
    }
    if (mPackPage != nullptr)
        mPackPage->UpdateCountLabel(mode);
    UpdateCurrentPackState();
}

void SoundStoreController::EnterMode(int mode)
{
    const int old = mMode;
    mMode = mode;
    if (mPage != nullptr && (old == kModeDownloading || old == kModeFull || old == kModePreview))
        mPage->Emit("PackDownloading", false);
    if (mPackPage != nullptr)
        mPackPage->UpdateCountLabel(mode);
    UpdateCurrentPackState();
}

void SoundStoreController::OpenPackPage(const std::string& name)
{
    const PresetPackShortInfo pack = GetPresetPackShortInfo(name);
    if (pack.productId == 0)
        return;
    mMode = kModeNone;
    static_cast<PresetPackShortInfo&>(mCurrent) = pack;
    mDisplayedPack = name;
    SetCurrentPackMode(kModeCheck);
    AdvanceCurrentPack();
}

void SoundStoreController::AdvanceCurrentPack()
{
    switch (mMode) {
        case kModeCheck: {
            int target = kModeFull;
            if (AddCurrentPreviewPack())
                target = kModePreview;
            else if (!AddCurrentFullPack()) {
                DownloadPack(mCurrent.productId, mCurrent.name, 1);
                return;
            }
            if (target != mMode)
                EnterMode(target);
            AdvanceCurrentPack();
            return;
        }
        case kModeFull:
            EnterMode(kModeReady);
            AdvanceCurrentPack();
            return;
        case kModeReady:
            if (AddCurrentPreviewPack())
                DownloadPack(mCurrent.productId, mCurrent.name, 1);
            else if (IsPackInstalled(mCurrent.name))
                RemoveDownloadedPack(mCurrent.productId, mCurrent.name);
            else if (IsInstallRequested(mCurrent.productId) || mInstallPending) {
                if (mMode != kModeInstalling)
                    EnterMode(kModeInstalling);
                InstallCurrentPack();
            }
            return;
        case kModeInstalling:
            if (IsPackInstalled(mCurrent.name))
                RemoveDownloadedPack(mCurrent.productId, mCurrent.name);
            else if (mInstallPending)
                InstallCurrentPack();
            return;
        case kModePreview:
            DownloadPack(mCurrent.productId, mCurrent.name, 1);
            return;
        default:
            return;
    }
}

void SoundStoreController::RestartQueue()
{
    mQueueCountdown = kQueueCountdown;
    mQueueTimer->Start(kQueueIntervalMs);
    for (const std::int32_t id : std::set<std::int32_t>(mDownloadSet))
        UpdatePackState(id);
}

void SoundStoreController::OnQueueTick()
{
    if (mQueueCountdown > 0)
        --mQueueCountdown;
    if (mQueueCountdown == 0)
        mQueueTimer->Stop();
    for (const std::int32_t id : std::set<std::int32_t>(mDownloadSet))
        UpdatePackState(id);
}

void SoundStoreController::OnCurrentPackAction()
{
    const int state = GetPackState(mCurrent.productId);
    if (state == kPackAvailable) {
        SetPackState(mCurrent.productId, kPackInstalling);
        InstallCurrentPack();
    } else if (state == kPackStalled) {
        RestartQueue();
    }
}

void SoundStoreController::OnPackAction(const std::string& name)
{
    const std::int32_t id = GetPackProductId(name);
    if (id < 1)
        return;
    if (!IsInDownloadSet(id) && !IsPackInstalled(name))
        InstallPack(id, name);
    else if (IsInDownloadSet(id) && mQueueCountdown == 0)
        RestartQueue();
}

void SoundStoreController::RefreshPackViews(std::int32_t productId)
{
    const std::string name = GetPackName(productId);
    for (PurchasablePacksController* list : {&mLibrary, &mBanks, &mPromotions})
        list->RefreshPack(name);
    if (IsCurrent(productId) && mPackPage != nullptr)
        mPackPage->StopStatusBar();
}

void SoundStoreController::SetPackDownloading(std::int32_t productId, bool downloading)
{
    mInstallFlags[productId].downloading = downloading;
    RefreshPackViews(productId);
    UpdatePackDownloadViews(productId);
}

void SoundStoreController::UpdatePackDownloadViews(std::int32_t productId)
{
    const std::string name = GetPackName(productId);
    for (PurchasablePacksController* list : {&mLibrary, &mPromotions, &mBanks})
        list->UpdatePackDownload(name);
}

bool SoundStoreController::IsPackDownloading(std::int32_t productId) const
{
    const auto found = mInstallFlags.find(productId);
    return found != mInstallFlags.end() && found->second.downloading;
}

PackDownloadState SoundStoreController::GetPackDownloadState(std::int32_t productId,
                                                             const std::string& name) const
{
    if (IsInDownloadSet(productId) && IsPackDownloading(productId))
        return PackDownloadState::downloading;
    return IsPackInstalled(name) ? PackDownloadState::installed : PackDownloadState::downloadable;
}

bool SoundStoreController::IsInstallRequested(std::int32_t productId) const
{
    const auto found = mInstallFlags.find(productId);
    return found != mInstallFlags.end() && found->second.installRequested;
}

}  // namespace Velmara::JuceVelmaraLib
