#pragma once

#include "UpdateManager/src/Events.h"
#include "UpdateManager/src/ProcessLaunch.h"
#include "UpdateManager/src/ProductDescription.h"

#include <memory>
#include <string>

namespace Velmara::UpdateManager {
class UpdateManager;
}

namespace Velmara::Updater {

// What the updater reads of its product.
struct ProductStatus {
    UpdateManager::ProductState state = UpdateManager::ProductState::Unknown;
    double downloadProgress = 0;  // 0..1
    double installProgress = 0;   // negative: unknown
    std::string downloadFailure;  // why a failed download stopped early; empty when it did not
};

// The update manager operations the updater uses. The operations that name a product throw
// std::out_of_range when the manager does not know it.
class IUpdaterManager {
public:
    virtual ~IUpdaterManager() = default;

    virtual void AddProduct(const UpdateManager::LocalProductInfo& installed) = 0;
    virtual ProductStatus Status(const UpdateManager::ProductKey& key) const = 0;
    virtual bool LaunchDownload(const UpdateManager::ProductKey& key, bool force) = 0;
    virtual bool LaunchInstall(const UpdateManager::ProductKey& key, bool silent) = 0;
    virtual void RefreshProduct(const UpdateManager::ProductKey& key) = 0;
    virtual bool CancelDownload(const UpdateManager::ProductKey& key) = 0;
    // The periodic step, then the install completion.
    virtual void Step() = 0;
    virtual void AddListener(UpdateManager::IEventListener<UpdateManager::ProductChangedEvent>* listener) = 0;
    virtual void RemoveListener(
        UpdateManager::IEventListener<UpdateManager::ProductChangedEvent>* listener) = 0;
};

// The real update manager: the server's product descriptions for this platform, downloads in the
// user's private download folder, installers run as scripts.
std::unique_ptr<IUpdaterManager> MakeUpdaterManager(const std::string& serverAddress,
                                                    const std::string& affinity);

}  // namespace Velmara::Updater
