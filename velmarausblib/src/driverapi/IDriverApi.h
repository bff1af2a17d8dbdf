#pragma once

#include "velmarausblib/src/driverapi/DriverStatus.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Velmara::USB {

// An opened unit of the driver; 0 is no handle.
using DriverHandle = std::uint64_t;

// Device property flags of the driver.
namespace DriverDeviceFlag {
constexpr std::uint32_t HighSpeed = 0x2;
constexpr std::uint32_t Dfu = 0x10;
constexpr std::uint32_t AudioClass1 = 0x100;
constexpr std::uint32_t AudioClass2 = 0x200;
constexpr std::uint32_t PreferredAsioDevice = 0x1000;
}  // namespace DriverDeviceFlag

struct DriverDeviceProperties {
    std::uint32_t vendorId = 0;
    std::uint32_t productId = 0;
    std::uint32_t revisionNumber = 0;
    std::u16string serialNumber;
    std::u16string manufacturer;
    std::u16string product;
    std::uint32_t flags = 0;
};

struct DriverClockSource {
    std::uint32_t id = 0;
    std::uint32_t position = 0;  // 1-based
    std::uint32_t valid = 0;
    std::uint32_t sampleRate = 0;
    std::u16string name;
};

struct DriverStreamFormat {
    std::uint16_t formatId = 0;
};

struct DriverAsioInstanceInfo {
    std::uint32_t reserved = 0;  // passed back when setting
    std::uint32_t flags = 0;     // DriverAsioSafeMode when the safe mode is on
    std::uint32_t preferredBufferSize = 0;
    std::vector<std::uint32_t> bufferSizes;  // ascending
};

constexpr std::uint32_t DriverAsioSafeMode = 0x10000;

namespace DriverNotificationKind {
constexpr std::uint32_t VolumeChange = 3;
constexpr std::uint32_t MuteChange = 4;
}  // namespace DriverNotificationKind

struct DriverNotification {
    std::uint32_t kind = 0;
    std::vector<std::uint8_t> data;  // at most 64 bytes
};

// The state of the driver's DFU procedure.
namespace DriverDfuState {
constexpr std::uint32_t Idle = 0;
constexpr std::uint32_t Initializing = 1;
constexpr std::uint32_t EnteringDfuMode = 2;
constexpr std::uint32_t InProgress = 3;
constexpr std::uint32_t EnteringAppMode = 4;
constexpr std::uint32_t Finished = 5;
constexpr std::uint32_t Failed = 6;
}  // namespace DriverDfuState

struct DriverDfuStatus {
    std::uint32_t state = DriverDfuState::Idle;
    std::uint32_t bytesDone = 0;
    std::uint32_t bytesTotal = 0;
    DriverStatus completionStatus = DriverCode::Success;
};

// Request kind of the driver's class and vendor requests.
namespace DriverRequestKind {
constexpr std::uint32_t Vendor = 0;
constexpr std::uint32_t Class = 1;
}  // namespace DriverRequestKind

// The operations of the audio driver's API that the USB layer calls. Every operation answers a
// driver status; an operation a back end does not provide answers NotSupported (and a missing
// device count counts no device), as a missing entry point of the driver's library would.
class IDriverApi {
public:
    virtual ~IDriverApi() = default;

    // Loading.
    virtual bool CheckApiVersion(std::uint32_t major, std::uint32_t minor);
    // Major version in bits 16 to 23, minor in bits 0 to 7.
    virtual std::uint32_t GetApiVersion();

    // Devices.
    virtual DriverStatus EnumerateDevices();
    virtual std::uint32_t GetDeviceCount();
    virtual DriverStatus OpenDeviceByIndex(std::uint32_t index, DriverHandle& handle);
    virtual DriverStatus CloseDevice(DriverHandle handle);
    virtual DriverStatus GetDeviceProperties(DriverHandle handle, DriverDeviceProperties& properties);
    virtual DriverStatus GetDeviceInstanceIdString(DriverHandle handle, std::u16string& instanceId);
    virtual DriverStatus UnregisterPnpNotification();

