#include "UpdateManager/src/LogCategories.h"
#include "UpdateManager/src/UpdateManager.h"
#include "basictools/log/CLog.h"
#include "basictools/log/LogText.h"

#include <algorithm>
#include <system_error>

namespace Velmara::UpdateManager {

namespace fs = std::filesystem;

namespace {

bool AcceptsLaunch(ProductState state)
{
    return state == ProductState::UpdateNeeded || state == ProductState::WaitingForOtherDownloads ||
           state == ProductState::DownloadPaused || state == ProductState::DownloadInterrupted ||
           state == ProductState::DownloadError;
}

DownloadRequest Request(const ComponentFile& file, const ProductComponent& component, std::uint64_t start,
                        const std::string& hash)
{
    return {file.downloadAddress,
            file.localPath.string(),
            component.checksum,
            static_cast<std::int64_t>(component.size),
            static_cast<std::int64_t>(start),
            hash};
}

}  // namespace

bool UpdateManager::CreateDownloadFolder(const fs::path& folder) const
{
    try {
        if (folder.empty() || fs::exists(folder))
            return true;
        // The folders above it (the user data folder on a first run) are made as usual.
        fs::create_directories(folder.parent_path());
        if (fs::create_directory(folder)) {
            fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace);
            return true;
        }
        LOG_ERROR(kUpdateManagerCategory, "Can't create download dir '", QuotedPath(folder.string()), "'.");
    } catch (const fs::filesystem_error& error) {
        LOG_ERROR(kUpdateManagerCategory, "Can't create download dir '", QuotedPath(folder.string()),
                  "': ", error.what());
    }
    return false;
}

bool UpdateManager::LaunchDownload(const ProductKey& requested, std::uint32_t flags, const std::string& kind,
                                   const std::string& name)
{
    std::lock_guard lock(mMutex);
    const ProductKey key = Resolve(requested);
    ProductDescription* product = Find(key);
    if (product == nullptr) {
        LOG_ERROR(kUpdateManagerCategory, "Could not find product info for ", key.sku,
                  " while launching download");
        return false;
    }
    Installer& installer = product->installer;
    if (installer.IsHeld()) {
        LOG_WARNING(kUpdateManagerCategory, " Attempt to launch download for ", product->name, " (", key.type,
                    "/", key.sku, ",", key.revision, ") but status is ", ProductStateName(installer.State()));
        return false;
    }
    installer.ComputeState(product->localVersion, product->latestVersion);
    const bool patch = installer.IsPatchInstall();

    if (mSequentialDownloads && (flags & LaunchBypassQueue) == 0) {
        const auto queued = [&] {
            return std::find_if(mQueue.begin(), mQueue.end(),
                                [&](const auto& entry) { return entry.first == key; });
        };
        if ((flags & LaunchFirst) != 0 && !mQueue.empty() && mQueue.front().first != key) {
            StopDownload(mQueue.front().first);
            if (const auto found = queued(); found != mQueue.end())
                mQueue.erase(found);
            mQueue.emplace_front(key, flags);
        } else if (queued() == mQueue.end()) {
            mQueue.emplace_back(key, flags);
        }
        if (mQueue.size() > 1 && mQueue.front().first != key) {
            installer.SetState(ProductState::WaitingForOtherDownloads);
            return true;
        }
    }

    if (installer.State() == ProductState::DownloadError || (flags & LaunchForce) != 0)
        CancelDownload(key);
    if ((flags & LaunchForce) == 0 && !AcceptsLaunch(installer.State())) {
        LOG_WARNING(kUpdateManagerCategory, " Attempt to launch download for ", product->name, " (", key.type,
                    "/", key.sku, ",", key.revision, ") but status is ", ProductStateName(installer.State()));
        return false;
    }
    if (!CreateDownloadFolder(installer.installerPath.parent_path()))
        return false;
    LOG_INFO(kUpdateManagerCategory, " Launch download for ", product->name, " (", key.type, "/", key.sku,
             ",", key.revision, ")");

    if (patch) {
        ScanInstalledInfoFiles(*product);
        std::uint64_t remaining = installer.bytesOnDisk;
        std::vector<DownloadRequest> requests;
        for (const ComponentFile& file : installer.componentFiles) {
            const auto component = std::find_if(
                product->components.begin(), product->components.end(),
                [&](const ProductComponent& c) { return c.downloadAddress == file.downloadAddress; });
            if (component == product->components.end() || file.state == ProductState::UpToDate)
                continue;
            requests.push_back(
                Request(file, *component, std::min(component->size, remaining), component->hash));
            remaining = remaining > component->size ? remaining - component->size : 0;
        }
        if (requests.empty()) {
            LOG_ERROR(kUpdateManagerCategory, "Can't start downloading components for product ",
                      product->name, ": no components to install.'");
            return false;
        }
        product->downloader->StartDownloadList(requests);
        installer.SetState(ProductState::DownloadInProgress);
        return true;
    }
    return StartDownloads(*product, kind, name);
}

