#pragma once

#include "updater/src/UpdaterManager.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace Velmara::Updater {

// What the update shows and asks of its window.
class IUpdaterView {
public:
    virtual ~IUpdaterView() = default;
    virtual void SetMessage(const std::string& text) = 0;
    // 0..1; below 0 or above 1 shows a busy bar.
    virtual void SetProgress(double value) = 0;
    // Hides the progress bar and shows the "Launch Installer" and "Quit" buttons.
    virtual void ShowInstallButtons() = 0;
    virtual void SetAlwaysOnTop(bool onTop) = 0;
    // Ends the program (the window's close-button action).
    virtual void Quit() = 0;
};

// One software update of one product: download, silent install, and the outcome the program
// reads when it ends (relaunch the caller, and whether the update succeeded). Runs on the message
// thread; the manager tells it of changes from inside the operations it calls itself.
class UpdaterFlow : public UpdateManager::IEventListener<UpdateManager::ProductChangedEvent> {
public:
    static constexpr std::uint32_t MaxDownloadRestarts = 5;
    static constexpr std::chrono::milliseconds RestartPause{200};
    static constexpr const char* Downloading = "Downloading latest version...";
    static constexpr const char* Installing = "Install in progress...";
    static constexpr const char* UpdateFailed = "Update failed.";
    static constexpr const char* InstallFailed = "Install failed.";

    using Pause = std::function<void(std::chrono::milliseconds)>;

    // pause blocks the calling thread after a download restart (sleeps when empty).
    UpdaterFlow(IUpdaterManager& manager, IUpdaterView& view, const std::string& productKey,
                Pause pause = {});
    ~UpdaterFlow() override;
    UpdaterFlow(const UpdaterFlow&) = delete;
    UpdaterFlow& operator=(const UpdaterFlow&) = delete;

    // Adds the product and launches its download; false when there is nothing to update (the
    // program then ends with exit code 1 before showing its window).
    bool Start();
    // No more notifications.
    void Stop();
    // Every 50 ms: the manager's step, progress, and the end of the update.
    void Tick();
    // The "Launch Installer" button: the installer again, interactively.
    void LaunchInstaller();

    bool RelaunchRequested() const { return mRelaunchRequested; }
    bool UpdateSucceeded() const { return mUpdateSucceeded; }
    bool Finished() const { return mFinished; }

    void OnEvent(const UpdateManager::ProductChangedEvent& event) override;

private:
    static Pause DefaultPause();
    void RefreshStatus();
    void HandleState(const ProductStatus& status);
    void DownloadStopped();
    void ShowInstallFailed();
    // "Update failed.", followed by the reason when there is one.
    void Fail(const std::string& reason = {});
    void ProductLost();

    IUpdaterManager& mManager;
    IUpdaterView& mView;
    const UpdateManager::ProductKey mKey;
    const Pause mPause;
    bool mListening = false;
    bool mFinished = false;
    bool mRelaunchRequested = false;
    bool mUpdateSucceeded = false;
    bool mInstallerLaunched = false;
    std::uint32_t mRetries = 0;
};

}  // namespace Velmara::Updater