    // An opened unit.
    virtual DriverStatus GetUsbConfigDescriptor(DriverHandle handle, std::uint8_t* buffer,
                                                std::uint16_t length, std::uint32_t& transferred);
    virtual DriverStatus GetUsbStringDescriptorString(DriverHandle handle, std::uint8_t index,
                                                      std::uint16_t languageId, std::u16string& text);
    virtual DriverStatus ClassVendorRequestOut(DriverHandle handle, std::uint32_t recipient,
                                               std::uint32_t kind, std::uint8_t request, std::uint16_t wIndex,
                                               std::uint16_t wValue, std::uint16_t length,
                                               const std::uint8_t* data, std::uint32_t& transferred,
                                               unsigned int timeoutMs);
    virtual DriverStatus ClassVendorRequestIn(DriverHandle handle, std::uint32_t recipient,
                                              std::uint32_t kind, std::uint8_t request, std::uint16_t wIndex,
                                              std::uint16_t wValue, std::uint16_t length, std::uint8_t* data,
                                              std::uint32_t& transferred, unsigned int timeoutMs);
    virtual DriverStatus AudioControlRequestSet(DriverHandle handle, std::uint8_t entity,
                                                std::uint8_t request, std::uint8_t selector,
                                                std::uint8_t channel, const std::uint8_t* data,
                                                std::uint16_t length, std::uint32_t& transferred,
                                                unsigned int timeoutMs);
    virtual DriverStatus AudioControlRequestGet(DriverHandle handle, std::uint8_t entity,
                                                std::uint8_t request, std::uint8_t selector,
                                                std::uint8_t channel, std::uint8_t* data,
                                                std::uint16_t length, std::uint32_t& transferred,
                                                unsigned int timeoutMs);
    virtual DriverStatus ReadDeviceNotification(DriverHandle handle, DriverNotification& notification);
    virtual DriverStatus GetSupportedSampleRates(DriverHandle handle, std::uint32_t maxCount,
                                                 std::vector<std::uint32_t>& rates);
    virtual DriverStatus SetSampleRate(DriverHandle handle, std::uint32_t rate);
    virtual DriverStatus GetSupportedClockSources(DriverHandle handle, std::uint32_t maxCount,
                                                  std::vector<DriverClockSource>& sources);
    virtual DriverStatus GetCurrentClockSource(DriverHandle handle, DriverClockSource& source);
    virtual DriverStatus SetCurrentClockSource(DriverHandle handle, std::uint32_t sourceId);
    virtual DriverStatus GetCurrentStreamFormat(DriverHandle handle, std::uint32_t direction,
                                                DriverStreamFormat& format);
    // The format value carries bit (16 + direction).
    virtual DriverStatus SetCurrentStreamFormat(DriverHandle handle, std::uint32_t direction,
                                                std::uint32_t formatValue);
    virtual DriverStatus GetStreamFormatSelectionMode(DriverHandle handle, std::uint32_t& mode);
    virtual DriverStatus GetAsioInstanceInfo(std::uint32_t instance, DriverAsioInstanceInfo& info);
    virtual DriverStatus SetAsioBufferPreferredSize(std::uint32_t instance, std::uint32_t reserved,
                                                    std::uint32_t size, std::uint32_t flags);
    virtual DriverStatus SetPreferredAsioDevice(DriverHandle handle);
    // The block starts with the property set's header; it is read back in place.
    virtual DriverStatus GetDspProperty(DriverHandle handle, std::vector<std::uint8_t>& block);
    virtual DriverStatus SetDspProperty(DriverHandle handle, const std::vector<std::uint8_t>& block);
    // A text for the log; empty when the back end has none.
    virtual std::string StatusCodeString(DriverStatus status);

    // Firmware.
    virtual DriverStatus LoadFirmwareImageFromFile(const std::wstring& path, std::uint32_t flags);
    virtual DriverStatus GetFirmwareImageSize(std::uint32_t& size, std::uint32_t which);
    virtual DriverStatus GetFirmwareImage(std::uint8_t* buffer, std::uint32_t size, std::uint32_t& count,
                                          std::uint32_t flags);
    virtual DriverStatus StartDfuDownload(std::uint32_t deviceIndex, std::uint32_t image,
                                          std::uint32_t flags);
    virtual DriverStatus StartDfuUpload(std::uint32_t deviceIndex, std::uint32_t image, std::uint32_t flags);
    virtual DriverStatus GetDfuStatus(DriverDfuStatus& status);
    virtual DriverStatus EndDfuProc();
};

}  // namespace Velmara::USB
