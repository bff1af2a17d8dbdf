#pragma once

#include "simulator/src/SimClock.h"
#include "simulator/src/SimDfu.h"
#include "simulator/src/SimRequestLog.h"
#include "simulator/src/SimUnit.h"
#include "velmarausblib/src/IHotplugSource.h"
#include "velmarausblib/src/driverapi/IDriverApi.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::Simulator {

// Arrivals and removals of the simulated devices, for the hot-plug notifier, or for a sink that
// takes them instead (the shared bus, which sends them to its programs).
class SimHotplugSource : public USB::IHotplugSource {
public:
    using Sink = std::function<void(const USB::UniqueDeviceIdentifier& identifier, bool arrived)>;
    void SetSink(Sink sink)
    {
        std::lock_guard lock(mSinkMutex);
        mSink = std::move(sink);
    }
    void Emit(const USB::UniqueDeviceIdentifier& identifier, bool arrived)
    {
        std::unique_lock lock(mSinkMutex);
        if (!mSink) {
            lock.unlock();
            IHotplugSource::Emit(identifier, arrived);
            return;
        }
        mSink(identifier, arrived);
    }

private:
    std::mutex mSinkMutex;
    Sink mSink;
};

// Simulated units behind the driver API. Units are added from a units file or by tests; each unit
// is one USB device (two for a rack: its audio device and its communication device, same serial).
// Every request on an opened device is recorded. Test hooks: plug and unplug, a front-panel change,
// failing the next requests, and a delayed listing. A unit restarts (leaves the bus and comes back)
// when the DFU procedure of the last transfer of an update ends (SimDfu).
class Simulator : public USB::IDriverApi {
public:
    explicit Simulator(std::shared_ptr<SimClock> clock = std::make_shared<SteadySimClock>());
    ~Simulator() override;

    // Hosts the unit (unplugged); false when a unit with that serial exists or the model is unknown.
    bool AddUnit(const SimUnit& unit);
    // Plugs or unplugs every device of the unit with the serial; a rack's devices can be handled one
    // by one with the product identifier. False when nothing changed.
    bool Plug(const std::string& serial, std::optional<std::uint16_t> productId = std::nullopt);
    bool Unplug(const std::string& serial, std::optional<std::uint16_t> productId = std::nullopt);
    // The instance id (and hot-plug uid) of a device.
    std::optional<std::string> DeviceInstanceId(const std::string& serial, std::uint16_t productId) const;

    // A value changed on the unit itself: stored memory bytes, queued driver notifications.
    bool SetMemory(const std::string& serial, const MemoryKey& key, const std::vector<std::uint8_t>& bytes);
    std::optional<std::vector<std::uint8_t>> GetMemory(const std::string& serial, const MemoryKey& key) const;
    bool QueueNotification(const std::string& serial, const USB::DriverNotification& notification);
    bool SetSampleRateFromPanel(const std::string& serial, std::uint32_t rate);
    // Any other state of a unit, edited in place under the simulator's lock.
    bool EditUnit(const std::string& serial, const std::function<void(SimUnit&)>& edit);

    // The next count device requests (with request, those of that request code only) answer the
    // status and change nothing.
    void FailNextRequests(int count, USB::DriverStatus status,
                          std::optional<std::uint8_t> request = std::nullopt);
    // Devices plugged from now on stay out of the driver's listing for the next count enumerations.
    void DelayListing(int count);
    void FailDfu(USB::DriverStatus completionStatus);
    // The serial of the unit the last DFU transfer started on; empty before any.
    std::string DfuTarget() const;

    std::vector<SimRequest> Requests() const { return mLog.Requests(); }
    void ClearRequests() { mLog.Clear(); }
    bool LogRequestsTo(const std::string& path) { return mLog.WriteTo(path); }
    std::size_t OpenHandleCount() const;
    std::shared_ptr<SimHotplugSource> HotplugSource() const { return mHotplug; }

