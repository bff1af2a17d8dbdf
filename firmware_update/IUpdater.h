#pragma once

#include "firmware_update/FwUpdateErrorCode.h"
#include "firmware_update/PackageInfo.h"
#include "firmware_update/Progression.h"
#include "firmware_update/UpdateSleep.h"
#include "velmarausblib/src/DeviceIdentifier.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace Velmara::USB {
class IDeviceManager;
}

namespace Velmara::FwUpdate {

// What an image updater is given when a run of images starts or ends.
struct UpdaterSetupContext {
    USB::IDeviceManager* manager = nullptr;  // not owned
    USB::UniqueDeviceIdentifier device;
    std::string version;
    bool failed = false;
};

// One image to write.
struct UpdateParameters {
    virtual ~UpdateParameters() = default;

    USB::IDeviceManager* manager = nullptr;  // not owned
    USB::UniqueDeviceIdentifier device;
    std::string imagePath;
    // The target image number handed to the device.
    std::int32_t imageNumber = 0;
    std::uint32_t imageCount = 1;
    // The image's place in the run (0 for the first): its span of the progress figure.
    std::uint32_t position = 0;
    bool lastImage = false;
    ExtraKeys extraKeys;
};

struct DfuUpdateParameters : UpdateParameters {
    bool download = true;  // false: read the device's image into the file
    bool firstImage = false;
    std::int64_t startDelaySeconds = 0;
};

// Writes images of one update method into a device.
class IUpdater {
public:
    explicit IUpdater(std::uint16_t productId) : mProductId(productId) {}
    virtual ~IUpdater() = default;

    virtual FwUpdateErrorCode Setup(const UpdaterSetupContext& context);
    virtual FwUpdateErrorCode Teardown(const UpdaterSetupContext& context, bool final);
    virtual FwUpdateErrorCode Update(const UpdateParameters& parameters) = 0;
    virtual std::uint8_t GetLastDfuStatus() const { return 0; }
    std::string GetStatusText() const;

protected:
    void SetStatusText(std::string text);
    std::uint16_t ProductId() const { return mProductId; }

private:
    std::uint16_t mProductId;
    mutable std::mutex mTextMutex;
    std::string mStatusText;
};

// The updater of a method (only DFU, 1, has one); throws std::runtime_error "Unknown Updater type
// to construct." for the others.
std::unique_ptr<IUpdater> CreateUpdater(std::int32_t method, std::int32_t productId, Progression& progression,
                                        SleepFunction sleep);

// The parameters of a method; throws std::runtime_error "Unknown UpdateParameters type to
// construct." for the others.
std::unique_ptr<UpdateParameters> CreateUpdateParameters(
    std::int32_t method, USB::IDeviceManager& manager, const USB::UniqueDeviceIdentifier& device,
    const std::string& imagePath, bool lastImage, std::int32_t imageNumber, std::uint32_t imageCount,
    std::uint32_t position, bool firstImage, std::int64_t startDelaySeconds, const ExtraKeys& extraKeys);

}  // namespace Velmara::FwUpdate
