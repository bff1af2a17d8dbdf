/*
 * Starts installs on request and reports how they ended. LaunchInstall only stores the options and
 * sets InstallerStart; the next UpdateProductStates pass hands the record to the install thread.
 * OnInstallFinished later takes the finished records back, tells the listeners, refreshes the
 * product and derives success from the state found after that refresh. The mutex guards the
 * product lookups but is released before events are raised from OnInstallFinished.
 */
#include "UpdateManager/src/InstallThread.h"
#include "UpdateManager/src/LogCategories.h"
#include "UpdateManager/src/UpdateManager.h"
#include "UpdateManager/src/scanner/Scanner.h"
#include "basictools/log/CLog.h"

#include <optional>

namespace Velmara::UpdateManager {

bool UpdateManager::LaunchInstall(const ProductKey& requested, const InstallRequest& request)
{
    std::lock_guard lock(mMutex);
    const ProductKey key = Resolve(requested);
    ProductDescription* product = Find(key);
    if (product == nullptr) {
        LOG_WARNING(kUpdateManagerCategory, "Could not find product info for ", key.sku,
                    " while launching install");
        return false;
    }
    Installer& installer = product->installer;
    const ProductState state = installer.State();
    // A held record belongs to the install thread and must not be written. InstallError is
    // accepted so that a failed install can be tried again without a new download.
    if (installer.IsHeld() ||
        (state != ProductState::InstallerAvailable && state != ProductState::InstallError)) {
        LOG_WARNING(kUpdateManagerCategory, "Attempt to launch installer for ", product->name, " (", key.sku,
                    ") but installer is not available.");
        return false;
    }
    LOG_INFO(kUpdateManagerCategory, "Launch download for ", product->name, " (", key.sku, ")");
    // The options are stored before the state changes, and under the same lock, so the pass that
    // sees InstallerStart finds them complete.
    installer.silentInstall = request.silent;
    installer.installerArgument = request.installerArgument;
    installer.requestedComponentKind = request.componentKind;
    installer.extractionFolder = request.extractionFolder;
    installer.SetState(ProductState::InstallerStart);
    return true;
}

// For a product the scanner doesn't know, the latest version is taken as the installed one;
// otherwise localVersion is left alone.
void UpdateManager::RecordInstalledVersion(const ProductKey& key, ProductDescription& product) const
{
    if (!mScanner->Knows(key))
        product.localVersion = product.latestVersion;
}

void UpdateManager::OnInstallFinished()
{
    while (Installer* record = InstallThread::TakeFinished()) {
        const ProductKey key = record->key;
        const ProductState ended = record->State();
        // Read before the refresh below, which can replace the state that tells an uninstall from
        // an install.
        const bool uninstall = ended == ProductState::UninstallComplete;
        std::string name;
        {
            std::lock_guard lock(mMutex);
            ProductDescription* product = Find(key);
            // Another manager's record is not this manager's to report.
            if (product == nullptr || &product->installer != record) {
                LOG_ERROR(kUpdateManagerCategory, " Could not find product information for ", key.sku,
                          " to process completed installer");
                return;
            }
            name = product->name;
            // Must come before RefreshProduct: with localVersion still at 1.0 and 2.0 published,
            // the recompute would ask for the update again.
            if (ended == ProductState::InstallComplete)
                RecordInstalledVersion(key, *product);
        }
        if (uninstall)
            LOG_NOTICE(kUpdateManagerCategory, "Uninstallation of", name, record->uninstallerPath.string(),
                       " complete with status ", ProductStateName(ended));
        else
            LOG_NOTICE(kUpdateManagerCategory, "Installation of ", name, " complete with status ",
                       ProductStateName(ended));
        // Listeners hear of the change before the recompute, and of the outcome after it.
        EventSource<ProductChangedEvent>::Raise({key});
        RefreshProduct(key);

        InstallFinishedEvent outcome{key, false, uninstall};
        std::optional<ProductState> now;
        {
            // The lock was released in between, so the product is looked up again instead of using
            // the earlier pointer.
            std::lock_guard lock(mMutex);
            if (const ProductDescription* product = Find(key))
                now = product->installer.State();
        }
        if (!now) {
            LOG_ERROR(kUpdateManagerCategory, "Product '", key.sku, "' disapeared after install.");
            EventSource<InstallFinishedEvent>::Raise(outcome);
            continue;
        }
        // An install succeeded if the product is now up to date, an uninstall if it no longer is.
        // A script that exits with 3 leaves InstallError, so its install counts as failed.
        outcome.succeeded = uninstall ? *now != ProductState::UpToDate : *now == ProductState::UpToDate;
        EventSource<InstallFinishedEvent>::Raise(outcome);
        LOG_NOTICE(kUpdateManagerCategory, "Install of product '", key.type, "/", key.sku, ",", key.revision,
                   "' ", outcome.succeeded ? "succeeded" : "failed or was cancelled", " with new status ",
                   ProductStateName(*now));
    }
}

}  // namespace Velmara::UpdateManager
