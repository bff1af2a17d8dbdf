#pragma once

#include "velmarausblib/src/Device.h"
#include "velmarausblib/src/IDeviceManager.h"
#include "velmarausblib/src/PollClock.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

struct libusb_device;

namespace Velmara::USB {

namespace Platform {
class LibusbHotplugSource;
}

// Tunables of a libusb device manager; tests shorten the waits.
struct LibusbManagerOptions {
    // How long a selected unit may take to come back in DFU mode.
    std::chrono::milliseconds dfuReturnTimeout{30000};
    // The clock of each unit's waits (interface closing, DFU busy pauses).
    std::function<std::shared_ptr<PollClock>()> clockFactory = [] {
        return std::make_shared<SteadyPollClock>();
    };
    // Whether a registered manager also listens to libusb's own hot-plug callbacks.
    bool libusbHotplugSource = true;
};

// The device manager over libusb: enumerates the family's units, reconciles its list with the bus
// on every hot-plug event, and runs firmware transfers on a worker thread it owns.
class LibusbDeviceManager : public IDeviceManager {
public:
    // libusbChoice: 0 binds the system libusb, 1 installs the null table, 2 keeps the installed
    // one. Throws CException when no table ends up installed.
    LibusbDeviceManager(DeviceManagerType type, const std::vector<ProductEntry>& products, int libusbChoice,
                        bool registerHotplug, bool vendorFilter, LibusbManagerOptions options = {});
    ~LibusbDeviceManager() override;

    void OnHotplugEvent(const UniqueDeviceIdentifier& identifier, bool arrived) override;
    int GetDeviceCount() override;
    std::set<UniqueDeviceIdentifier> GetDevices() override;
    bool IsDevicePresent(std::uint16_t productId, std::uint16_t vendorId) override;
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

    // "<bus in lower-case hexadecimal without leading zeros><six port numbers in decimal>".
    static std::string MakeLocationId(libusb_device* device);
    // The address of the libusb device object as text: stable while libusb keeps the object.
    static std::string MakeUid(libusb_device* device);

protected:
    // A libusb unit's bulk function is its Collage data interface.
    std::shared_ptr<ICommunicationInterface> GetInterface(const UniqueDeviceIdentifier& identifier,
                                                          InterfaceKind kind) override;

private:
    UniqueDeviceIdentifier MakeIdentifier(libusb_device* device);
    void AddDevice(libusb_device* device, UniqueDeviceIdentifier& identifier);
    void RemoveDevice(const std::string& uid);
    bool Contains(const UniqueDeviceIdentifier& identifier) const;
    Device& FindDevice(const UniqueDeviceIdentifier& identifier);
    std::optional<UniqueDeviceIdentifier> Selection();
    void StartWorker(std::function<DeviceStatus()> job, std::shared_ptr<DfuInterface> dfu);
    void JoinWorker();

    LibusbManagerOptions mOptions;
    bool mVendorFilter;
    bool mRegistered = false;

    mutable std::mutex mDeviceMutex;
    std::map<std::string, Device> mDevices;

    std::mutex mDfuMutex;
    std::condition_variable mDfuCondition;
    bool mDfuPresent = false;
    std::optional<UniqueDeviceIdentifier> mDfuSelection;

    std::unique_ptr<Platform::LibusbHotplugSource> mHotplugSource;

    std::mutex mWorkerMutex;
    std::thread mWorker;
    std::shared_ptr<DfuInterface> mWorkerInterface;
};

}  // namespace Velmara::USB
