/*
 * Takes one product from download through silent install to a recorded outcome, turning the
 * manager's states into view updates. Two paths feed it: OnEvent re-reads the status and passes it
 * to HandleState, while the periodic Tick steps the manager and then checks the status itself.
 * Both share mFinished and mInstallerLaunched, and the latter decides whether an error ends the
 * update or offers the install buttons. Start comes first, as it adds the product and registers
 * the listener that Stop removes.
 */
#include "updater/src/UpdaterFlow.h"

#include "basictools/log/CLog.h"

#include <iostream>
#include <stdexcept>
#include <thread>

namespace Velmara::Updater {

using UpdateManager::ProductState;

// An empty pause is replaced by the sleeping default, so DownloadStopped can call mPause without a
// check.
UpdaterFlow::UpdaterFlow(IUpdaterManager& manager, IUpdaterView& view, const std::string& productKey,
                         Pause pause)
    : mManager(manager),
      mView(view),
      mKey{productKey, "soft", "0"},
      mPause(pause ? std::move(pause) : DefaultPause())
{}

UpdaterFlow::~UpdaterFlow()
{
    // The manager was given a raw pointer to this object, so it must be withdrawn before the
    // object goes.
    Stop();
}

UpdaterFlow::Pause UpdaterFlow::DefaultPause()
{
    return [](std::chrono::milliseconds duration) { std::this_thread::sleep_for(duration); };
}

bool UpdaterFlow::Start()
{
    mRetries = 0;
    UpdateManager::LocalProductInfo installed;
    installed.key = mKey;
    installed.name = mKey.sku;
    installed.localVersion = "0.0";
    mManager.AddProduct(installed);
    // Registered before the launch below, so that changes reported from inside LaunchDownload
    // already reach OnEvent.
    mManager.AddListener(this);
    // Stays set on the false returns below, so Stop still unregisters after a failed start.
    mListening = true;
    try {
        const ProductState state = mManager.Status(mKey).state;
        if (state == ProductState::Unknown || state == ProductState::Error) {
            LOG_ERROR("update_manager", "Nothing to update for ", mKey.sku, ": ",
                      UpdateManager::ProductStateName(state));
            return false;
        }
        if (!mManager.LaunchDownload(mKey, true))
            return false;
    } catch (const std::out_of_range&) {
        LOG_ERROR("update_manager", "Unknown product ", mKey.sku);
        return false;
    }
    mView.SetMessage(Downloading);
    return true;
}

void UpdaterFlow::Stop()
{
    // The flag makes a second call harmless, such as an explicit Stop followed by the destructor.
    if (mListening)
        mManager.RemoveListener(this);
    mListening = false;
}

// The event's content is ignored: a change of whichever product leads to a fresh read of this
// flow's own key.
void UpdaterFlow::OnEvent(const UpdateManager::ProductChangedEvent&)
{
    RefreshStatus();
}

void UpdaterFlow::RefreshStatus()
{
    // What the manager reports once the update has ended (the state that removing the download
    // leaves behind) is no longer this update's.
    if (mFinished)
        return;
    ProductStatus status;
    try {
        status = mManager.Status(mKey);
    } catch (const std::out_of_range&) {
        ProductLost();
        return;
    }
    LOG_INFO("download", "ProductChangedEvent caught into UpdaterWindow for product:", mKey.sku,
             " status:", UpdateManager::ProductStateName(status.state));
    HandleState(status);
}

void UpdaterFlow::HandleState(const ProductStatus& status)
{
    switch (status.state) {
        case ProductState::UpdateNeeded:
        case ProductState::DownloadInProgress:
            // Clears the count, so the limit applies to stops in a row and not to the whole
            // download.
            mRetries = 0;
            mView.SetMessage(Downloading);
            mView.SetProgress(status.downloadProgress);
            break;
        case ProductState::DownloadPaused:
        case ProductState::DownloadInterrupted:
            DownloadStopped();
            break;
        case ProductState::DownloadError:
        case ProductState::InstallError:
        case ProductState::Error:
            mView.SetProgress(0.0);
            // Before the installer has been launched an error is final; afterwards the update
            // stays open for another try.
            if (mInstallerLaunched)
                ShowInstallFailed();
            else
                Fail(status.downloadFailure);
            break;
        case ProductState::InstallerAvailable:
            if (mInstallerLaunched)
                break;
            // Set before the call, since the manager can report from inside it: a nested
            // InstallerAvailable then stops at the check above and does not launch a second time.
            mInstallerLaunched = true;
            mManager.LaunchInstall(mKey, true);
            mView.SetMessage(Installing);
            // Outside 0..1, so the bar shows as busy until an install progress arrives.
            mView.SetProgress(-1.0);
            break;
        case ProductState::InstallInProgress:
            mView.SetMessage(Installing);
            mView.SetProgress(status.installProgress);
            break;
        case ProductState::InstallComplete:
            // Ended before the downloaded files go, whose removal the manager reports at once. The
            // caller starts again without the marker.
            mRelaunchRequested = true;
            mUpdateSucceeded = true;
            mFinished = true;
            mManager.CancelDownload(mKey);
            mView.Quit();
            break;
        default:
            std::cout << "Update status not handled: " << static_cast<int>(status.state) << std::flush;
            break;
    }
}

void UpdaterFlow::DownloadStopped()
{
    // Compares the count before the increment: stops 1 to 5 see 0 to 4 and restart, the sixth sees
    // 5 and fails.
    if (mRetries++ >= MaxDownloadRestarts) {
        mView.SetProgress(0.0);
        Fail();
        return;
    }
    mManager.LaunchDownload(mKey, false);
    mPause(RestartPause);
}

// After the installer ran, a failure leaves the choice to the user.
void UpdaterFlow::ShowInstallFailed()
{
    mView.SetMessage(InstallFailed);
    mView.ShowInstallButtons();
}

// Does not quit by itself: the next Tick sees mFinished and does. mUpdateSucceeded stays false,
// which tells this relaunch from the one after a completed install.
void UpdaterFlow::Fail(const std::string& reason)
{
    mView.SetMessage(reason.empty() ? std::string(UpdateFailed) : std::string(UpdateFailed) + " " + reason);
    mFinished = true;
    mRelaunchRequested = true;
}

void UpdaterFlow::ProductLost()
{
    std::cout << "Error: Product " << mKey.sku << " not found" << std::flush;
    Fail();
}

void UpdaterFlow::Tick()
{
    // Notifications raised during the step run HandleState first, so the update may have ended
    // before the status is read.
    mManager.Step();
    try {
        const ProductStatus status = mManager.Status(mKey);
        switch (status.state) {
            case ProductState::DownloadInProgress:
                mView.SetProgress(status.downloadProgress);
                break;
            case ProductState::InstallInProgress:
                // Negative means unknown, and the bar then keeps its last value.
                if (status.installProgress >= 0)
                    mView.SetProgress(status.installProgress);
                break;
            case ProductState::DownloadError:
            case ProductState::InstallError:
            case ProductState::Error:
                if (mInstallerLaunched) {
                    ShowInstallFailed();
                } else {
                    // Sets the outcome without touching the message, whose failure text comes from
                    // Fail.
                    mFinished = true;
                    mRelaunchRequested = true;
                }
                break;
            default:
                break;
        }
    } catch (const std::out_of_range&) {
        ProductLost();
    }
    // An install completion handled during the step has called Quit already, so the view must
    // accept a second call.
    if (mFinished)
        mView.Quit();
}

// Needs no change to mInstallerLaunched: once set, a later InstallerAvailable does not start a
// silent install over this interactive one.
void UpdaterFlow::LaunchInstaller()
{
    try {
        mManager.RefreshProduct(mKey);
    } catch (const std::out_of_range&) {
        ProductLost();
        return;
    }
    // A refused launch leaves the window on top.
    if (mManager.LaunchInstall(mKey, false))
        mView.SetAlwaysOnTop(false);
}

}  // namespace Velmara::Updater
