#pragma once

#include "firmware_update/DeviceAcquisition.h"
#include "firmware_update/IUpdater.h"
#include "firmware_update/KeepAwake.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Velmara::FwUpdate {

// Writes a whole firmware update into one connected device: a package (Update) or a list of raw
// images (UpdateFiles). Runs on the caller's worker thread, one update at a time; GetProgress and
// GetStatusText may be read from any thread meanwhile.
class VelmaraUpdater {
public:
    using BeforeSetupHook = std::function<void(const UpdaterSetupContext& context, std::int32_t currentMethod,
                                               const ImageInfo& image)>;

    // What the updater uses of the system; tests replace them.
    struct Services {
        SleepFunction sleep = RealSleep();
        std::shared_ptr<IKeepAwake> keepAwake = std::make_shared<LoggedKeepAwake>();
        DeviceManagerFactory deviceManagers = DefaultDeviceManagerFactory();
    };

    static constexpr std::int32_t DefaultRetryCount = 5;
    static constexpr std::chrono::milliseconds RetryPause{500};

    explicit VelmaraUpdater(Progression& progression);
    VelmaraUpdater(Progression& progression, Services services);
    ~VelmaraUpdater();

    // A device manager given is borrowed; without one the updater makes its own for the run. Either
    // way the unit is the connected one with the identifier's serial or uid.
    FwUpdateErrorCode Update(const USB::UniqueDeviceIdentifier& device, const std::string& packagePath,
                             USB::IDeviceManager* manager);
    FwUpdateErrorCode UpdateFiles(std::int32_t productId, const USB::UniqueDeviceIdentifier& device,
                                  const std::vector<std::string>& files, USB::IDeviceManager* manager);

    // The current package's progress (Progression::NoFigure when there is none).
    float GetProgress() const;
    std::string GetStatusText() const;

    void SetContinueOnError(bool value) { mContinueOnError = value; }
    void SetRetry(bool value) { mRetry = value; }
    void SetRetryCount(std::int32_t value) { mRetryCount = value; }
    void SetDriverInterfaceId(std::wstring value) { mDriverInterfaceId = std::move(value); }
    void SetStartDelay(std::int64_t seconds) { mStartDelaySeconds = seconds; }
    void SetBeforeSetupHook(BeforeSetupHook hook) { mBeforeSetup = std::move(hook); }

private:
    struct Run;
    FwUpdateErrorCode RunUpdaters(const USB::UniqueDeviceIdentifier& device, PackageInfo& info,
                                  USB::IDeviceManager* manager);
    FwUpdateErrorCode RunOnDevice(Run& run, const USB::UniqueDeviceIdentifier& device,
                                  USB::IDeviceManager* manager);
    // Every way out of a run: the final teardown, the unit released, the extraction folder removed
    // and the keep-awake ended.
    void EndRun(Run& run, FwUpdateErrorCode result);
    FwUpdateErrorCode RunImages(Run& run);
    FwUpdateErrorCode WriteImage(Run& run, std::size_t k);
    // Replaces the image updater when the device or the method changed.
    FwUpdateErrorCode PrepareUpdater(Run& run, const ImageInfo& image);
    bool FillProgression(const PackageInfo& info);
    void FinishUpdate(PackageInfo& info);
    void SetStatusText(std::string text);

    Progression& mProgression;
    Services mServices;
    BeforeSetupHook mBeforeSetup;
    std::unique_ptr<IUpdater> mUpdater;
    USB::UniqueDeviceIdentifier mDevice;
    bool mContinueOnError = false;
    bool mRetry = false;
    std::int32_t mRetryCount = DefaultRetryCount;
    std::wstring mDriverInterfaceId;
    std::int64_t mStartDelaySeconds = 0;
    mutable std::mutex mTextMutex;
    std::string mStatusText;
};

}  // namespace Velmara::FwUpdate
