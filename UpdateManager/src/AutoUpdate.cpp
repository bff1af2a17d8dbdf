#include "UpdateManager/src/AutoUpdate.h"

#include "UpdateManager/src/LogCategories.h"
#include "UpdateManager/src/UpdateManager.h"
#include "UpdateManager/src/VersionNumber.h"
#include "basictools/log/CLog.h"
#include "basictools/platform/KnownFolders.h"

#include <stdexcept>
#include <system_error>

namespace Velmara::UpdateManager {

namespace fs = std::filesystem;

namespace {

// $XDG_DATA_HOME (the folder above the maker's folder of the user data folder).
fs::path DefaultDataHome()
{
    const auto data = Platform::FindFolder(Platform::Folder::UserData);
    return data ? fs::path(*data).parent_path().parent_path() : fs::path();
}

}  // namespace

AutoUpdate::AutoUpdate(const std::string& productName, const std::string& productKey,
                       const std::string& programFolder, const std::string& currentVersion,
                       const UpdateSettings& settings)
    : AutoUpdate(productName, productKey, programFolder, currentVersion, settings, Services{})
{}

AutoUpdate::AutoUpdate(const std::string& productName, const std::string& productKey,
                       const std::string& programFolder, const std::string& currentVersion,
                       const UpdateSettings& settings, Services services)
    : mProductKey(productKey),
      mProductName(productName),
      mServerAddress(settings.serverAddress),
      mAffinity(settings.affinity),
      mProgramFolder(programFolder),
      mServices(std::move(services))
{
    if (mServices.dataHome.empty())
        mServices.dataHome = DefaultDataHome();
    const std::uint64_t current = VersionToNumber(currentVersion);
    UpdateManager manager("", mServerAddress, "linux", settings.Headers(), mServices.downloadFolder);
    LocalProductInfo local;
    local.key = {productKey, "soft", "0"};
    local.name = productKey;
    local.localVersion = currentVersion;
    manager.AddProduct(local);
    try {
        mDescription = manager.GetProduct(local.key);
    } catch (const std::out_of_range&) {
        return;
    }
    const std::uint64_t latest = VersionToNumber(mDescription.latestVersion);
    LOG_NOTICE(kUpdateManagerCategory, "Latest Available version:", mDescription.latestVersion);
    if (latest > current) {
        mUpdateAvailable = mDescription.IsPlatformCompatible(mServices.platform);
        mResult = mUpdateAvailable ? Compatible : Incompatible;
    }
}

fs::path AutoUpdate::DataFolder() const
{
    const std::string maker = mProductName == "Velmara Hub" ? "VelmaraHub" : "Velmara";
    return mServices.dataHome / maker / mProductName / "temp";
}

std::vector<std::string> AutoUpdate::UpdaterArguments(const std::string& updaterPath,
                                                      const std::string& relaunchCommand,
                                                      const std::vector<std::string>& relaunchArguments) const
{
    std::vector<std::string> argv = {updaterPath, "--product-sku", mProductKey, "--server", mServerAddress};
    if (!mAffinity.empty()) {
        argv.emplace_back("--affinity");
        argv.push_back(mAffinity);
    }
    argv.emplace_back("--");
    argv.push_back(relaunchCommand);
    argv.insert(argv.end(), relaunchArguments.begin(), relaunchArguments.end());
    return argv;
}

bool AutoUpdate::CopyUpdater(const fs::path& source, fs::path& destination) const
{
    std::error_code error;
    if (!fs::exists(source, error)) {
        LOG_ERROR(kUpdateManagerCategory, "Updater tool not found.");
        return false;
    }
    const fs::path folder = DataFolder();
    // Only the last level is created, as the program's own data folder must exist.
    if (!fs::exists(folder, error) && !fs::create_directory(folder, error)) {
        LOG_ERROR(kUpdateManagerCategory, "Failed to copy updater to data.");
        return false;
    }
    destination = folder;
    if (!CopyDirectory(source, folder)) {
        LOG_ERROR(kUpdateManagerCategory, "Failed to copy updater to data.");
        return false;
    }
    return true;
}

bool AutoUpdate::Launch(const std::string& relaunchCommand, const std::vector<std::string>& relaunchArguments)
{
    const fs::path updater = mProgramFolder / UpdaterName;
    fs::path destination;
    if (!CopyUpdater(updater, destination)) {
        LOG_ERROR(kUpdateManagerCategory, "Aborting Auto Update.");
        return false;
    }
    const std::string copied = (destination / UpdaterName).string();
    mServices.exec(copied, UpdaterArguments(copied, relaunchCommand, relaunchArguments));
    // Only a failed replacement comes back here.
    LOG_ERROR(kUpdateManagerCategory, "Failed to launch the Auto Update.");
    return false;
}

bool CopyDirectory(const fs::path& source, const fs::path& destinationFolder)
{
    try {
        const fs::path target = destinationFolder / source.filename();
        if (fs::exists(fs::symlink_status(target)))
            fs::remove_all(target);
        if (!fs::is_directory(source)) {
            fs::copy_file(source, target);
            return true;
        }
        fs::create_directories(target);
        for (const fs::directory_entry& entry : fs::directory_iterator(source))
            if (!CopyDirectory(entry.path(), target))
                return false;
        return true;
    } catch (const fs::filesystem_error& error) {
        LOG_ERROR(kUpdateManagerCategory, "Cannot copy ", source.string(), ": ", error.what());
        return false;
    }
}

}  // namespace Velmara::UpdateManager
