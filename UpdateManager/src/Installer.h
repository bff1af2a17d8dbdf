#pragma once

#include "UpdateManager/src/ComponentFile.h"
#include "UpdateManager/src/ProcessLaunch.h"
#include "UpdateManager/src/ProductKey.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Velmara::UpdateManager {

// The download-and-install status of one product: its state, the downloaded main file, the
// uninstaller, the component files and what steers an installation. From the hand-over to the
// install thread until that step has ended only the install thread writes the record; state,
// running and held are atomic so the manager may read them meanwhile.
class Installer {
public:
    static constexpr std::uint32_t AllFormats = 0x3F;

    Installer() = default;
    Installer(const Installer& other);
    Installer& operator=(const Installer& other);
    virtual ~Installer() = default;

    void Initialise(const std::string& downloadAddress, const std::string& checksum,
                    const std::filesystem::path& installerPath, const std::filesystem::path& uninstallerPath,
                    ProductState state, const std::string& localVersion, const std::string& latestVersion,
                    const ProductKey& key);
    // The state from the versions and the download found on disk.
    void ComputeState(const std::string& localVersion, const std::string& latestVersion);
    void ComputeComponentState(ComponentFile& component) const;
    // Whether the product installs component by component.
    bool IsPatchInstall() const;
    void SetFormatSelection(std::uint32_t mask) { formatSelection = mask & AllFormats; }

    // The ".confirm" side file of localPath, or of the installer path when localPath is empty.
    void WriteConfirmFile(const std::string& checksum, const std::string& extension,
                          const std::filesystem::path& localPath, const std::string& version) const;

    // Installation steps, on the install thread.
    void InstallMainFile();
    void InstallComponents(const std::string& requestedKind);
    bool InstallComponentFile(ComponentFile& component, const std::string& requestedKind);
    bool Unzip(const std::filesystem::path& path) const;
    bool RunInstaller(const std::filesystem::path& path, bool silent) const;
    bool RunUninstaller(const std::filesystem::path& path, bool silent) const;

    ProductState State() const { return state.load(); }
    void SetState(ProductState value) { state.store(value); }
    bool IsRunning() const { return running.load(); }
    // Whether the install thread holds the record (set by the hand-over, cleared after the step).
    bool IsHeld() const { return held.load(); }

    bool initialised = false;
    ProductKey key;
    std::string downloadAddress;
    std::string expectedChecksum;
    std::filesystem::path installerPath;
    std::filesystem::path uninstallerPath;
    std::uint64_t bytesOnDisk = 0;
    std::atomic<ProductState> state{ProductState::Error};
    std::string errorText;
    bool silentInstall = false;
    std::uint32_t formatSelection = 0;
    std::atomic<bool> running{false};
    std::atomic<bool> held{false};
    std::string installerArgument;
    std::filesystem::path extractionFolder;
    double progress = 0;
    std::vector<ComponentFile> componentFiles;
    std::string requestedComponentKind;
    std::vector<std::string> deliveredHashes;
    // How installers and uninstallers are started (tests replace it).
    SpawnAndWait spawn = SystemSpawnAndWait();

private:
    void EndWith(ProductState value);
    // Sets the error text and ends the step in the state; false.
    bool FailStep(ProductState value, const std::string& text);
};

}  // namespace Velmara::UpdateManager
