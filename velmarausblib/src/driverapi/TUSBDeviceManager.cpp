#include "velmarausblib/src/driverapi/TUSBDeviceManager.h"

#include "basictools/log/CLog.h"
#include "basictools/stlutils/UnicodeText.h"
#include "velmarausblib/src/AudioInterface.h"
#include "velmarausblib/src/BulkInterface.h"
#include "velmarausblib/src/Device.h"
#include "velmarausblib/src/DfuInterface.h"
#include "velmarausblib/src/IHotplugSource.h"
#include "velmarausblib/src/driverapi/IDriverApi.h"
#include "velmarausblib/src/driverapi/TUsbInterface.h"

#include <stdexcept>

namespace Velmara::USB {

namespace {

constexpr std::uint32_t DfuFlagsDefault = 0x10;
constexpr std::uint32_t DfuFlagsSet = 0x20;

DfuState DfuStateOf(std::uint32_t driverState)
{
    switch (driverState) {
        case DriverDfuState::Idle:
            return DfuState::Idle;
        case DriverDfuState::Initializing:
            return DfuState::Initializing;
        case DriverDfuState::EnteringDfuMode:
            return DfuState::EnteringDfuMode;
        case DriverDfuState::InProgress:
            return DfuState::InProgress;
        case DriverDfuState::EnteringAppMode:
            return DfuState::EnteringAppMode;
        case DriverDfuState::Finished:
            return DfuState::Finished;
        default:
            return DfuState::Failed;
    }
}

}  // namespace

TUSBDeviceManager::TUSBDeviceManager(DeviceManagerType type, const std::vector<ProductEntry>& products,
                                     const std::wstring&, std::shared_ptr<PollClock> clock)
    : IDeviceManager(type, products), mClock(std::move(clock))
{
    std::string failure;
    if (DriverBackends::Load(mBackend, &failure) != DriverCode::Success) {
        LOG_ERROR("init", failure);
        throw DriverMissingError(failure);
    }
    const std::uint32_t version = mBackend.api->GetApiVersion();
    LOG_INFO("usb", "Using TUSB API ", (version >> 16) & 0xFF, ".", version & 0xFF);
    {
        std::lock_guard<std::mutex> lock(mDeviceMutex);
        mDevices.clear();
    }
    if (mBackend.api->EnumerateDevices() != DriverCode::Success)
        LOG_ERROR("usb", "TUsbDeviceManager: Devices enumeration failed.");
    else
        AddListedDevices();
    HotplugHandler::AddListener(this);
    if (mBackend.hotplug)
        mBackend.hotplug->Attach();
}

TUSBDeviceManager::~TUSBDeviceManager()
{
    if (mBackend.hotplug)
        mBackend.hotplug->Detach();
    HotplugHandler::RemoveListener(this);
    mBackend.api->UnregisterPnpNotification();
    std::lock_guard<std::mutex> lock(mDeviceMutex);
    mDfuSelected = false;
    mDfuSelection.reset();
    mDevices.clear();  // before the back end goes
}

OpenParameters TUSBDeviceManager::Parameters(std::uint32_t index, InterfaceKind parameterKind) const
{
    OpenParameters parameters;
    parameters.driverApi = mBackend.api.get();
    parameters.deviceIndex = index;
    parameters.backendType = static_cast<std::int32_t>(DeviceManagerType::DriverApi);
    parameters.parameterKind = static_cast<std::int32_t>(parameterKind);
    return parameters;
}

UniqueDeviceIdentifier TUSBDeviceManager::MakeIdentifier(std::uint32_t index)
{
    UniqueDeviceIdentifier identifier;
    IDriverApi& api = *mBackend.api;
    DriverHandle handle = 0;
    api.OpenDeviceByIndex(index, handle);
    DriverDeviceProperties properties;
    api.GetDeviceProperties(handle, properties);
    identifier.vid = static_cast<std::uint16_t>(properties.vendorId);
    identifier.pid = static_cast<std::uint16_t>(properties.productId);
    std::u16string instanceId;
    if (api.GetDeviceInstanceIdString(handle, instanceId) == DriverCode::Success)
        identifier.uid = stlutils::Utf16ToUtf8(instanceId);
    if (handle != 0)
        api.CloseDevice(handle);
    return identifier;
}

void TUSBDeviceManager::AddDevice(UniqueDeviceIdentifier& identifier, const OpenParameters& parameters)
{
    std::lock_guard<std::mutex> lock(mDeviceMutex);
    const InterfaceKind forced =
        ForcedInterfaceKind(GetProducts(), static_cast<std::uint16_t>(identifier.pid));
    if (mDevices.count(identifier.uid))
        return;
    auto device = std::make_unique<Device>(identifier, parameters,
                                           static_cast<int>(DeviceManagerType::DriverApi), forced, mClock);
    identifier.serial = device->GetContext().identifier.serial;
    mDevices.emplace(identifier.uid, std::move(device));
}

void TUSBDeviceManager::AddListedDevices()
{
    const std::uint32_t count = mBackend.api->GetDeviceCount();
    for (std::uint32_t index = 0; index < count; ++index) {
        UniqueDeviceIdentifier identifier = MakeIdentifier(index);
        if (identifier.vid != FamilyVendorId)
            continue;
        if (ProductAccepted(GetProducts(), static_cast<std::uint16_t>(identifier.pid)))
            AddDevice(identifier, Parameters(index, InterfaceKind::None));
        else
            LOG_NOTICE("usb", "Unit left out, its model is not supported: ", identifier.ToString());
    }
}

void TUSBDeviceManager::Reindex(Device& device, std::uint32_t index)
{
    OpenParameters& parameters = device.GetOpenParameters();
    parameters.deviceIndex = index;
    for (InterfaceKind kind :
         {InterfaceKind::Audio, InterfaceKind::Bulk, InterfaceKind::Dfu, InterfaceKind::Loader,
          InterfaceKind::ProtoxydeData, InterfaceKind::CollageData}) {
        if (const auto object = device.GetInterface(kind)) {
            object->Close();
            object->Open(parameters);
        }
    }
}

bool TUSBDeviceManager::ListArrival(UniqueDeviceIdentifier& identifier)
{
    IDriverApi& api = *mBackend.api;
    api.EnumerateDevices();
    const std::uint32_t count = api.GetDeviceCount();
    bool listed = false;
    for (std::uint32_t index = 0; index < count; ++index) {
        const UniqueDeviceIdentifier indexed = MakeIdentifier(index);
        if (indexed == identifier) {
            LOG_NOTICE("usb", "Device ", indexed, " plugged. Index ", index);
            AddDevice(identifier,
                      Parameters(index, ForcedInterfaceKind(GetProducts(),
                                                            static_cast<std::uint16_t>(identifier.pid))));
            listed = true;
            continue;
        }
        std::lock_guard<std::mutex> lock(mDeviceMutex);
        const auto found = mDevices.find(indexed.uid);
        if (found == mDevices.end()) {
            LOG_WARNING("usb", "Device ", indexed,
                        " is not new but not referenced in devices. Device will be ignored.");
        } else if (found->second->GetOpenParameters().deviceIndex != index) {
            // Reopening a unit whose index did not move would pull its interfaces from under their users.
            LOG_NOTICE("usb", "Reindexing device ", indexed, ". Index ", index);
            Reindex(*found->second, index);
        }
    }
    return listed;
}

void TUSBDeviceManager::OnHotplugEvent(const UniqueDeviceIdentifier& eventIdentifier, bool arrived)
{
    if (!GetProducts().empty() &&
        !ProductAccepted(GetProducts(), static_cast<std::uint16_t>(eventIdentifier.pid)))
        return;
    UniqueDeviceIdentifier identifier = eventIdentifier;
    if (arrived) {
        bool listed = false;
        {
            std::lock_guard<std::mutex> lock(mEnumerationMutex);
            // The driver may list a unit a little after its arrival: look again briefly.
            for (int attempt = 0; !listed && attempt < ArrivalListingAttempts; ++attempt) {
                if (attempt > 0)
                    mClock->SleepFor(ArrivalListingPause);
                listed = ListArrival(identifier);
            }
        }
        if (!listed) {
            LOG_WARNING("usb", "Device ", identifier,
                        " arrived but the driver does not list it. Device will be ignored.");
            return;
        }
        NotifyListeners(identifier, true);
        return;
    }
    LOG_NOTICE("usb", "Device ", identifier, " unplugged.");
    NotifyListeners(identifier, false);
    std::unique_ptr<Device> removed;
    {
        std::lock_guard<std::mutex> lock(mDeviceMutex);
        const auto found = mDevices.find(identifier.uid);
        if (found == mDevices.end()) {
            LOG_ERROR("usb", "Device ", identifier,
                      " cannot be removed because it's not found in DeviceList.");
            return;
        }
        removed = std::move(found->second);
        mDevices.erase(found);
    }
    removed.reset();  // closes its interfaces, outside the device lock
}

int TUSBDeviceManager::GetDeviceCount()
{
    return static_cast<int>(mBackend.api->GetDeviceCount());
}

std::set<UniqueDeviceIdentifier> TUSBDeviceManager::GetDevices()
{
    std::lock_guard<std::mutex> lock(mDeviceMutex);
    std::set<UniqueDeviceIdentifier> identifiers;
    for (const auto& [uid, device] : mDevices)
        identifiers.insert(device->GetContext().identifier);
    return identifiers;
}

bool TUSBDeviceManager::IsConnected(const UniqueDeviceIdentifier& identifier)
{
    std::lock_guard<std::mutex> lock(mDeviceMutex);
    return mDevices.count(identifier.uid) > 0;
}

std::shared_ptr<ICommunicationInterface> TUSBDeviceManager::GetInterface(
    const UniqueDeviceIdentifier& identifier, InterfaceKind kind)
{
    std::lock_guard<std::mutex> lock(mDeviceMutex);
    const auto found = mDevices.find(identifier.uid);
    if (found == mDevices.end() || !found->second->HasInterface(kind))
        return nullptr;
    Device& device = *found->second;
    const OpenParameters& stored = device.GetOpenParameters();
    OpenParameters parameters = Parameters(stored.deviceIndex, InterfaceKind::None);
    parameters.backendType = stored.backendType;
    // The parameter kind plays no part in opening: an interface open for the same index is reused.
    OpenParameters comparable = stored;
    comparable.parameterKind = parameters.parameterKind;
    if (const auto existing = device.GetInterface(kind);
        existing && comparable == parameters && existing->GetGenericInterface())
        return existing;
    return device.OpenInterface(kind, parameters);
}

DeviceStatus TUSBDeviceManager::GetDeviceDescriptor(const UniqueDeviceIdentifier& identifier,
                                                    libusb_device_descriptor& descriptor)
{
    std::lock_guard<std::mutex> lock(mDeviceMutex);
    const auto found = mDevices.find(identifier.uid);
    if (found == mDevices.end() || !found->second->GetMainInterface())
        return DeviceStatus::GenericFailure;
    return found->second->GetMainInterface()->GetDeviceDescriptor(descriptor);
}

Device* TUSBDeviceManager::SelectedDevice()
{
    if (!mDfuSelection)
        return nullptr;
    const auto found = mDevices.find(mDfuSelection->uid);
    return found == mDevices.end() ? nullptr : found->second.get();
}

DeviceStatus TUSBDeviceManager::SelectDfuDevice(const UniqueDeviceIdentifier& identifier)
{
    if (!IsConnected(identifier))
        return DeviceStatus::InvalidDevice;
    if (mDfuSelection) {
        DfuProgress progress;
        if (const DeviceStatus status = GetDfuStatus(progress); status != DeviceStatus::Success)
            return status;
        if (progress.state != DfuState::Idle)
            return DeviceStatus::GenericFailure;
    }
    mDfuSelection = identifier;
    mDfuSelected = true;
    return DeviceStatus::Success;
}

DeviceStatus TUSBDeviceManager::StartDfuDownload(unsigned int image, bool flag)
{
    std::lock_guard<std::mutex> enumeration(mEnumerationMutex);
    std::uint32_t index = 0;
    {
        std::lock_guard<std::mutex> lock(mDeviceMutex);
        Device* device = SelectedDevice();
        if (!device)
            return DeviceStatus::InvalidDevice;
        index = device->GetOpenParameters().deviceIndex;
    }
    return DriverStatusToDeviceStatus(
        mBackend.api->StartDfuDownload(index, image, flag ? DfuFlagsSet : DfuFlagsDefault));
}

DeviceStatus TUSBDeviceManager::StartDfuUpload()
{
    std::uint32_t index = 0;
    {
        std::lock_guard<std::mutex> lock(mDeviceMutex);
        Device* device = SelectedDevice();
        if (!device)
            return DeviceStatus::InvalidDevice;
        index = device->GetOpenParameters().deviceIndex;
    }
    if (index >= mBackend.api->GetDeviceCount())
        return DeviceStatus::InvalidDevice;
    return DriverStatusToDeviceStatus(mBackend.api->StartDfuUpload(index, 0, DfuFlagsSet));
}

DeviceStatus TUSBDeviceManager::GetDfuStatus(DfuProgress& progress)
{
    if (!mDfuSelection)
        return DeviceStatus::InvalidDevice;
    DriverDfuStatus driver;
    const DriverStatus result = mBackend.api->GetDfuStatus(driver);
    if (result != DriverCode::Success)
        return DriverStatusToDeviceStatus(result);
    progress.state = DfuStateOf(driver.state);
    progress.transferred = driver.bytesDone;
    progress.total = driver.bytesTotal;
    DeviceStatus status = DeviceStatus::Success;
    if (driver.state == DriverDfuState::Failed)
        status = DriverStatusToDeviceStatus(driver.completionStatus);
    else if (driver.state > DriverDfuState::Failed)
        status = DriverStatusToDeviceStatus(DriverCode::GenericError);
    LOG_DEBUG("usb", "state: ", DfuStateName(progress.state), " transferred: ", progress.transferred, "/",
              progress.total);
    return status;
}

DeviceStatus TUSBDeviceManager::EndDfu(bool release)
{
    if (!mDfuSelection)
        return DeviceStatus::InvalidDevice;
    if (release) {
        std::lock_guard<std::mutex> lock(mDeviceMutex);
        if (Device* device = SelectedDevice())
            device->CloseAllInterfaces();
    }
    const DriverStatus status = mBackend.api->EndDfuProc();
    if (release) {
        mDfuSelected = false;
        mDfuSelection.reset();
    }
    return DriverStatusToDeviceStatus(status);
}

bool TUSBDeviceManager::IsDfuDeviceSelected()
{
    return mDfuSelected.load();
}

bool TUSBDeviceManager::RefreshDevices()
{
    {
        std::lock_guard<std::mutex> lock(mDeviceMutex);
        mDevices.clear();
    }
    if (mBackend.api->EnumerateDevices() != DriverCode::Success)
        return false;
    AddListedDevices();
    return true;
}

}  // namespace Velmara::USB