bool UpdateManager::StartDownloads(ProductDescription& product, const std::string& kind,
                                   const std::string& name)
{
    Installer& installer = product.installer;
    bool started = true;
    if (!name.empty()) {
        started = DownloadComponent(product, name, true);
    } else if (!kind.empty()) {
        started = DownloadComponent(product, kind, false);
    } else {
        product.downloader->StartDownload(
            {installer.downloadAddress, installer.installerPath.string(), product.checksum,
             static_cast<std::int64_t>(product.size), static_cast<std::int64_t>(installer.bytesOnDisk), ""},
            true);
    }
    if (started)
        installer.SetState(ProductState::DownloadInProgress);
    return started;
}

bool UpdateManager::DownloadComponent(ProductDescription& product, const std::string& text, bool byName)
{
    const auto component =
        std::find_if(product.components.begin(), product.components.end(),
                     [&](const ProductComponent& c) { return (byName ? c.name : c.kind) == text; });
    if (component == product.components.end()) {
        LOG_ERROR(kUpdateManagerCategory, "Component ", text, " not found for product ", product.name);
        return false;
    }
    const auto& files = product.installer.componentFiles;
    const auto file = std::find_if(files.begin(), files.end(), [&](const ComponentFile& f) {
        return f.downloadAddress == component->downloadAddress;
    });
    if (file == files.end()) {
        LOG_ERROR(kUpdateManagerCategory, "Component ", text, " installer not found for product ",
                  product.name);
        return false;
    }
    product.downloader->StartDownload(Request(*file, *component, product.installer.bytesOnDisk, ""), true);
    return true;
}

bool UpdateManager::StopDownload(const ProductKey& requested)
{
    std::lock_guard lock(mMutex);
    ProductDescription* product = Find(requested);
    if (product == nullptr) {
        LOG_ERROR(kUpdateManagerCategory, "Could not find product info for ", requested.sku,
                  " while stopping download");
        return false;
    }
    LOG_INFO(kUpdateManagerCategory, "Stop download for ", product->name, " (", product->key.sku, ")");
    if (product->installer.State() == ProductState::DownloadInterrupted)
        product->installer.SetState(ProductState::DownloadPaused);
    product->downloader->Stop();
    return true;
}

bool UpdateManager::CancelDownload(const ProductKey& requested)
{
    std::lock_guard lock(mMutex);
    LOG_INFO(kUpdateManagerCategory, "Cancel download for product ", requested.sku);
    if (!StopDownload(requested))
        return false;
    ProductDescription* product = Find(requested);
    if (product == nullptr) {
        LOG_ERROR(kUpdateManagerCategory, "Could not cancel download for ", requested.sku,
                  ": product info not found");
        return false;
    }
    if (product->installer.IsHeld())
        return false;
    AdvanceQueue(product->key);
    if (!DeleteDownloadedFiles(*product))
        return false;
    product->installer.ComputeState(product->localVersion, product->latestVersion);
    return true;
}

void UpdateManager::AdvanceQueue(const ProductKey& key)
{
    if (!mSequentialDownloads)
        return;
    const auto found =
        std::find_if(mQueue.begin(), mQueue.end(), [&](const auto& entry) { return entry.first == key; });
    if (found == mQueue.end())
        return;
    const bool wasFirst = found == mQueue.begin();
    mQueue.erase(found);
    if (wasFirst && !mQueue.empty())
        LaunchDownload(mQueue.front().first, mQueue.front().second, "", "");
}

void UpdateManager::CompleteDownload(ProductDescription& product)
{
    Installer& installer = product.installer;
    const BackgroundDownloader& downloader = *product.downloader;
    try {
        if (installer.IsPatchInstall()) {
            std::size_t i = 0;
            for (ComponentFile& file : installer.componentFiles) {
                if (file.shared)
                    MarkSharedComponentDone(file);
                if (file.state != ProductState::UpdateNeeded)
                    continue;
                if (i < downloader.Messages().size()) {
                    installer.WriteConfirmFile(downloader.Checksums()[i], downloader.Extensions()[i],
                                               downloader.Messages()[i].mFilePath, file.version);
                    file.state = ProductState::InstallerAvailable;
                }
                ++i;
            }
        } else {
            installer.WriteConfirmFile(downloader.Checksum(), downloader.Extension(), {},
                                       product.latestVersion);
        }
    } catch (const std::exception& error) {
        LOG_ERROR(kUpdateManagerCategory, "Cannot write the confirm file of ", product.name, ": ",
                  error.what());
    }
}

void UpdateManager::MarkSharedComponentDone(const ComponentFile& file)
{
    for (const auto& [key, flags] : mQueue) {
        if (ProductDescription* waiting = Find(key)) {
            waiting->downloader->AddSkippedHash(file.hash);
            waiting->installer.deliveredHashes.push_back(file.hash);
        }
    }
}

double UpdateManager::ComputeDownloadProgress(const BackgroundDownloader& downloader)
{
    return downloader.OverallProgress();
}

double UpdateManager::ComputeDownloadProgress(const ProductKey& key) const
{
    std::lock_guard lock(mMutex);
    const auto found = mProducts.find(Resolve(key));
    return found == mProducts.end() ? 0.0 : ComputeDownloadProgress(*found->second.downloader);
}

}  // namespace Velmara::UpdateManager
