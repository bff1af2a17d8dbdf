#pragma once

#include "UpdateManager/src/Events.h"
#include "UpdateManager/src/HttpClient.h"
#include "UpdateManager/src/ProductDescription.h"

#include <boost/property_tree/ptree.hpp>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::UpdateManager {

class Scanner;

// What LaunchInstall records for the install thread.
struct InstallRequest {
    bool silent = false;
    std::string installerArgument;
    std::string componentKind;
    std::string extractionFolder;
};

// Launch flags of LaunchDownload.
enum LaunchFlags : std::uint32_t {
    LaunchForce = 1,  // skip the state check (a finished download is cancelled and fetched again)
    LaunchBypassQueue = 2,
    LaunchFirst = 4,  // stop the product now downloading and take its place
};

// The products a program can update: what is installed, what the update server offers, their
// downloads and installs, and events when something changes. Every operation takes the manager's
// own lock, so any thread may call it; the requests to the update server are made without the
// lock. Events are raised on the calling thread with the lock held (listeners may call back).
class UpdateManager : public EventSource<ProductListChangedEvent>,
                      public EventSource<ProductChangedEvent>,
                      public EventSource<DownloadProgressEvent>,
                      public EventSource<InstallFinishedEvent> {
public:
    // A scanner definition path, when given, is loaded (what is installed); an empty server address
    // switches the requests off (logged once). Downloads go to the download folder, by default the
    // private one of the user data folder; side files shared between products are read below the
    // maker's shared data folder.
    UpdateManager(const std::string& scannerDefinitionPath, std::string serverAddress, std::string platform,
                  HttpHeaders requestHeaders, std::filesystem::path downloadFolder = {});
    ~UpdateManager();
    UpdateManager(const UpdateManager&) = delete;
    UpdateManager& operator=(const UpdateManager&) = delete;

    template <typename T>
    void AddListener(IEventListener<T>* listener)
    {
        EventSource<T>::AddListener(listener);
    }
    template <typename T>
    void RemoveListener(IEventListener<T>* listener)
    {
        EventSource<T>::RemoveListener(listener);
    }

    void SetRequestHeaders(HttpHeaders headers);
    void SetSequentialDownloads(bool on);
    void SetSilentInstall(bool on);
    void SetFormatSelection(std::uint32_t mask);
    void SetAutoRequest(bool on);
    void AddAlias(const ProductKey& alias, const ProductKey& key);
    // How installers are started (tests replace it).
    void SetSpawn(SpawnAndWait spawn);

    void AddProduct(const LocalProductInfo& item);
    bool RefreshProduct(const ProductKey& key);
    bool HasProduct(const ProductKey& key) const;
    // A copy of the product; throws std::out_of_range("invalid map<K, T> key") for an unknown key.
    ProductDescription GetProduct(const ProductKey& key) const;
    std::vector<ProductKey> Keys() const;
    // The products of the scanner definition, as found on this computer now.
    std::vector<LocalProductInfo> ScannedProducts() const;
    bool IsScannerLoaded() const { return mScannerLoaded; }
    void ProcessProductInfo(const std::vector<LocalProductInfo>& items);
    // Recomputes every product (UpdateProducts over the whole list).
    void UpdateAllProducts();

    // The periodic update: downloads' progress and outcome, install hand-overs; no network access.
    void UpdateProductStates();
    bool LaunchDownload(const ProductKey& key, std::uint32_t flags, const std::string& kind,
                        const std::string& name);
    bool StopDownload(const ProductKey& key);
    bool CancelDownload(const ProductKey& key);
    double ComputeDownloadProgress(const ProductKey& key) const;
    static double ComputeDownloadProgress(const BackgroundDownloader& downloader);
    // The owner's install request: a product in "installer available" goes to "installer start".
    bool RequestInstall(const ProductKey& key);
    // The updater's install request: a product in "installer available" or "install error" goes to
    // "installer start" with the request's settings (an empty component kind installs the whole
    // product); the periodic update hands it to the install thread.
    bool LaunchInstall(const ProductKey& key, const InstallRequest& request);
    // Takes the finished installs and uninstalls of the install thread: tells the product's
    // listeners, recomputes the product and raises InstallFinishedEvent for each.
    void OnInstallFinished();

    bool IsBusy() const;
    bool IsInstalling() const;
    std::filesystem::path DownloadFolder() const { return mDownloadFolder; }
    // The local path of a download address of the product (the key names the file when the
    // address does not).
    std::filesystem::path GetDownloadPath(const std::string& address, const ProductKey& key,
                                          const std::string& suffix = "") const;

private:
    using Products = std::map<ProductKey, ProductDescription>;
    struct GroupAnswer;

    ProductKey Resolve(const ProductKey& key) const;
    ProductDescription* Find(const ProductKey& key);
    void MergeLocal(const std::vector<LocalProductInfo>& items);
    std::map<std::string, std::vector<std::string>> RequestGroups(
        const std::vector<LocalProductInfo>& items) const;
    std::vector<GroupAnswer> RequestProductDescriptions(
        const std::map<std::string, std::vector<std::string>>& groups, const std::string& platform) const;
    void ApplyAnswers(const std::vector<GroupAnswer>& answers);
    void UpdateProducts(const std::vector<ProductKey>& keys);
    void UpdateProduct(const ProductKey& key, ProductDescription& product);
    void LogProducts() const;

    // Component files and local records.
    void ScanInstalledInfoFiles(ProductDescription& product) const;
    bool DeleteDownloadedFiles(ProductDescription& product) const;

    // Downloads.
    bool StartDownloads(ProductDescription& product, const std::string& kind, const std::string& name);
    bool DownloadComponent(ProductDescription& product, const std::string& text, bool byName);
    void CompleteDownload(ProductDescription& product);
    void AdvanceQueue(const ProductKey& key);
    void MarkSharedComponentDone(const ComponentFile& file);
    bool CreateDownloadFolder(const std::filesystem::path& folder) const;
    void UpdateProductState(const ProductKey& key, ProductDescription& product);
    // An install ended complete: the product's version becomes the one offered, unless the scanner
    // finds the version, so that every recompute (also one a listener makes) sees it up to date.
    void RecordInstalledVersion(const ProductKey& key, ProductDescription& product) const;
    void ChangeState(ProductDescription& product, ProductState state);

    mutable std::recursive_mutex mMutex;
    std::unique_ptr<Scanner> mScanner;
    bool mScannerLoaded = false;
    const std::string mServerAddress;
    HttpHeaders mRequestHeaders;
    Products mProducts;
    std::map<ProductKey, ProductKey> mAliases;
    bool mAutoRequest = true;
    bool mBusy = false;
    bool mInstalling = false;
    bool mSilentInstall = false;
    std::uint32_t mFormatSelection = 0;
    const std::string mPlatform;
    std::filesystem::path mDownloadFolder;
    const std::filesystem::path mSharedFolder;  // side files of components shared between products
    bool mSequentialDownloads = false;
    std::deque<std::pair<ProductKey, std::uint32_t>> mQueue;
    SpawnAndWait mSpawn = SystemSpawnAndWait();
};

// Finds the first of the local part's uninstaller paths that exists (for an installed product).
void LocateUninstaller(LocalProductInfo& local);
// The found uninstaller path, the first when the index is beyond the list, empty without paths.
std::string GetUninstallerPath(const LocalProductInfo& local);

}  // namespace Velmara::UpdateManager
