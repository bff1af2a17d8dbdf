/*
 * Keeps a product's records in step with the files on disk. One part rebuilds the component list
 * from the ".info" side files, taking the product's own folder before the shared one, and lets the
 * installer work out the state of each entry. Another part deletes the downloads that this list
 * and the installer path name, each followed by its confirm file. The last part picks the
 * uninstaller that is present and stores its index, which GetUninstallerPath later turns back into
 * a path.
 */
#include "UpdateManager/src/ConfirmFile.h"
#include "UpdateManager/src/UpdateManager.h"
#include "UpdateManager/src/VersionNumber.h"

#include <fstream>
#include <system_error>

namespace Velmara::UpdateManager {

namespace fs = std::filesystem;

namespace {

// Line 2 of a component's side file, without carriage returns; empty when there is none.
std::string InstalledHash(const fs::path& sideFile)
{
    // A file that can't be opened fails both reads and leaves the line empty, so a missing side
    // file gives an empty hash and no error.
    std::ifstream file(sideFile);
    std::string line;
    std::getline(file, line);
    // Needed for a file of one line without a line end: the second read then fails before it
    // touches the string, and "1.0" would be returned as the hash.
    line.clear();
    std::getline(file, line);
    std::erase(line, '\r');
    return line;
}

// The error code overload doesn't throw on a file system error; a path that can't be examined
// counts as absent.
bool UpdatePathExists(const fs::path& path)
{
    std::error_code error;
    return !path.empty() && fs::exists(path, error) && !error;
}

// Removes the file; false on an error other than its absence.
bool RemoveFile(const fs::path& path)
{
    std::error_code error;
    fs::remove(path, error);
    return !error;
}

}  // namespace

void UpdateManager::ScanInstalledInfoFiles(ProductDescription& product) const
{
    Installer& installer = product.installer;
    // The list is built anew, so a second scan doesn't double the entries.
    installer.componentFiles.clear();
    // The preferences folder: the path itself when it ends with a separator, else its folder.
    const fs::path ownFolder = fs::path(product.prefsPath).parent_path();
    std::size_t index = 0;
    for (const ProductComponent& component : product.components) {
        const std::string sideName = component.kind + ".info";
        const fs::path own = ownFolder / "Install" / sideName;
        const fs::path shared = mSharedFolder / "Install" / sideName;
        ComponentFile file;
        fs::path sideFile = own;
        // The product's own side file wins over the shared one. Without a preferences path, own
        // would be relative to the working directory, so it isn't tried. When neither exists,
        // sideFile stays at own and the hash comes out empty.
        if (product.prefsPath.empty() || !UpdatePathExists(own)) {
            file.shared = !mSharedFolder.empty() && UpdatePathExists(shared);
            if (file.shared)
                sideFile = shared;
        }
        file.downloadAddress = component.downloadAddress;
        file.checksum = component.checksum;
        file.localPath =
            GetDownloadPath(component.downloadAddress, product.key, "_" + std::to_string(index++));
        file.installedHash = InstalledHash(sideFile);
        file.hash = component.hash;
        file.kind = component.kind;
        file.name = component.name;
        file.version = component.version;
        // Runs once the fields above are filled, and before the entry is moved into the list.
        installer.ComputeComponentState(file);
        installer.componentFiles.push_back(std::move(file));
    }
}

bool UpdateManager::DeleteDownloadedFiles(ProductDescription& product) const
{
    // A file that is already gone counts as removed, so a confirm file left behind alone is
    // deleted too.
    for (const ComponentFile& file : product.installer.componentFiles)
        if (!file.localPath.empty() && RemoveFile(file.localPath))
            RemoveFile(ConfirmFilePath(file.localPath));
    const fs::path& installerPath = product.installer.installerPath;
    if (installerPath.empty())
        return true;
    // When the installer can't be deleted, its confirm file stays with it.
    return RemoveFile(installerPath) && RemoveFile(ConfirmFilePath(installerPath));
}

void LocateUninstaller(LocalProductInfo& local)
{
    local.uninstallerIndex = 0;
    if (local.uninstallerPaths.empty())
        return;
    // Without a minimum, any installed version will do. Versions are compared as numbers because
    // as text "10.0" sorts before "9.0".
    const bool installed =
        local.localVersion != NotInstalled &&
        (local.uninstallerMinVersion.empty() ||
         VersionToNumber(local.localVersion) >= VersionToNumber(local.uninstallerMinVersion));
    if (!installed) {
        local.uninstallerFound = false;
        return;
    }
    local.uninstallerFound = false;
    // The order of the paths is their priority: the first that exists wins. If none does, the
    // index stays 0.
    for (std::size_t i = 0; i < local.uninstallerPaths.size(); ++i) {
        local.uninstallerFound = UpdatePathExists(local.uninstallerPaths[i]);
        if (local.uninstallerFound) {
            local.uninstallerIndex = static_cast<std::int32_t>(i);
            return;
        }
    }
}

std::string GetUninstallerPath(const LocalProductInfo& local)
{
    if (local.uninstallerPaths.empty())
        return {};
    // A negative index turns into a huge one here, so it falls back to the first path like any
    // other index out of range.
    const auto index = static_cast<std::size_t>(local.uninstallerIndex);
    return index < local.uninstallerPaths.size() ? local.uninstallerPaths[index]
                                                 : local.uninstallerPaths.front();
}

}  // namespace Velmara::UpdateManager