    // The driver API.
    bool CheckApiVersion(std::uint32_t major, std::uint32_t minor) override;
    std::uint32_t GetApiVersion() override;
    USB::DriverStatus EnumerateDevices() override;
    std::uint32_t GetDeviceCount() override;
    USB::DriverStatus OpenDeviceByIndex(std::uint32_t index, USB::DriverHandle& handle) override;
    USB::DriverStatus CloseDevice(USB::DriverHandle handle) override;
    USB::DriverStatus GetDeviceProperties(USB::DriverHandle handle,
                                          USB::DriverDeviceProperties& properties) override;
    USB::DriverStatus GetDeviceInstanceIdString(USB::DriverHandle handle,
                                                std::u16string& instanceId) override;
    USB::DriverStatus UnregisterPnpNotification() override;
    USB::DriverStatus ClassVendorRequestOut(USB::DriverHandle handle, std::uint32_t recipient,
                                            std::uint32_t kind, std::uint8_t request, std::uint16_t wIndex,
                                            std::uint16_t wValue, std::uint16_t length,
                                            const std::uint8_t* data, std::uint32_t& transferred,
                                            unsigned int timeoutMs) override;
    USB::DriverStatus ClassVendorRequestIn(USB::DriverHandle handle, std::uint32_t recipient,
                                           std::uint32_t kind, std::uint8_t request, std::uint16_t wIndex,
                                           std::uint16_t wValue, std::uint16_t length, std::uint8_t* data,
                                           std::uint32_t& transferred, unsigned int timeoutMs) override;
    USB::DriverStatus AudioControlRequestSet(USB::DriverHandle handle, std::uint8_t entity,
                                             std::uint8_t request, std::uint8_t selector,
                                             std::uint8_t channel, const std::uint8_t* data,
                                             std::uint16_t length, std::uint32_t& transferred,
                                             unsigned int timeoutMs) override;
    USB::DriverStatus AudioControlRequestGet(USB::DriverHandle handle, std::uint8_t entity,
                                             std::uint8_t request, std::uint8_t selector,
                                             std::uint8_t channel, std::uint8_t* data, std::uint16_t length,
                                             std::uint32_t& transferred, unsigned int timeoutMs) override;
    USB::DriverStatus ReadDeviceNotification(USB::DriverHandle handle,
                                             USB::DriverNotification& notification) override;
    USB::DriverStatus GetSupportedSampleRates(USB::DriverHandle handle, std::uint32_t maxCount,
                                              std::vector<std::uint32_t>& rates) override;
    USB::DriverStatus SetSampleRate(USB::DriverHandle handle, std::uint32_t rate) override;
    USB::DriverStatus GetSupportedClockSources(USB::DriverHandle handle, std::uint32_t maxCount,
                                               std::vector<USB::DriverClockSource>& sources) override;
    USB::DriverStatus GetCurrentClockSource(USB::DriverHandle handle,
                                            USB::DriverClockSource& source) override;
    USB::DriverStatus SetCurrentClockSource(USB::DriverHandle handle, std::uint32_t sourceId) override;
    USB::DriverStatus GetCurrentStreamFormat(USB::DriverHandle handle, std::uint32_t direction,
                                             USB::DriverStreamFormat& format) override;
    USB::DriverStatus SetCurrentStreamFormat(USB::DriverHandle handle, std::uint32_t direction,
                                             std::uint32_t formatValue) override;
    USB::DriverStatus GetStreamFormatSelectionMode(USB::DriverHandle handle, std::uint32_t& mode) override;
    USB::DriverStatus GetAsioInstanceInfo(std::uint32_t instance, USB::DriverAsioInstanceInfo& info) override;
    USB::DriverStatus SetAsioBufferPreferredSize(std::uint32_t instance, std::uint32_t reserved,
                                                 std::uint32_t size, std::uint32_t flags) override;
    USB::DriverStatus SetPreferredAsioDevice(USB::DriverHandle handle) override;
    std::string StatusCodeString(USB::DriverStatus status) override;
    USB::DriverStatus LoadFirmwareImageFromFile(const std::wstring& path, std::uint32_t flags) override;
    USB::DriverStatus GetFirmwareImageSize(std::uint32_t& size, std::uint32_t which) override;
    USB::DriverStatus GetFirmwareImage(std::uint8_t* buffer, std::uint32_t size, std::uint32_t& count,
                                       std::uint32_t flags) override;
    USB::DriverStatus StartDfuDownload(std::uint32_t deviceIndex, std::uint32_t image,
                                       std::uint32_t flags) override;
    USB::DriverStatus StartDfuUpload(std::uint32_t deviceIndex, std::uint32_t image,
                                     std::uint32_t flags) override;
    USB::DriverStatus GetDfuStatus(USB::DriverDfuStatus& status) override;
    USB::DriverStatus EndDfuProc() override;

    // The driver-wide ASIO settings.
    void SetAsioInfo(const USB::DriverAsioInstanceInfo& info);

private:
    struct SimDevice {
        std::shared_ptr<SimUnit> unit;
        std::uint16_t productId = 0;
        std::string instanceId;
        bool plugged = false;
        bool preferredAsio = false;
        int listingDelay = 0;
    };
    using DevicePtr = std::shared_ptr<SimDevice>;

    // A request on an open device: looks the handle up, applies the failure hook and records it.
    struct Call;
    USB::DriverStatus Begin(Call& call, USB::DriverHandle handle);
    void Finish(Call& call, USB::DriverStatus status);
    USB::DriverStatus Transfer(Call& call, bool in, std::uint8_t* data, std::uint16_t length,
                               std::uint32_t& transferred);
    bool SetPlugged(const std::string& serial, std::optional<std::uint16_t> productId, bool plugged);
    std::shared_ptr<SimUnit> FindUnit(const std::string& serial) const;

    mutable std::mutex mMutex;
    std::shared_ptr<SimClock> mClock;
    std::vector<DevicePtr> mDevices;
    std::vector<DevicePtr> mListing;
    std::map<USB::DriverHandle, DevicePtr> mHandles;
    USB::DriverHandle mNextHandle = 1;
    int mFailCount = 0;
    USB::DriverStatus mFailStatus = USB::DriverCode::Success;
    std::optional<std::uint8_t> mFailRequest;
    int mListingDelay = 0;
    USB::DriverAsioInstanceInfo mAsio;
    SimDfu mDfu;
    std::string mDfuTarget;
    std::string mDfuUnit;  // the unit of the running DFU procedure
    SimRequestLog mLog;
    std::shared_ptr<SimHotplugSource> mHotplug = std::make_shared<SimHotplugSource>();
};

}  // namespace Velmara::Simulator
