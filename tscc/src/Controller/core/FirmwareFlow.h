#pragma once

#include "UpdateManager/src/AutoUpdate.h"
#include "UpdateManager/src/UpdateManager.h"
#include "UpdateManager/src/UpdateSettings.h"
#include "basictools/core/ProgramVersion.h"
#include "basictools/system/Sleep.h"
#include "firmware_update/Progression.h"
#include "firmware_update/VelmaraUpdater.h"
#include "tscc/src/Controller/core/FirmwarePrompts.h"
#include "tscc/src/Controller/core/ITessaroView.h"
#include "tscc/src/StateControllers/GuiTimers.h"
#include "velmarausblib/src/DeviceIdentifier.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace Velmara::Tessaro {

class TessaroController;

// What the firmware flow uses of the program; tests replace it.
struct FirmwareFlowServices {
    // Timer 0 watches a download (20 ms), 1 starts the upgrade after it (100 ms), 2 shows the
    // upgrade's progress (100 ms).
    std::shared_ptr<IGuiTimers> timers;
    IFirmwarePrompts* prompts = nullptr;
    UpdateManager::UpdateSettings settings;
    FwUpdate::VelmaraUpdater::Services updater;
    // The pause between the passes of the firmware check.
    SleepFunction sleep = RealSleep();
    UpdateManager::AutoUpdate::Services autoUpdate;
    // Where firmware is downloaded to; empty: the update manager's private folder.
    std::filesystem::path downloadFolder;
    // The running program (relaunched after a self-update) and where the chooser starts.
    std::string programPath;
    std::string desktopFolder;
};

// The controller's side of firmware and software updates: the unit's firmware version, the
// periodic check against the update server with its prompts, the firmware download, the firmware
// job (upgrade from a package or image, upload of the unit's image into a file) and the check for
// a newer version of the program. The update server is asked without any of the controller's
// locks; the GUI is reached only through posted calls.
class FirmwareFlow : public IFirmwareActions {
public:
    static constexpr int kDownloadTimer = 0;
    static constexpr int kStartUpgradeTimer = 1;
    static constexpr int kProgressTimer = 2;
    static constexpr int kCheckPasses = 100;  // passes of 200 ms between two checks of one unit
    static constexpr std::chrono::milliseconds kCheckPause{200};

    FirmwareFlow(TessaroController& controller, IUserPrompts& files, FirmwareFlowServices services);
    ~FirmwareFlow() override;
    FirmwareFlow(const FirmwareFlow&) = delete;
    FirmwareFlow& operator=(const FirmwareFlow&) = delete;

    // The action parameters.
    void StartFirmwareUpgrade(bool upgrade, const std::string& path, const std::string& version) override;
    void DownloadLatestFirmware(const std::string& productId) override;
    void UpgradeToLatestFirmware(const std::string& productId) override;

    // Reads the open unit's firmware version into "Firmware Version" (and "Production Firmware" of
    // the rack): posted when post is set, else set directly.
    void ReadFirmwareVersion(bool post);

    // The update-check thread: the self-update check (unless noUpdateOffer), then the firmware
    // check every 20 s while a unit is open. Restarts a running one.
    void StartSoftwareUpdateCheck(bool noUpdateOffer);
    void StopUpdateCheck();
    // One firmware check of the open unit; false when there was nothing to check.
    bool CheckFirmware();
    // Another unit opened: the periodic check forgets its version cache and checks the new unit at
    // once rather than at its next turn.
    void OtherUnitOpened();

    void OnTimer(int id);
    std::string GetFirmwareFilePattern() const;
    bool IsFirmwareFileValid(const std::string& path) const;
    // Waits for a running firmware job to end.
    void WaitForJob();
    UpdateManager::UpdateManager& Manager() { return *mManager; }

private:
    struct Job {
        std::string path;
        // A downloaded file: written only when its MD5 digest is this one. None for a file the user
        // chose.
        std::optional<std::string> expectedMd5;
        USB::UniqueDeviceIdentifier device;
        bool upgrade = true;
    };

    std::optional<std::int32_t> Id(const std::string& name) const;
    void Post(const std::string& name, float value);
    void PostText(const std::string& name, const std::string& text);
    UpdateManager::ProductKey FirmwareKey(const std::string& productId) const;
    void StartTimer(int id, int intervalMs);
    void StopTimer(int id);

    void StartCheckThread(bool skipSoftwareCheck, bool noUpdateOffer);
    void SoftwareUpdateCheck(bool skip, bool noUpdateOffer, int generation);
    void FirmwareCheckLoop();
    void AskInstallSoftwareUpdate(const std::string& programPath, int generation);
    // True when the user accepted and the updater took over.
    bool OfferSoftwareUpdate(const std::string& programPath);
    void ShowFirmwarePrompt(bool outdated, const std::string& version);
    void OnUpdateFirmwareClicked();
    void OnSkipFirmwareVersionClicked();
    void ShowSettingsTab();

    std::optional<std::string> PrepareFirmwareUpgrade(bool upgrade, std::string path,
                                                      const std::string& version);
    // Why the file may not be written into the unit, or the unit's image read into it, as the
    // status shows it; none when it may. A model whose files are plain images takes only the files
    // IsFirmwareFileValid passes (a downloaded file is refused by the name the update server gave
    // it). A ".bin" file is a plain image on every model and holds at least the smallest image; a
    // package's images are checked when it is read.
    std::optional<std::string> RefusalOf(bool upgrade, const std::string& path, const std::string& pattern,
                                         bool downloaded) const;
    // A file refused before anything was written: the status says why beside an empty progress
    // bar, and a refused download is deleted (the next download fetches the file again).
    void ShowRefusal(const std::string& status, bool downloaded);
    void DiscardDownload();
    // After a job refused before anything was written: the upgrade buttons, which the download
    // disabled, show the firmware product's state again.
    void ShowUpgradeButtonsAgain();
    void StartJob(Job job);
    void RunFirmwareUpgradeJob(const Job& job);
    // Writes the file at path (the job's file, or its checked copy) or reads the unit into it.
    FwUpdate::FwUpdateErrorCode WriteFirmware(const Job& job, const std::string& path);
    // A downloaded file whose digest is not the one expected: nothing is written.
    void RefuseDownload(const Job& job);
    FwUpdate::FwUpdateErrorCode UploadFromDevice(const Job& job);
    void MonitorFirmwareDownload();
    // Why the update manager knows no firmware of the product: no server, or no answer of it yet.
    std::string UnknownFirmwareText(const std::string& productId) const;
    // A download that cannot end: the status bar stays up and says so.
    void ShowDownloadFailure(ITessaroView* view);

    TessaroController& mController;
    IUserPrompts& mFiles;
    FirmwareFlowServices mServices;
    std::unique_ptr<UpdateManager::UpdateManager> mManager;
    FwUpdate::Progression mProgression;
    FwUpdate::VelmaraUpdater mUpdater;

    std::mutex mCacheMutex;
    std::string mLastShownVersion;
    std::atomic<bool> mStopCheck{false};
    std::atomic<bool> mCheckSoon{false};
    std::thread mCheckThread;
    int mCheckGeneration = 0;  // GUI thread: counts the starts of the check thread
    std::mutex mAutoUpdateMutex;
    std::unique_ptr<UpdateManager::AutoUpdate> mAutoUpdate;
    // GUI thread: the downloaded file's digest for its job.
    std::optional<std::string> mPendingExpectedMd5;
    std::thread mJobThread;
};

}  // namespace Velmara::Tessaro
