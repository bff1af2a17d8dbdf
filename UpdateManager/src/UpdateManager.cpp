#include "UpdateManager/src/UpdateManager.h"

#include "UpdateManager/src/DownloadPaths.h"
#include "UpdateManager/src/InstallThread.h"
#include "UpdateManager/src/LogCategories.h"
#include "UpdateManager/src/scanner/Scanner.h"
#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "basictools/platform/KnownFolders.h"

#include <boost/algorithm/string/join.hpp>

#include <chrono>
#include <stdexcept>

namespace Velmara::UpdateManager {

namespace fs = std::filesystem;

namespace {

// Logs "<label> : <elapsed> ms" on the timing category when it goes.
class ScopedTiming {
public:
    explicit ScopedTiming(const char* label) : mLabel(label) {}
    ~ScopedTiming()
    {
        const auto elapsed = std::chrono::steady_clock::now() - mStart;
        LOG_INFO(kTimingCategory, mLabel, " : ",
                 std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count(), " ms");
    }
    ScopedTiming(const ScopedTiming&) = delete;
    ScopedTiming& operator=(const ScopedTiming&) = delete;

private:
    const char* mLabel;
    const std::chrono::steady_clock::time_point mStart = std::chrono::steady_clock::now();
};

}  // namespace

struct UpdateManager::GroupAnswer {
    std::string type;
    boost::property_tree::ptree document;
};

UpdateManager::UpdateManager(const std::string& scannerDefinitionPath, std::string serverAddress,
                             std::string platform, HttpHeaders requestHeaders, fs::path downloadFolder)
    : mScanner(std::make_unique<Scanner>(platform)),
      mServerAddress(std::move(serverAddress)),
      mRequestHeaders(std::move(requestHeaders)),
      mPlatform(std::move(platform)),
      mDownloadFolder(downloadFolder.empty() ? PrivateDownloadFolder() : std::move(downloadFolder)),
      mSharedFolder(Platform::FindFolder(Platform::Folder::SharedData).value_or(""))
{
    if (!scannerDefinitionPath.empty()) {
        try {
            mScannerLoaded = mScanner->Load(scannerDefinitionPath);
        } catch (const CException& error) {
            // An unknown macro: the entries read before it stay, the manager works on.
            LOG_ERROR(kUpdateManagerCategory, "The scanner definition cannot be used: ", error.what());
        }
    }
    LOG_INFO(kUpdateManagerCategory, " Initialize UpdateManager");
    if (mServerAddress.empty())
        LOG_NOTICE(kUpdateManagerCategory, "Update checks are off: no update server is set");
}

UpdateManager::~UpdateManager()
{
    LOG_INFO(kUpdateManagerCategory, " Terminate UpdateManager");
    // The install thread may hold records of this manager: it ends before they go.
    InstallThread::Shutdown();
}

void UpdateManager::SetRequestHeaders(HttpHeaders headers)
{
    std::lock_guard lock(mMutex);
    mRequestHeaders = std::move(headers);
}

void UpdateManager::SetSequentialDownloads(bool on)
{
    std::lock_guard lock(mMutex);
    mSequentialDownloads = on;
}

void UpdateManager::SetSilentInstall(bool on)
{
    std::lock_guard lock(mMutex);
    mSilentInstall = on;
}

void UpdateManager::SetFormatSelection(std::uint32_t mask)
{
    std::lock_guard lock(mMutex);
    mFormatSelection = mask & Installer::AllFormats;
}

void UpdateManager::SetAutoRequest(bool on)
{
    std::lock_guard lock(mMutex);
    mAutoRequest = on;
}

void UpdateManager::AddAlias(const ProductKey& alias, const ProductKey& key)
{
    std::lock_guard lock(mMutex);
    mAliases[alias] = key;
}

void UpdateManager::SetSpawn(SpawnAndWait spawn)
{
    std::lock_guard lock(mMutex);
    mSpawn = std::move(spawn);
    for (auto& [key, product] : mProducts)
        if (!product.installer.IsHeld())
            product.installer.spawn = mSpawn;
}

bool UpdateManager::IsBusy() const
{
    std::lock_guard lock(mMutex);
    return mBusy;
}

bool UpdateManager::IsInstalling() const
{
    std::lock_guard lock(mMutex);
    return mInstalling;
}

ProductKey UpdateManager::Resolve(const ProductKey& key) const
{
    const auto alias = mAliases.find(key);
    return alias == mAliases.end() ? key : alias->second;
}

ProductDescription* UpdateManager::Find(const ProductKey& key)
{
    const auto found = mProducts.find(Resolve(key));
    return found == mProducts.end() ? nullptr : &found->second;
}

bool UpdateManager::HasProduct(const ProductKey& key) const
{
    std::lock_guard lock(mMutex);
    return mProducts.count(Resolve(key)) != 0;
}

ProductDescription UpdateManager::GetProduct(const ProductKey& key) const
{
    std::lock_guard lock(mMutex);
    const auto found = mProducts.find(Resolve(key));
    if (found == mProducts.end())
        throw std::out_of_range("invalid map<K, T> key");
    return found->second;
}

std::vector<LocalProductInfo> UpdateManager::ScannedProducts() const
{
    std::lock_guard lock(mMutex);
    std::vector<LocalProductInfo> products;
    for (const LocalProductInfo& entry : mScanner->Entries())
        products.push_back(mScanner->ScanProduct(entry.key));
    return products;
}

std::vector<ProductKey> UpdateManager::Keys() const
{
    std::lock_guard lock(mMutex);
    std::vector<ProductKey> keys;
    for (const auto& [key, product] : mProducts)
        keys.push_back(key);
    return keys;
}

fs::path UpdateManager::GetDownloadPath(const std::string& address, const ProductKey& key,
                                        const std::string& suffix) const
{
    if (address.empty())
        return {};
    return mDownloadFolder / DownloadFileName(address, KeyFileName(key, suffix));
}

void UpdateManager::MergeLocal(const std::vector<LocalProductInfo>& items)
{
    for (const LocalProductInfo& item : items) {
        ProductDescription& product = mProducts[item.key];
        static_cast<LocalProductInfo&>(product) = item;
    }
}

std::map<std::string, std::vector<std::string>> UpdateManager::RequestGroups(
    const std::vector<LocalProductInfo>& items) const
{
    std::map<std::string, std::vector<std::string>> groups;
    if (!mAutoRequest)
        return groups;
    for (const LocalProductInfo& item : items)
        if (item.getResources)
            groups[item.key.type].push_back(item.key.sku + "," + item.key.revision);
    return groups;
}

void UpdateManager::ProcessProductInfo(const std::vector<LocalProductInfo>& items)
{
    const ScopedTiming timing("ProcessProductInfo");
    LOG_INFO(kUpdateManagerCategory, " Getting descriptions for all products");
    std::map<std::string, std::vector<std::string>> groups;
    {
        std::lock_guard lock(mMutex);
        MergeLocal(items);
        groups = RequestGroups(items);
    }
    // The server is asked without the lock: other callers go on meanwhile.
    const std::vector<GroupAnswer> answers = RequestProductDescriptions(groups, mPlatform);
    std::lock_guard lock(mMutex);
    ApplyAnswers(answers);
}

std::vector<UpdateManager::GroupAnswer> UpdateManager::RequestProductDescriptions(
    const std::map<std::string, std::vector<std::string>>& groups, const std::string& platform) const
{
    std::vector<GroupAnswer> answers;
    if (groups.empty())
        return answers;
    if (mServerAddress.empty()) {
        LOG_NOTICE(kUpdateManagerCategory, "Update check is off: no update server is set");
        return answers;
    }
    HttpHeaders headers;
    {
        std::lock_guard lock(mMutex);
        headers = mRequestHeaders;
    }
    HttpClient client;
    for (const auto& [type, keys] : groups) {
        const std::string joined = boost::algorithm::join(keys, ";");
        const std::string address = mServerAddress + "/api/resources/" + type + "/" + joined +
                                    (platform.empty() ? "" : "/" + platform) + "/latest";
        GroupAnswer answer{type, {}};
        bool fetched = false;
        try {
            fetched = client.GetResourcesJson(address, answer.document, headers);
        } catch (const std::exception& error) {
            LOG_ERROR(kUpdateManagerCategory, " Could not get product information for ", joined, ": ",
                      error.what());
            continue;
        }
        if (!fetched && client.Result() == HttpClientResult::ConnectionFailed) {
            LOG_ERROR(kUpdateManagerCategory, " Could not connect to resources server.");
            break;
        }
        if (fetched)
            answers.push_back(std::move(answer));
        else if (!client.AddressRefused())  // a refused address has had its reason logged
            LOG_ERROR(kUpdateManagerCategory, " Could not get product information for ", joined,
                      ": invalid response (no response or invalid json format");
    }
    return answers;
}

void UpdateManager::ApplyAnswers(const std::vector<GroupAnswer>& answers)
{
    for (const GroupAnswer& answer : answers) {
        const auto resources = answer.document.get_child_optional("resources");
        if (!resources)
            continue;
        for (const auto& [unused, entry] : *resources) {
            const std::string sku = entry.get<std::string>("product_sku", "");
            const std::string id = entry.get<std::string>("product_id", "");
            if (sku.empty() && id.empty())
                continue;
            ProductDescription* product = Find({id, answer.type, "0"});
            if (product == nullptr)
                product = Find({sku, answer.type, "0"});
            if (product == nullptr) {
                LOG_ERROR(kUpdateManagerCategory,
                          "Server gave an unknown sku/product_id: ", "\n[LOG] ## sku = ", sku,
                          "\n[LOG] ## product_id = ", id);
                continue;
            }
            if (!product->AddResourceServerInfo(entry))
                LOG_WARNING(kUpdateManagerCategory, " Could not get product information for ",
                            product->key.sku, ": invalid description data");
        }
    }
}

void UpdateManager::AddProduct(const LocalProductInfo& item)
{
    ProcessProductInfo({item});
    std::lock_guard lock(mMutex);
    if (mProducts.count(item.key) != 0)
        UpdateProducts({item.key});
}

bool UpdateManager::RefreshProduct(const ProductKey& requested)
{
    LocalProductInfo local;
    ProductKey key;
    {
        std::lock_guard lock(mMutex);
        key = Resolve(requested);
        const ProductDescription* product = Find(key);
        if (mScanner->Knows(key))
            local = mScanner->ScanProduct(key);
        else if (product != nullptr)
            local = *product;
        else
            return false;
    }
    ProcessProductInfo({local});
    std::lock_guard lock(mMutex);
    UpdateProducts({key});
    return true;
}

void UpdateManager::UpdateAllProducts()
{
    std::lock_guard lock(mMutex);
    UpdateProducts(Keys());
}

void UpdateManager::UpdateProducts(const std::vector<ProductKey>& keys)
{
    for (const ProductKey& key : keys) {
        const auto found = mProducts.find(key);
        if (found != mProducts.end() && !found->second.installer.IsHeld())
            UpdateProduct(key, found->second);
    }
    LogProducts();
    EventSource<ProductListChangedEvent>::Raise({});
}

void UpdateManager::UpdateProduct(const ProductKey& key, ProductDescription& product)
{
    Installer& installer = product.installer;
    const fs::path downloadPath = GetDownloadPath(product.downloadAddress, key);
    if (installer.initialised) {
        ScanInstalledInfoFiles(product);
        const bool changed = installer.downloadAddress != product.downloadAddress ||
                             installer.installerPath != downloadPath;
        const ProductState state = installer.State();
        const bool protectedState = state == ProductState::DownloadInProgress ||
                                    state == ProductState::DownloadPaused ||
                                    state == ProductState::DownloadInterrupted ||
                                    state == ProductState::InstallerStart ||
                                    state == ProductState::InstallInProgress;
        if (changed && !protectedState) {
            installer.downloadAddress = product.downloadAddress;
            installer.installerPath = downloadPath;
        }
        // A download on disk is judged by what the server describes now.
        installer.expectedChecksum = product.checksum;
        installer.ComputeState(product.localVersion, product.latestVersion);
        const fs::path uninstaller = GetUninstallerPath(product);
        if (installer.uninstallerPath != uninstaller)
            installer.uninstallerPath = uninstaller;
        return;
    }
    installer.Initialise(product.downloadAddress, product.checksum, downloadPath, GetUninstallerPath(product),
                         ProductState::Unknown, product.localVersion, product.latestVersion, key);
    installer.silentInstall = mSilentInstall;
    installer.SetFormatSelection(mFormatSelection);
    installer.spawn = mSpawn;
    ScanInstalledInfoFiles(product);
    // Computed again with the component files: those an earlier run downloaded count at once.
    if (!product.components.empty())
        installer.ComputeState(product.localVersion, product.latestVersion);
    EventSource<ProductChangedEvent>::Raise({key});
}

void UpdateManager::LogProducts() const
{
    if (!CLog::GetInstance()->IsEnabled(kUpdateManagerCategory, ELogLevel::debug))
        return;
    LOG_DEBUG(kUpdateManagerCategory, "  Local computed data:");
    for (const auto& [key, product] : mProducts)
        LOG_DEBUG(kUpdateManagerCategory, "Data for ", product.name, ":",
                  "\n  URL:            ", product.downloadAddress, "\n  SKU:            ", key.sku,
                  "\n  Type:           ", key.type, "\n  Revision:       ", key.revision,
                  "\n  Local version:  ", product.localVersion, "\n  Latest Version: ", product.latestVersion,
                  "\n  Installer File: ", product.installer.installerPath.string(),
                  "\n  Status:         ", ProductStateName(product.installer.State()));
}

}  // namespace Velmara::UpdateManager
