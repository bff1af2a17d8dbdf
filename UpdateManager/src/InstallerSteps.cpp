#include "UpdateManager/src/ConfirmFile.h"
#include "UpdateManager/src/Installer.h"
#include "UpdateManager/src/LogCategories.h"
#include "basictools/files/FileDigest.h"
#include "basictools/log/CLog.h"
#include "basictools/log/LogText.h"
#include "ziptool/src/poco/PocoArchive.h"

#include <Poco/Path.h>
#include <Poco/Zip/Decompress.h>

#include <fstream>

namespace Velmara::UpdateManager {

namespace fs = std::filesystem;

namespace {

bool RunProgram(const SpawnAndWait& spawn, const fs::path& path, bool silent, const std::string& argument,
                const char* what)
{
    LOG_NOTICE(kInstallCategory, "Open", silent ? " silent" : "", what, path.string());
    std::vector<std::string> argv = {path.string()};
    if (silent) {
        argv.emplace_back("/VERYSILENT");
        argv.emplace_back("/NORESTART");
    }
    if (!argument.empty())
        argv.push_back(argument);
    return spawn(path.string(), argv) == 0;
}

// What an installer archive may unpack to.
constexpr zip::ArchiveLimits kInstallerArchiveLimits{std::uint64_t{16} << 30};

}  // namespace

bool Installer::RunInstaller(const fs::path& path, bool silent) const
{
    return RunProgram(spawn, path, silent, installerArgument, " installer ");
}

bool Installer::RunUninstaller(const fs::path& path, bool silent) const
{
    return RunProgram(spawn, path, silent, "", " uninstaller ");
}

void Installer::EndWith(ProductState value)
{
    SetState(value);
    running = false;
}

void Installer::InstallMainFile()
{
    const std::string path = installerPath.string();
    LOG_NOTICE(kInstallCategory, "Run ", path, " ", installerArgument);
    progress = -1;
    running = true;
    try {
        if (!fs::exists(installerPath)) {
            LOG_ERROR(kInstallCategory, QuotedPath(path), " does not exist");
            errorText = "Installer file does not exist on disk:\n" + path + "\n";
            EndWith(ProductState::InstallError);
            return;
        }
        // Nothing unchecked is run: a package without a checksum counts as a mismatch.
        if (expectedChecksum.empty() || expectedChecksum != FileMd5Hex(installerPath)) {
            LOG_ERROR(kInstallCategory, "Invalid checksum of installer ", path);
            errorText = "Checksum failed " + path + "\n";
            EndWith(ProductState::InstallError);
            return;
        }
        if (ReadConfirmedExtension(installerPath) == ".zip") {
            if (Unzip(installerPath)) {
                EndWith(ProductState::InstallComplete);
            } else {
                LOG_ERROR(kInstallCategory, "Unzip failed of installer ", path);
                errorText = "Unzip failed " + path + "\n";
                EndWith(ProductState::Error);
            }
            return;
        }
        bool succeeded = RunInstaller(installerPath, silentInstall);
        if (succeeded) {
            LOG_NOTICE(kInstallCategory, "Install ok for installer ", path);
        } else if (silentInstall && RunInstaller(installerPath, false)) {
            succeeded = true;
            LOG_NOTICE(kInstallCategory,
                       "Install firstly failed with silent install then succeed for installer ", path);
        }
        if (!succeeded) {
            LOG_ERROR(kInstallCategory, "Install failed for installer ", path);
            errorText += "\nInstall failed " + path + "\n";
            EndWith(ProductState::InstallError);
            return;
        }
        EndWith(ProductState::InstallComplete);
    } catch (const fs::filesystem_error& error) {
        LOG_ERROR(kInstallCategory, "Failed to run installer: ", error.what());
        errorText = "Failed to run installer " + path + " " + error.what() + "\n";
        EndWith(ProductState::InstallError);
    }
}

void Installer::InstallComponents(const std::string& requestedKind)
{
    progress = -1;
    running = true;
    if (!requestedKind.empty()) {
        const auto found =
            std::find_if(componentFiles.begin(), componentFiles.end(),
                         [&](const ComponentFile& file) { return file.kind == requestedKind; });
        if (found == componentFiles.end()) {
            LOG_ERROR(kInstallCategory, "No component of kind ", requestedKind, " to install");
            errorText = "No component of kind " + requestedKind + "\n";
            SetState(ProductState::InstallError);
        } else if (InstallComponentFile(*found, requestedKind)) {
            SetState(ProductState::InstallComplete);
        }
        running = false;
        return;
    }
    for (ComponentFile& file : componentFiles) {
        if (!InstallComponentFile(file, requestedKind)) {
            LOG_ERROR(kInstallCategory, "Failed to run installer: ", QuotedPath(file.localPath.string()));
            SetState(ProductState::InstallError);
            running = false;
            return;
        }
    }
    SetState(ProductState::InstallComplete);
    running = false;
}

bool Installer::FailStep(ProductState value, const std::string& text)
{
    errorText = text;
    EndWith(value);
    return false;
}

bool Installer::InstallComponentFile(ComponentFile& component, const std::string& requestedKind)
{
    if (requestedKind.empty() && component.state != ProductState::InstallerAvailable)
        return true;
    const std::string path = component.localPath.string();
    LOG_NOTICE(kInstallCategory, "Run ", path, " ", installerArgument);
    try {
        if (!fs::exists(component.localPath)) {
            LOG_ERROR(kInstallCategory, QuotedPath(path), " does not exist");
            return FailStep(ProductState::InstallError, "File not existing " + path + "\n");
        }
        if (component.checksum.empty() || component.checksum != FileMd5Hex(component.localPath)) {
            LOG_ERROR(kInstallCategory, "Invalid checksum of installer ", path);
            return FailStep(ProductState::InstallError, "Checksum failed " + path + "\n");
        }
        if (ReadConfirmedExtension(component.localPath) == ".zip") {
            if (Unzip(component.localPath)) {
                component.state = ProductState::InstallComplete;
                SetState(ProductState::InstallInProgress);
                return true;
            }
            component.state = ProductState::Error;
            LOG_ERROR(kInstallCategory, "Unzip failed for installer ", path);
            return FailStep(ProductState::Error, "Unzip failed " + path + "\n");
        }
        bool succeeded = RunInstaller(component.localPath, true);
        if (succeeded) {
            LOG_NOTICE(kInstallCategory, "Install ok for installer ", path);
        } else if (silentInstall && RunInstaller(component.localPath, false)) {
            succeeded = true;
            LOG_NOTICE(kInstallCategory,
                       "Install firstly failed with silent install then succeed for installer ", path);
        }
        if (!succeeded) {
            errorText += "\nInstall failed " + path + "\n";
            EndWith(ProductState::InstallError);
            LOG_ERROR(kInstallCategory, "Error during install of ", path);
            return false;
        }
        component.state = ProductState::InstallComplete;
        SetState(ProductState::InstallInProgress);
        running = true;
        return true;
    } catch (const fs::filesystem_error& error) {
        LOG_ERROR(kInstallCategory, "Failed to run installer: ", error.what());
        return FailStep(ProductState::InstallError,
                        "Failed to run installer " + path + " " + error.what() + "\n");
    }
}

bool Installer::Unzip(const fs::path& path) const
{
    const fs::path destination = extractionFolder.empty() ? path.parent_path() : extractionFolder;
    try {
        std::ifstream stream(path, std::ios::binary);
        if (!stream)
            return false;
        // Decompress writes every entry as a plain file or folder, never as a link.
        const zip::PocoArchive archive = zip::ReadPocoArchive(stream);
        if (const auto refusal = zip::ArchiveRefusal(archive.entries, kInstallerArchiveLimits)) {
            LOG_ERROR(kInstallCategory, "Refused archive ", QuotedPath(path.string()), ": ", *refusal);
            return false;
        }
        stream.clear();
        stream.seekg(0);
        fs::create_directories(destination);
        Poco::Zip::Decompress decompress(stream, Poco::Path::forDirectory(destination.string()), false,
                                         false);
        decompress.decompressAllFiles();
        return true;
    } catch (const std::exception& error) {
        // A damaged archive ends this installation, never the install thread.
        LOG_ERROR(kInstallCategory, "Cannot extract ", QuotedPath(path.string()), ": ", error.what());
        return false;
    }
}

}  // namespace Velmara::UpdateManager
