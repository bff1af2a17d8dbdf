/*
 * Drives the products through their states, one step for each periodic pass. UpdateProductStates
 * locks the manager and visits the products; UpdateProductState polls a running download, hands a
 * requested install or uninstall to the install thread, or recomputes the state from versions.
 * RequestInstall merely sets InstallerStart, which the next pass acts on. A state that differs at
 * the end of a step is logged and announced in one place.
 */
#include "UpdateManager/src/InstallThread.h"
#include "UpdateManager/src/LogCategories.h"
#include "UpdateManager/src/UpdateManager.h"
#include "basictools/log/CLog.h"

namespace Velmara::UpdateManager {

// Stricter than LaunchInstall: a product in InstallError is refused, and the install options stay
// as they were.
bool UpdateManager::RequestInstall(const ProductKey& key)
{
    std::lock_guard lock(mMutex);
    ProductDescription* product = Find(key);
    if (product == nullptr || product->installer.IsHeld() ||
        product->installer.State() != ProductState::InstallerAvailable)
        return false;
    product->installer.SetState(ProductState::InstallerStart);
    return true;
}

void UpdateManager::UpdateProductStates()
{
    std::lock_guard lock(mMutex);
    // Cleared first, then set again by each product that still has work under way.
    mBusy = false;
    for (auto& [key, product] : mProducts)
        UpdateProductState(key, product);
}

void UpdateManager::UpdateProductState(const ProductKey& key, ProductDescription& product)
{
    Installer& installer = product.installer;
    // Kept for the comparison at the end, which decides whether a change is announced.
    const ProductState old = installer.State();
    // A record the install thread holds is only read.
    if (installer.IsHeld()) {
        mBusy = true;
        mInstalling = true;
        return;
    }
    // Writes to the product, so it has to stay below the check for a held record.
    LocateUninstaller(product);
    const auto decide = [&] { installer.ComputeState(product.localVersion, product.latestVersion); };
    switch (old) {
        // Nothing is running in these states, so the pass leaves them as they are.
        case ProductState::Unknown:
        case ProductState::UpToDate:
        case ProductState::UpdateNeeded:
        case ProductState::DownloadError:
        case ProductState::InstallError:
        case ProductState::Error:
            break;
        // Such a product isn't polled; AdvanceQueue starts it when another download has ended.
        case ProductState::WaitingForOtherDownloads:
            return;
        case ProductState::DownloadInProgress: {
            mBusy = true;
            BackgroundDownloader& downloader = *product.downloader;
            const double progress = ComputeDownloadProgress(downloader);
            switch (downloader.Status()) {
                case DownloadStatus::Idle:
                    break;
                case DownloadStatus::InProgress:
                    EventSource<DownloadProgressEvent>::Raise({key, progress, false, false});
                    break;
                case DownloadStatus::Interrupted:
                    EventSource<DownloadProgressEvent>::Raise({key, progress, false, true});
                    // The queue doesn't advance here or on a pause, so the product keeps its place
                    // in it.
                    installer.SetState(ProductState::DownloadInterrupted);
                    break;
                case DownloadStatus::Paused:
                    EventSource<DownloadProgressEvent>::Raise({key, progress, false, false});
                    installer.SetState(ProductState::DownloadPaused);
                    break;
                case DownloadStatus::Done:
                    // The task has ended: its results are complete (it reports its own failures).
                    try {
                        // An error rethrown by the task is caught here, so one product's failure
                        // doesn't cut the pass short for the others.
                        downloader.Wait();
                    } catch (const std::exception& error) {
                        LOG_ERROR(kUpdateManagerCategory, "The download task of ", key.sku,
                                  " ended with an error: ", error.what());
                    }
                    // Done before the state and the event, so listeners hear of a finished
                    // download only after its results have been taken over.
                    CompleteDownload(product);
                    installer.SetState(ProductState::InstallerAvailable);
                    EventSource<DownloadProgressEvent>::Raise({key, 100.0, true, false});
                    // The published address can change while the file is being fetched; the
                    // product's information is then updated again.
                    if (product.downloadAddress != installer.downloadAddress)
                        UpdateProducts({key});
                    AdvanceQueue(key);
                    break;
                case DownloadStatus::Failed:
                    installer.SetState(ProductState::DownloadError);
                    // A failed download also makes way, otherwise the products waiting behind it
                    // would never start.
                    AdvanceQueue(key);
                    break;
                default:
                    return;
            }
            break;
        }
        // Recomputed on each pass, without waiting for a request.
        case ProductState::DownloadPaused:
        case ProductState::DownloadInterrupted:
        case ProductState::InstallerAvailable:
            decide();
            break;
        case ProductState::InstallerStart:
            // Set before Submit, because from then on the record can be in the install thread's
            // hands. If Submit refuses it, the recompute takes the product out of
            // InstallInProgress again.
            installer.SetState(ProductState::InstallInProgress);
            if (InstallThread::Submit(&installer)) {
                mBusy = true;
                mInstalling = true;
            } else {
                decide();
            }
            break;
        case ProductState::InstallInProgress:
        case ProductState::UninstallInProgress:
            mBusy = true;
            mInstalling = true;
            break;
        // Only the version is recorded; the state stays InstallComplete until a refresh recomputes
        // it.
        case ProductState::InstallComplete:
            RecordInstalledVersion(key, product);
            EventSource<ProductChangedEvent>::Raise({key});
            break;
        case ProductState::UninstallComplete:
            EventSource<ProductChangedEvent>::Raise({key});
            break;
        case ProductState::UninstallerStart:
            mBusy = true;
            mInstalling = true;
            installer.SetState(ProductState::UninstallInProgress);
            InstallThread::Submit(&installer);
            break;
        default:
            return;
    }
    // A recompute that arrives at the same state is neither logged nor announced here.
    if (installer.State() != old) {
        LOG_INFO(kUpdateManagerCategory, "State for product ", key.sku, " (", key.type, ",", key.revision,
                 ") switch from ", ProductStateName(old), " to ", ProductStateName(installer.State()));
        EventSource<ProductChangedEvent>::Raise({key});
    }
}

}  // namespace Velmara::UpdateManager
