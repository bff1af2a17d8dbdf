/*
 * Adapts the full update manager to the narrow interface that the flow uses. RealUpdaterManager
 * owns the manager and forwards to it, while Status condenses a product description into the few
 * values the flow reads. MakeUpdaterManager settles the server address and the optional affinity
 * header beforehand, because both go into the manager's constructor.
 */
#include "updater/src/UpdaterManager.h"

#include "UpdateManager/src/BackgroundDownloader.h"
#include "UpdateManager/src/UpdateManager.h"
#include "UpdateManager/src/UpdateSettings.h"
#include "basictools/log/CLog.h"

namespace Velmara::Updater {

namespace UM = UpdateManager;

namespace {

constexpr const char* PlatformName = "linux";

class RealUpdaterManager : public IUpdaterManager {
public:
    RealUpdaterManager(const std::string& serverAddress, UM::HttpHeaders headers)
        : mManager("", serverAddress, PlatformName, std::move(headers))
    {
        // The installers of this platform are shell scripts.
        mManager.SetSpawn(UM::ShellScriptSpawnAndWait());
    }

    void AddProduct(const UM::LocalProductInfo& installed) override { mManager.AddProduct(installed); }
    ProductStatus Status(const UM::ProductKey& key) const override
    {
        const UM::ProductDescription product = mManager.GetProduct(key);
        // Read once, so the returned state and the choice to include the failure text agree.
        const UM::ProductState state = product.installer.State();
        // The failure is the ended task's: read only once the manager has seen it fail.
        return {state, UM::UpdateManager::ComputeDownloadProgress(*product.downloader),
                product.installer.progress,
                state == UM::ProductState::DownloadError ? product.downloader->Failure() : std::string()};
    }
    bool LaunchDownload(const UM::ProductKey& key, bool force) override
    {
        return mManager.LaunchDownload(key, force ? std::uint32_t{UM::LaunchForce} : 0u, "", "");
    }
    bool LaunchInstall(const UM::ProductKey& key, bool silent) override
    {
        // Fields other than silent keep their defaults.
        UM::InstallRequest request;
        request.silent = silent;
        return mManager.LaunchInstall(key, request);
    }
    void RefreshProduct(const UM::ProductKey& key) override { mManager.RefreshProduct(key); }
    bool CancelDownload(const UM::ProductKey& key) override { return mManager.CancelDownload(key); }
    // Listeners can be called from inside these two calls, so a flow may already have ended when
    // Step returns.
    void Step() override
    {
        mManager.UpdateProductStates();
        mManager.OnInstallFinished();
    }
    // Passed on as a raw pointer: the listener has to be removed before it is destroyed, as
    // UpdaterFlow does in Stop.
    void AddListener(UM::IEventListener<UM::ProductChangedEvent>* listener) override
    {
        mManager.AddListener(listener);
    }
    void RemoveListener(UM::IEventListener<UM::ProductChangedEvent>* listener) override
    {
        mManager.RemoveListener(listener);
    }

private:
    UM::UpdateManager mManager;
};

}  // namespace

std::unique_ptr<IUpdaterManager> MakeUpdaterManager(const std::string& serverAddress,
                                                    const std::string& affinity)
{
    const UM::UpdateSettings settings = UM::LoadUpdateSettings();
    UM::HttpHeaders headers;
    // Without an affinity no header is added and nothing is logged. With one, the settings must
    // name the header; if they do not, the value is dropped with a warning and the manager is
    // still created.
    if (!affinity.empty()) {
        if (settings.affinityHeader.empty())
            LOG_WARNING("update_manager", "No affinity header is set: the affinity is not sent");
        else
            headers[settings.affinityHeader] = affinity;
    }
    // An address given by the caller takes precedence over the one in the settings.
    return std::make_unique<RealUpdaterManager>(
        serverAddress.empty() ? settings.serverAddress : serverAddress, std::move(headers));
}

}  // namespace Velmara::Updater
