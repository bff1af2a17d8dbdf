#pragma once

#include "velmarausblib/src/IDeviceManager.h"
#include "velmarausblib/src/PollClock.h"
#include "velmarausblib/src/driverapi/DriverBackends.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace Velmara::USB {

class Device;
class ICommunicationInterface;

// The device manager over the audio driver's API: the family's units the driver lists, followed
// across hot-plug, and the driver's own DFU procedure. The back end comes from the driver
// registry; construction logs why none can be loaded and throws DriverMissingError with that text.
class TUSBDeviceManager : public IDeviceManager {
public:
    TUSBDeviceManager(DeviceManagerType type, const std::vector<ProductEntry>& products,
                      const std::wstring& driverClassId,
                      std::shared_ptr<PollClock> clock = std::make_shared<SteadyPollClock>());
    ~TUSBDeviceManager() override;

    void OnHotplugEvent(const UniqueDeviceIdentifier& identifier, bool arrived) override;
    int GetDeviceCount() override;
    std::set<UniqueDeviceIdentifier> GetDevices() override;
    bool IsConnected(const UniqueDeviceIdentifier& identifier) override;
    DeviceStatus GetDeviceDescriptor(const UniqueDeviceIdentifier& identifier,
                                     libusb_device_descriptor& descriptor) override;
    DeviceStatus SelectDfuDevice(const UniqueDeviceIdentifier& identifier) override;
    DeviceStatus StartDfuDownload(unsigned int image, bool flag) override;
    DeviceStatus StartDfuUpload() override;
    DeviceStatus GetDfuStatus(DfuProgress& progress) override;
    DeviceStatus EndDfu(bool release) override;
    bool IsDfuDeviceSelected() override;
    bool RefreshDevices() override;

    // How often, and how far apart, an arrival looks for its device in the driver's listing.
    static constexpr int ArrivalListingAttempts = 10;
    static constexpr std::chrono::milliseconds ArrivalListingPause{50};

protected:
    std::shared_ptr<ICommunicationInterface> GetInterface(const UniqueDeviceIdentifier& identifier,
                                                          InterfaceKind kind) override;

private:
    UniqueDeviceIdentifier MakeIdentifier(std::uint32_t index);
    void AddDevice(UniqueDeviceIdentifier& identifier, const OpenParameters& parameters);
    void AddListedDevices();
    OpenParameters Parameters(std::uint32_t index, InterfaceKind parameterKind) const;
    // Finds the unit's index in the driver's listing; reindexes the other listed units.
    bool ListArrival(UniqueDeviceIdentifier& identifier);
    void Reindex(Device& device, std::uint32_t index);
    Device* SelectedDevice();  // under the device mutex

    DriverBackend mBackend;
    std::shared_ptr<PollClock> mClock;
    std::mutex mDeviceMutex;
    std::mutex mEnumerationMutex;
    std::map<std::string, std::unique_ptr<Device>> mDevices;
    // Written by the updater's thread; whether a unit is selected is asked from any thread.
    std::optional<UniqueDeviceIdentifier> mDfuSelection;
    std::atomic<bool> mDfuSelected{false};
};

}  // namespace Velmara::USB
