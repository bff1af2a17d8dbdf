#pragma once

#include "velmarausblib/src/driverapi/IDriverApi.h"

#include <libusb-1.0/libusb.h>

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace Velmara::USB {

class ILibusb;

inline constexpr const char* DetachKernelDriverOption = "detach-kernel-driver";

// Options of the libusb back end, the words after "libusb" in the driver registry.
struct LibusbOptions {
    // Detach the kernel's driver from an interface that a class request needs, for control-only use:
    // the unit's audio stops until the unit is closed, when the driver is attached again.
    bool detachKernelDriver = false;
};

// Reads the registry's option words; an unknown word throws DriverBackendError.
LibusbOptions ParseLibusbOptions(const std::vector<std::string>& words);

// The driver API over libusb, for real units without the audio driver (best effort): the family's
// units, their class and vendor requests, descriptors, and the UAC2 sample rate and clock of
// entity 40. Stream formats, ASIO, DSP and the driver's DFU answer NotSupported; the notification
// read answers NoNotification. A unit's instance id is the uid the libusb device manager and the
// libusb hot-plug source give it.
// A class request addressed to an interface claims that interface first, as usbfs requires. While
// the kernel's audio driver holds it the claim fails: the request answers Busy and the log says so
// once per interface, unless the options allow detaching the kernel driver.
class LibusbDriverApi : public IDriverApi {
public:
    // Uses the installed libusb table, else binds the system's libusb; throws std::runtime_error
    // when there is none.
    explicit LibusbDriverApi(LibusbOptions options = {});
    ~LibusbDriverApi() override;

    bool CheckApiVersion(std::uint32_t major, std::uint32_t minor) override;
    std::uint32_t GetApiVersion() override;
    DriverStatus EnumerateDevices() override;
    std::uint32_t GetDeviceCount() override;
    DriverStatus OpenDeviceByIndex(std::uint32_t index, DriverHandle& handle) override;
    DriverStatus CloseDevice(DriverHandle handle) override;
    DriverStatus GetDeviceProperties(DriverHandle handle, DriverDeviceProperties& properties) override;
    DriverStatus GetDeviceInstanceIdString(DriverHandle handle, std::u16string& instanceId) override;
    DriverStatus UnregisterPnpNotification() override;
    DriverStatus GetUsbConfigDescriptor(DriverHandle handle, std::uint8_t* buffer, std::uint16_t length,
                                        std::uint32_t& transferred) override;
    DriverStatus GetUsbStringDescriptorString(DriverHandle handle, std::uint8_t index,
                                              std::uint16_t languageId, std::u16string& text) override;
    DriverStatus ClassVendorRequestOut(DriverHandle handle, std::uint32_t recipient, std::uint32_t kind,
                                       std::uint8_t request, std::uint16_t wIndex, std::uint16_t wValue,
                                       std::uint16_t length, const std::uint8_t* data,
                                       std::uint32_t& transferred, unsigned int timeoutMs) override;
    DriverStatus ClassVendorRequestIn(DriverHandle handle, std::uint32_t recipient, std::uint32_t kind,
                                      std::uint8_t request, std::uint16_t wIndex, std::uint16_t wValue,
                                      std::uint16_t length, std::uint8_t* data, std::uint32_t& transferred,
                                      unsigned int timeoutMs) override;
    DriverStatus AudioControlRequestSet(DriverHandle handle, std::uint8_t entity, std::uint8_t request,
                                        std::uint8_t selector, std::uint8_t channel, const std::uint8_t* data,
                                        std::uint16_t length, std::uint32_t& transferred,
                                        unsigned int timeoutMs) override;
    DriverStatus AudioControlRequestGet(DriverHandle handle, std::uint8_t entity, std::uint8_t request,
                                        std::uint8_t selector, std::uint8_t channel, std::uint8_t* data,
                                        std::uint16_t length, std::uint32_t& transferred,
                                        unsigned int timeoutMs) override;
    DriverStatus ReadDeviceNotification(DriverHandle handle, DriverNotification& notification) override;
    DriverStatus GetSupportedSampleRates(DriverHandle handle, std::uint32_t maxCount,
                                         std::vector<std::uint32_t>& rates) override;
    DriverStatus SetSampleRate(DriverHandle handle, std::uint32_t rate) override;
    DriverStatus GetSupportedClockSources(DriverHandle handle, std::uint32_t maxCount,
                                          std::vector<DriverClockSource>& sources) override;
    DriverStatus GetCurrentClockSource(DriverHandle handle, DriverClockSource& source) override;
    DriverStatus SetCurrentClockSource(DriverHandle handle, std::uint32_t sourceId) override;
    std::string StatusCodeString(DriverStatus status) override;

private:
    struct Opened {
        libusb_device* device = nullptr;
        libusb_device_handle* handle = nullptr;
        std::uint8_t audioControlInterface = 0;
        std::set<int> claimed;
        std::set<int> detached;      // kernel driver detached by us, attached again on close
        std::set<int> reportedBusy;  // held by the kernel driver, already logged
    };
    enum class Claim { Claimed, HeldByKernel, HeldByKernelReported, Failed };

    DriverStatus Control(DriverHandle handle, std::uint8_t requestType, std::uint8_t request,
                         std::uint16_t wValue, std::uint16_t wIndex, std::uint8_t* data, std::uint16_t length,
                         std::uint32_t& transferred, unsigned int timeoutMs);
    // A request to the clock entity's control of the audio-control interface.
    DriverStatus ClockRequest(DriverHandle handle, bool in, std::uint8_t request, std::uint8_t selector,
                              std::uint8_t* data, std::uint16_t length);
    std::uint8_t FindAudioControlInterface(libusb_device* device);
    Claim ClaimInterface(Opened& opened, int interfaceNumber, int& result);
    void CloseOpened(const Opened& opened);
    void ReleaseListing();

    ILibusb& mLib;
    const LibusbOptions mOptions;
    std::mutex mMutex;
    std::vector<libusb_device*> mListing;  // referenced
    std::map<DriverHandle, Opened> mOpened;
    DriverHandle mNextHandle = 1;
};

// Makes the libusb back end, with the libusb hot-plug source, the driver back end named "libusb".
void RegisterLibusbDriverBackend();

}  // namespace Velmara::USB
