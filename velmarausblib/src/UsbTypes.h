#pragma once

#include "velmarausblib/src/DeviceIdentifier.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <shared_mutex>
#include <string>
#include <vector>

struct libusb_device;

namespace Velmara::USB {

class IDriverApi;

// Result of every device operation of the USB layer.
enum class DeviceStatus : std::uint32_t {
    Success = 0,
    GenericFailure = 1,
    BadDeviceResponse = 2,
    InvalidDevice = 3,
    Timeout = 4,
    EntityNotFound = 5,
    NoMemory = 6,
    ResourceInUse = 7,
    DeviceBusy = 8,
    DeviceInUse = 9,
    InvalidParameter = 10,
    NotAllowed = 11,
    OperationAborted = 12,
    NotSupported = 13,
    IoError = 14,
};

// The texts of the statuses, indexed by value.
extern const std::array<const char*, 15> DeviceStatusNames;

// The text of a status; "Unknown status" outside the table.
const char* StatusName(DeviceStatus status);

// Key of a device's interface table. Values 0 to 3 are also what the interfaces' GetType reports.
enum class InterfaceKind : std::int32_t {
    Audio = 0,
    Bulk = 1,
    Dfu = 2,
    Loader = 3,
    ProtoxydeData = 4,
    CollageData = 5,
    None = 6,
};

// One product a device manager accepts.
struct ProductEntry {
    std::uint16_t productId = 0;
    std::string name;
    // Kind the device of this product offers in addition to what it discovers; None for no kind.
    InterfaceKind interfaceKind = InterfaceKind::None;
};

// Whether a product passes the list (an empty list accepts every product).
bool ProductAccepted(const std::vector<ProductEntry>& products, std::uint16_t productId);

// The forced kind of the first entry with the product, else None.
InterfaceKind ForcedInterfaceKind(const std::vector<ProductEntry>& products, std::uint16_t productId);

enum class DeviceManagerType : std::int32_t {
    Libusb = 0,
    LibusbNull = 1,
    LibusbShared = 2,
    DriverApi = 3,
    Null = 4,
};

// The argument of CreateDeviceManager.
struct DeviceManagerSettings {
    DeviceManagerType type = DeviceManagerType::Null;
    const std::vector<ProductEntry>* products = nullptr;
    bool registerHotplug = false;
    std::wstring driverClassId;
    bool vendorFilter = true;
};

// What travels from a manager through a device to its interfaces.
struct OpenParameters {
    libusb_device* libusbDevice = nullptr;
    IDriverApi* driverApi = nullptr;
    std::uint32_t deviceIndex = 0;
    std::int32_t backendType = 0;
    std::int32_t parameterKind = static_cast<std::int32_t>(InterfaceKind::None);

    bool operator==(const OpenParameters&) const = default;
};

// The state of one unit shared by all its interfaces; owned by the Device.
struct DeviceContext {
    // Driver handle or libusb_device_handle*, null while closed.
    std::atomic<void*> handle = nullptr;
    // Held shared by a call that uses the driver handle and exclusively to open or close it, so
    // that no interface of the unit closes a handle another one is using.
    std::shared_mutex handleMutex;
    UniqueDeviceIdentifier identifier;
    std::string manufacturer;
    std::string product;
    std::string reserved;
    std::int32_t backendType = 0;
};

enum class DfuState : std::uint32_t {
    Idle = 0,
    Initializing = 1,
    Busy = 2,
    EnteringDfuMode = 3,
    InProgress = 4,
    EnteringAppMode = 5,
    Finished = 6,
    Failed = 7,
};

const char* DfuStateName(DfuState state);

struct DfuProgress {
    DfuState state = DfuState::Idle;
    std::uint8_t lastStatus = 0;
    std::uint32_t transferred = 0;
    std::uint32_t total = 0xFFFFFFFFu;  // unknown until a download measured its file
};

constexpr std::int32_t FamilyVendorId = 0x7E55;

}  // namespace Velmara::USB
