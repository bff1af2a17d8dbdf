#pragma once

#include "ipc/platform/LocalSocket.h"
#include "simulator/bus/RoomWait.h"
#include "simulator/bus/SimBusProtocol.h"
#include "simulator/bus/SimBusServer.h"
#include "velmarausblib/src/IHotplugSource.h"

#include <sys/types.h>
#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

namespace Velmara::Simulator::Bus {

class BusHotplugSource;
class BusStartAhead;

// The driver API of the simulated units on the login's shared bus (SimBusServer): every call
// goes to the bus and back, one at a time; its hot-plug source follows the bus's events while it
// is attached. Once the bus is gone or stops answering, every call fails as with a unit that is
// gone (DeviceGone, no device, no text).
class SimBusClient : public USB::IDriverApi {
public:
    struct Options {
        // The bus program started when no bus answers (it listens, then leaves the bus running
        // in the background and ends).
        std::string busProgram;
        // The units file this program would load; a bus that runs another one is used as it is.
        std::string unitsFile;
        std::chrono::milliseconds replyLimit{10000};
        // How long a bus that is full is asked again: longer than its hello limit, within which
        // it closes the connections that never greet it. Counted in the pauses between the asks.
        std::chrono::milliseconds fullBusPatience = 3 * SimBusLimits{}.hello;
        RoomWait roomWait = {};
    };

    // Connects to the login's bus, starting the bus program when none answers (with ahead, a
    // start made earlier is waited for first) and asking a full bus again, every 250 ms, for
    // fullBusPatience (told to options.roomWait). Throws SimUnitsError with the bus's refusal of
    // its units file, DriverBackendError when no bus can be reached, it stays full (the text that
    // it is full) or it refuses the program.
    static std::shared_ptr<SimBusClient> Connect(const Options& options, BusStartAhead* ahead = nullptr);
    ~SimBusClient() override;

    std::shared_ptr<USB::IHotplugSource> HotplugSource() const;
    // Asks the bus's unit to make the front-panel change now; whether it made it.
    bool MakePanelChange(const PanelChange& change);
    const Welcome& Greeting() const { return mWelcome; }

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
    USB::DriverStatus GetUsbConfigDescriptor(USB::DriverHandle handle, std::uint8_t* buffer,
                                             std::uint16_t length, std::uint32_t& transferred) override;
    USB::DriverStatus GetUsbStringDescriptorString(USB::DriverHandle handle, std::uint8_t index,
                                                   std::uint16_t languageId, std::u16string& text) override;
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
    USB::DriverStatus GetDspProperty(USB::DriverHandle handle, std::vector<std::uint8_t>& block) override;
    USB::DriverStatus SetDspProperty(USB::DriverHandle handle,
                                     const std::vector<std::uint8_t>& block) override;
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

private:
    SimBusClient(IPC::Platform::UniqueFd calls, Welcome welcome, Options options,
                 std::filesystem::path endpoint);

    // Sends the call's request and reads its reply; failed when the bus does not answer.
    template <auto F, typename R, typename... A>
    R Call(R failed, A&&... arguments);
    bool Exchange(const std::string& request, std::string& reply);

    std::mutex mMutex;  // one call at a time on the connection
    IPC::Platform::UniqueFd mCalls;
    bool mLost = false;
    const Welcome mWelcome;
    const Options mOptions;
    std::shared_ptr<BusHotplugSource> mHotplug;
};

// The bus program started before the first connection is made, so that the bus comes up while the
// program does other work; the first Connect given it waits for it before it starts the program
// itself. A bus already running makes the start end at once. The start is reaped by Connect or at
// the latest by the destructor.
class BusStartAhead {
public:
    explicit BusStartAhead(const SimBusClient::Options& options);
    ~BusStartAhead();
    BusStartAhead(const BusStartAhead&) = delete;
    BusStartAhead& operator=(const BusStartAhead&) = delete;

    // Waits for the started program to end, once: whether it left a bus listening or found one.
    bool Wait(std::string& error);

private:
    const std::string mProgram;
    pid_t mPid = 0;
    int mSpawnError = 0;
};

}  // namespace Velmara::Simulator::Bus
