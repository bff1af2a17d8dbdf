#include "UpdateManager/src/Installer.h"

#include "UpdateManager/src/ConfirmFile.h"
#include "UpdateManager/src/LogCategories.h"
#include "UpdateManager/src/VersionNumber.h"
#include "basictools/files/FileDigest.h"
#include "basictools/log/CLog.h"

#include <algorithm>
#include <array>
#include <system_error>

namespace Velmara::UpdateManager {

namespace fs = std::filesystem;

namespace {

constexpr std::array<const char*, 6> FormatTags = {"_aax.",  "_nks.",  "_standalone.",
                                                   "_vst2.", "_vst3.", "_au."};

// Whether the file exists; a file-system error is logged and counts as absent.
bool Exists(const fs::path& path)
{
    std::error_code error;
    const bool exists = fs::exists(path, error);
    if (error)
        LOG_WARNING(kUpdateManagerCategory, "Failed to check file existence. (", error.message(), ")");
    return exists && !error;
}

// Whether a download of the checksum and version the server now describes may be on disk at path: an
// earlier, finished download of something else is deleted with its side file, to be fetched again.
bool MayHoldDownload(const fs::path& path, const std::string& checksum, const std::string& version)
{
    if (!Exists(path))
        return false;
    if (!IsStaleDownload(path, checksum, version))
        return true;
    LOG_NOTICE(kUpdateManagerCategory, "The download ", path.string(), " is not version ", version,
               " with the checksum the server gives: it is fetched again");
    for (const fs::path& file : {path, ConfirmFilePath(path)}) {
        std::error_code error;
        fs::remove(file, error);
        if (error)
            LOG_ERROR(kUpdateManagerCategory, "Failed to remove ", file.string(), " (", error.message(), ")");
    }
    return Exists(path);
}

}  // namespace

Installer::Installer(const Installer& other)
{
    *this = other;
}

Installer& Installer::operator=(const Installer& other)
{
    if (this == &other)
        return *this;
    // While the install thread holds the record, its error text, progress and component files are
    // the thread's own: a copy leaves them as they were.
    const bool threadOwned = other.IsHeld();
    initialised = other.initialised;
    key = other.key;
    downloadAddress = other.downloadAddress;
    expectedChecksum = other.expectedChecksum;
    installerPath = other.installerPath;
    uninstallerPath = other.uninstallerPath;
    bytesOnDisk = other.bytesOnDisk;
    state.store(other.state.load());
    if (!threadOwned) {
        errorText = other.errorText;
        progress = other.progress;
        componentFiles = other.componentFiles;
    }
    silentInstall = other.silentInstall;
    formatSelection = other.formatSelection;
    running.store(other.running.load());
    held.store(other.held.load());
    installerArgument = other.installerArgument;
    extractionFolder = other.extractionFolder;
    requestedComponentKind = other.requestedComponentKind;
    deliveredHashes = other.deliveredHashes;
    spawn = other.spawn;
    return *this;
}

void Installer::Initialise(const std::string& address, const std::string& checksum, const fs::path& installer,
                           const fs::path& uninstaller, ProductState initialState,
                           const std::string& localVersion, const std::string& latestVersion,
                           const ProductKey& productKey)
{
    silentInstall = false;
    formatSelection = 0;
    installerArgument.clear();
    extractionFolder.clear();
    key = productKey;
    downloadAddress = address;
    expectedChecksum = checksum;
    installerPath = installer;
    uninstallerPath = uninstaller;
    state = initialState;
    bytesOnDisk = 0;
    ComputeState(localVersion, latestVersion);
    initialised = true;
}

void Installer::ComputeComponentState(ComponentFile& component) const
{
    if (component.hash == component.installedHash ||
        std::find(deliveredHashes.begin(), deliveredHashes.end(), component.hash) != deliveredHashes.end()) {
        component.state = ProductState::UpToDate;
        return;
    }
    if (formatSelection != AllFormats) {
        for (std::size_t bit = 0; bit < FormatTags.size(); ++bit) {
            if ((formatSelection & (1u << bit)) == 0 &&
                component.name.find(FormatTags[bit]) != std::string::npos) {
                component.state = ProductState::UpToDate;
                return;
            }
        }
    }
    component.state = !component.downloadAddress.empty() && !component.localPath.empty()
                          ? ProductState::UpdateNeeded
                          : ProductState::Unknown;
}

bool Installer::IsPatchInstall() const
{
    if (key.type != "soft")
        return false;
    const bool allNeeded =
        std::all_of(componentFiles.begin(), componentFiles.end(), [](const ComponentFile& file) {
            return (file.state == ProductState::UpdateNeeded ||
                    file.state == ProductState::InstallerAvailable) &&
                   file.hash != "unused";
        });
    if (componentFiles.empty())
        return false;
    if (std::any_of(componentFiles.begin(), componentFiles.end(),
                    [](const ComponentFile& file) { return file.downloadAddress.empty(); })) {
        LOG_ERROR("install", "Some of the components have empty download URL");
        return false;
    }
    if (formatSelection != AllFormats) {
        LOG_INFO("install", "Force patch install when a plugin format is not selected for product ", key.sku);
        return true;
    }
    if (downloadAddress.size() >= 4 && downloadAddress.compare(downloadAddress.size() - 4, 4, ".zip") == 0) {
        LOG_NOTICE("install", "Force patch install for zip ", downloadAddress);
        return true;
    }
    if (std::any_of(componentFiles.begin(), componentFiles.end(),
                    [](const ComponentFile& file) { return file.hash == "force"; })) {
        if (silentInstall)
            LOG_NOTICE("install", "Force patch install in silent mode for product ", key.sku);
        return silentInstall;
    }
    return silentInstall && !allNeeded;
}

void Installer::ComputeState(const std::string& localVersion, const std::string& latestVersion)
{
    LOG_INFO(kUpdateManagerCategory, "Installer computing status ", ProductStateName(State()),
             " localVersion:", localVersion, " latestVersion:", latestVersion);
    if (State() == ProductState::InstallError)
        return;
    bytesOnDisk = 0;
    if (State() == ProductState::DownloadInProgress)
        return;
    const std::uint64_t local = VersionToNumber(localVersion);
    const std::uint64_t latest = VersionToNumber(latestVersion);
    if (State() == ProductState::InstallComplete) {
        SetState(ProductState::UpToDate);
        return;
    }
    if (latest == 0) {
        SetState(ProductState::Unknown);
        return;
    }
    if (latest <= local) {
        SetState(ProductState::UpToDate);
        return;
    }

    const bool patch = IsPatchInstall();
    bool filePresent = false;
    bool sideFilesPresent = true;
    std::uint64_t byteCount = 0;
    if (patch) {
        for (ComponentFile& file : componentFiles) {
            ComputeComponentState(file);
            if (file.state == ProductState::UpdateNeeded &&
                MayHoldDownload(file.localPath, file.checksum, file.version)) {
                filePresent = true;
                sideFilesPresent = sideFilesPresent && Exists(ConfirmFilePath(file.localPath));
                byteCount += FileSizeOrZero(file.localPath);
            }
        }
    } else {
        filePresent = MayHoldDownload(installerPath, expectedChecksum, latestVersion);
        sideFilesPresent = Exists(ConfirmFilePath(installerPath));
    }

    bool complete = false;
    bool paused = false;
    if (!filePresent) {
        bytesOnDisk = 0;
    } else if (sideFilesPresent) {
        if (patch) {
            complete = true;
            for (ComponentFile& file : componentFiles) {
                if (file.state != ProductState::UpdateNeeded)
                    continue;
                const bool verified =
                    VerifyAgainstConfirmFile(file.localPath, ConfirmFilePath(file.localPath));
                complete = complete && verified;
                if (verified)
                    file.state = ProductState::InstallerAvailable;
            }
        } else {
            complete = VerifyAgainstConfirmFile(installerPath, ConfirmFilePath(installerPath));
        }
    }
    if (filePresent && !complete) {
        paused = true;
        if (patch) {
            bytesOnDisk = byteCount;
            paused = std::all_of(componentFiles.begin(), componentFiles.end(), [](const ComponentFile& file) {
                return file.state == ProductState::InstallerAvailable ||
                       file.state == ProductState::UpToDate || file.state == ProductState::UpdateNeeded;
            });
        } else {
            bytesOnDisk = FileSizeOrZero(installerPath);
        }
    }

    if (complete)
        SetState(ProductState::InstallerAvailable);
    else if (paused && State() != ProductState::DownloadInterrupted)
        SetState(ProductState::DownloadPaused);
    else if (!paused)
        SetState(ProductState::UpdateNeeded);
    LOG_INFO(kUpdateManagerCategory, "Download computing status ", ProductStateName(State()),
             " download_has_paused:", paused, " download_has_complete:", complete);
}

void Installer::WriteConfirmFile(const std::string& checksum, const std::string& extension,
                                 const fs::path& localPath, const std::string& version) const
{
    Velmara::UpdateManager::WriteConfirmFile(localPath.empty() ? installerPath : localPath, checksum,
                                             extension, version);
}

}  // namespace Velmara::UpdateManager
