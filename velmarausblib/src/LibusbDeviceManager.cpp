#include "velmarausblib/src/LibusbDeviceManager.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "velmarausblib/src/AudioInterface.h"
#include "velmarausblib/src/BulkInterface.h"
#include "velmarausblib/src/DfuInterface.h"
#include "velmarausblib/src/libusb_wrapper/Libusb.h"
#include "velmarausblib/src/libusb_wrapper/LibusbWrapper.h"
#include "velmarausblib/src/libusb_wrapper/NullLibusb.h"
#include "velmarausblib/src/platform/LibusbHotplugSource.h"

#include <cctype>
#include <cstdio>
#include <set>
#include <sstream>
#include <stdexcept>

namespace Velmara::USB {

namespace {

constexpr int LocationPorts = 6;
constexpr int MaxPortDepth = 7;

// A device list that frees itself (unreferencing its devices).
class DeviceList {
public:
    explicit DeviceList(ILibusb& lib) : mLib(lib), mCount(lib.libusb_get_device_list(nullptr, &mList)) {}
    ~DeviceList()
    {
        if (mCount >= 0)
            mLib.libusb_free_device_list(mList, 1);
    }
    DeviceList(const DeviceList&) = delete;
    DeviceList& operator=(const DeviceList&) = delete;

    bool Ok() const { return mCount >= 0; }
    libusb_device** begin() const { return mList; }
    libusb_device** end() const { return mList + (mCount > 0 ? mCount : 0); }

private:
    ILibusb& mLib;
    libusb_device** mList = nullptr;
    ssize_t mCount;
};

ILibusb& Lib()
{
    return *CurrentLibusb();
}

}  // namespace

LibusbDeviceManager::LibusbDeviceManager(DeviceManagerType type, const std::vector<ProductEntry>& products,
                                         int libusbChoice, bool registerHotplug, bool vendorFilter,
                                         LibusbManagerOptions options)
    : IDeviceManager(type, products), mOptions(std::move(options)), mVendorFilter(vendorFilter)
{
    LibusbWrapper* wrapper = LibusbWrapper::GetInstance();
    if (libusbChoice == 0)
        wrapper->Reset(std::make_unique<Libusb>());
    else if (libusbChoice == 1)
        wrapper->Reset(std::make_unique<NullLibusb>());
    if (!wrapper->Get())
        VELMARA_THROW("Fail to create LibUsb instance.");

    Lib().libusb_init(nullptr);
    Lib().libusb_set_debug(nullptr, CLog::GetInstance()->IsEnabled("libusb", ELogLevel::debug) ? 4 : 0);
    if (!RefreshDevices())
        LOG_ERROR("manager", "LibusbDeviceManager: Devices enumeration failed.");

    if (registerHotplug) {
        HotplugHandler::SetVendorFilter(vendorFilter);
        HotplugHandler::AddListener(this);
        mRegistered = true;
        if (mOptions.libusbHotplugSource) {
            mHotplugSource = std::make_unique<Platform::LibusbHotplugSource>();
            mHotplugSource->Attach();
        }
    }
}

LibusbDeviceManager::~LibusbDeviceManager()
{
    if (mHotplugSource)
        mHotplugSource->Detach();
    if (mRegistered)
        HotplugHandler::RemoveListener(this);
    // The worker goes first: it uses the devices and the library. A running transfer ends at its
    // next request instead of running to its end.
    {
        std::lock_guard<std::mutex> lock(mWorkerMutex);
        if (mWorkerInterface)
            mWorkerInterface->CancelTransfer();
    }
    JoinWorker();
    {
        std::lock_guard<std::mutex> lock(mDeviceMutex);
        mDevices.clear();
        Lib().libusb_exit(nullptr);
    }
    std::lock_guard<std::mutex> lock(mDfuMutex);
    mDfuSelection.reset();
}

std::string LibusbDeviceManager::MakeLocationId(libusb_device* device)
{
    char bus[8] = {};
    std::snprintf(bus, sizeof bus, "%02X", Lib().libusb_get_bus_number(device));
    std::string text = bus;
    const auto firstNonZero = text.find_first_not_of('0');
    text = firstNonZero == std::string::npos ? text : text.substr(firstNonZero);
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));

    std::uint8_t ports[MaxPortDepth] = {};
    if (Lib().libusb_get_port_numbers(device, ports, MaxPortDepth) < 0)
        std::fill(std::begin(ports), std::end(ports), 0);
    for (int i = 0; i < LocationPorts; ++i)
        text += std::to_string(ports[i]);
    return text;
}

std::string LibusbDeviceManager::MakeUid(libusb_device* device)
{
    std::ostringstream uid;
    uid << static_cast<const void*>(device);
    return uid.str();
}

UniqueDeviceIdentifier LibusbDeviceManager::MakeIdentifier(libusb_device* device)
{
    libusb_device_descriptor descriptor{};
    Lib().libusb_get_device_descriptor(device, &descriptor);
    UniqueDeviceIdentifier identifier(descriptor.idVendor, descriptor.idProduct, MakeUid(device), "",
                                      MakeLocationId(device));
    LOG_INFO("usb", "Open device to create device identifier: ", identifier);
    return identifier;
}

void LibusbDeviceManager::AddDevice(libusb_device* device, UniqueDeviceIdentifier& identifier)
{
    std::lock_guard<std::mutex> lock(mDeviceMutex);
    const InterfaceKind forced =
        ForcedInterfaceKind(GetProducts(), static_cast<std::uint16_t>(identifier.pid));
    if (mDevices.count(identifier.uid))
        return;
    OpenParameters parameters;
    parameters.libusbDevice = device;
    const auto [entry, added] = mDevices.try_emplace(
        identifier.uid, identifier, parameters, static_cast<int>(GetType()), forced, mOptions.clockFactory());
    identifier.serial = entry->second.GetContext().identifier.serial;
}

void LibusbDeviceManager::RemoveDevice(const std::string& uid)
{
    std::lock_guard<std::mutex> lock(mDeviceMutex);
    mDevices.erase(uid);
}

bool LibusbDeviceManager::Contains(const UniqueDeviceIdentifier& identifier) const
{
    for (const auto& [uid, device] : mDevices)
        if (device.GetContext().identifier == identifier)
            return true;
    return false;
}

Device& LibusbDeviceManager::FindDevice(const UniqueDeviceIdentifier& identifier)
{
    for (auto& [uid, device] : mDevices)
        if (device.GetContext().identifier == identifier)
            return device;
    throw std::out_of_range("Cannot find Device " + identifier.ToString() + " in device list");
}

bool LibusbDeviceManager::RefreshDevices()
{
    {
        std::lock_guard<std::mutex> lock(mDeviceMutex);
        mDevices.clear();  // each Device releases its reference on the libusb device
    }
    DeviceList list(Lib());
    if (!list.Ok())
        return false;
    for (libusb_device* device : list) {
        libusb_device_descriptor descriptor{};
        if (Lib().libusb_get_device_descriptor(device, &descriptor) != 0)
            continue;
        if (!ProductAccepted(GetProducts(), descriptor.idProduct))
            continue;
        if (mVendorFilter && descriptor.idVendor != FamilyVendorId)
            continue;
        UniqueDeviceIdentifier identifier = MakeIdentifier(device);
        AddDevice(device, identifier);
    }
    return true;
}

void LibusbDeviceManager::OnHotplugEvent(const UniqueDeviceIdentifier& event, bool arrived)
{
    if (!ProductAccepted(GetProducts(), static_cast<std::uint16_t>(event.pid)))
        return;

    std::set<std::string> present;
    {
        DeviceList list(Lib());
        for (libusb_device* device : list) {
            libusb_device_descriptor descriptor{};
            if (Lib().libusb_get_device_descriptor(device, &descriptor) != 0 ||
                descriptor.idVendor != FamilyVendorId ||
                !ProductAccepted(GetProducts(), descriptor.idProduct))
                continue;
            UniqueDeviceIdentifier identifier = MakeIdentifier(device);
            present.insert(identifier.uid);
            bool known = false;
            {
                std::lock_guard<std::mutex> lock(mDeviceMutex);
                known = mDevices.count(identifier.uid) != 0;
            }
            if (!arrived || known)
                continue;
            AddDevice(device, identifier);
            const std::optional<UniqueDeviceIdentifier> selection = Selection();
            const bool isDfuDevice = selection && *selection == identifier;
            LOG_INFO("manager", "LibUSB Hotplug callback: connected device ", identifier,
                     isDfuDevice ? " is the dfu device" : " is not the dfu device");
            if (isDfuDevice) {
                std::lock_guard<std::mutex> lock(mDfuMutex);
                mDfuPresent = true;
                mDfuCondition.notify_one();
            }
            NotifyListeners(identifier, true);
        }
    }

    std::vector<UniqueDeviceIdentifier> gone;
    {
        std::lock_guard<std::mutex> lock(mDeviceMutex);
        for (const auto& [uid, device] : mDevices)
            if (!present.count(uid))
                gone.push_back(device.GetContext().identifier);
    }
    for (const UniqueDeviceIdentifier& identifier : gone)
        NotifyListeners(identifier, false);
    for (const UniqueDeviceIdentifier& identifier : gone)
        RemoveDevice(identifier.uid);
}

int LibusbDeviceManager::GetDeviceCount()
{
    std::lock_guard<std::mutex> lock(mDeviceMutex);
    return static_cast<int>(mDevices.size());
}

std::set<UniqueDeviceIdentifier> LibusbDeviceManager::GetDevices()
{
    std::lock_guard<std::mutex> lock(mDeviceMutex);
    std::set<UniqueDeviceIdentifier> identifiers;
    for (const auto& [uid, device] : mDevices)
        identifiers.insert(device.GetContext().identifier);
    return identifiers;
}

bool LibusbDeviceManager::IsDevicePresent(std::uint16_t productId, std::uint16_t vendorId)
{
    DeviceList list(Lib());
    for (libusb_device* device : list) {
        libusb_device_descriptor descriptor{};
        if (Lib().libusb_get_device_descriptor(device, &descriptor) == 0 &&
            descriptor.idProduct == productId && descriptor.idVendor == vendorId)
            return true;
    }
    return false;
}

bool LibusbDeviceManager::IsConnected(const UniqueDeviceIdentifier& identifier)
{
    std::lock_guard<std::mutex> lock(mDeviceMutex);
    return Contains(identifier);
}

std::shared_ptr<ICommunicationInterface> LibusbDeviceManager::GetInterface(
    const UniqueDeviceIdentifier& identifier, InterfaceKind kind)
{
    if (kind == InterfaceKind::Bulk)
        kind = InterfaceKind::CollageData;
    std::lock_guard<std::mutex> lock(mDeviceMutex);
    if (!Contains(identifier))
        return nullptr;
    Device& device = FindDevice(identifier);
    if (!device.HasInterface(kind))
        return nullptr;
    OpenParameters parameters;
    parameters.libusbDevice = device.GetOpenParameters().libusbDevice;
    parameters.backendType = device.GetOpenParameters().backendType;
    std::shared_ptr<ICommunicationInterface> object = device.GetInterface(kind);
    if (parameters == device.GetOpenParameters() && object && object->GetGenericInterface())
        return object;
    return device.OpenInterface(kind, parameters);
}

DeviceStatus LibusbDeviceManager::GetDeviceDescriptor(const UniqueDeviceIdentifier& identifier,
                                                      libusb_device_descriptor& descriptor)
{
    std::lock_guard<std::mutex> lock(mDeviceMutex);
    const auto found = mDevices.find(identifier.uid);
    if (found == mDevices.end() || !found->second.GetMainInterface())
        return DeviceStatus::GenericFailure;
    return found->second.GetMainInterface()->GetDeviceDescriptor(descriptor);
}

std::optional<UniqueDeviceIdentifier> LibusbDeviceManager::Selection()
{
    std::lock_guard<std::mutex> lock(mDfuMutex);
    return mDfuSelection;
}

DeviceStatus LibusbDeviceManager::SelectDfuDevice(const UniqueDeviceIdentifier& identifier)
{
    if (!IsConnected(identifier))
        return DeviceStatus::InvalidDevice;
    std::unique_lock<std::mutex> lock(mDfuMutex);
    bool alreadyInDfuMode = false;
    {
        std::shared_ptr<DfuInterface> dfu = GetDfuInterface(identifier);
        if (!dfu) {
            mDfuSelection.reset();
            return DeviceStatus::GenericFailure;
        }
        mDfuSelection = identifier;
        const DeviceStatus status = dfu->EnterDfuMode(alreadyInDfuMode);
        if (status != DeviceStatus::Success) {
            mDfuSelection.reset();
            return status;
        }
    }
    mDfuPresent = alreadyInDfuMode;
    if (mDfuPresent)
        return DeviceStatus::Success;
    {
        // A unit that has left the bus already (it went to DFU mode at once) was closed as it left.
        std::lock_guard<std::mutex> devices(mDeviceMutex);
        if (Contains(identifier))
            FindDevice(identifier).CloseAllInterfaces();
    }
    if (!mDfuCondition.wait_for(lock, mOptions.dfuReturnTimeout, [this] { return mDfuPresent; })) {
        mDfuSelection.reset();
        return DeviceStatus::Timeout;
    }
    return DeviceStatus::Success;
}

void LibusbDeviceManager::StartWorker(std::function<DeviceStatus()> job, std::shared_ptr<DfuInterface> dfu)
{
    JoinWorker();
    std::lock_guard<std::mutex> lock(mWorkerMutex);
    mWorkerInterface = std::move(dfu);
    mWorker = std::thread([job = std::move(job)] {
        try {
            if (const DeviceStatus status = job(); status != DeviceStatus::Success)
                LOG_ERROR("manager", "Firmware transfer failed: ", StatusName(status));
        } catch (const std::exception& error) {
            LOG_ERROR("manager", "Firmware transfer failed: ", error.what());
        }
    });
}

void LibusbDeviceManager::JoinWorker()
{
    std::lock_guard<std::mutex> lock(mWorkerMutex);
    if (mWorker.joinable())
        mWorker.join();
    mWorkerInterface.reset();
}

DeviceStatus LibusbDeviceManager::StartDfuDownload(unsigned int image, bool)
{
    const std::optional<UniqueDeviceIdentifier> selection = Selection();
    if (!selection)
        return DeviceStatus::InvalidDevice;
    if (std::shared_ptr<DfuInterface> dfu = GetDfuInterface(*selection)) {
        const std::string path = dfu->GetImageFile();
        const auto selector = static_cast<std::uint16_t>(image & 0xFFFF);
        StartWorker([dfu, path, selector] { return dfu->Download(path, selector); }, dfu);
    }
    return DeviceStatus::Success;
}

DeviceStatus LibusbDeviceManager::StartDfuUpload()
{
    const std::optional<UniqueDeviceIdentifier> selection = Selection();
    if (!selection)
        return DeviceStatus::InvalidDevice;
    if (std::shared_ptr<DfuInterface> dfu = GetDfuInterface(*selection)) {
        const std::string path = dfu->GetImageFile();
        StartWorker([dfu, path] { return dfu->Upload(path); }, dfu);
    }
    return DeviceStatus::Success;
}

DeviceStatus LibusbDeviceManager::GetDfuStatus(DfuProgress& progress)
{
    const std::optional<UniqueDeviceIdentifier> selection = Selection();
    if (!selection)
        return DeviceStatus::InvalidDevice;
    std::shared_ptr<DfuInterface> dfu = GetDfuInterface(*selection);
    if (!dfu)
        return DeviceStatus::GenericFailure;
    int index = 0;
    bool alreadyInDfuMode = false;
    dfu->FindDfuInterface(index, alreadyInDfuMode);
    const DeviceStatus status = dfu->GetStatus(index, progress);
    LOG_DEBUG("manager", "state: ", DfuStateName(progress.state), " transferred: ", progress.transferred, "/",
              progress.total);
    return status;
}

DeviceStatus LibusbDeviceManager::EndDfu(bool release)
{
    JoinWorker();
    const std::optional<UniqueDeviceIdentifier> selection = Selection();
    if (!selection)
        return DeviceStatus::InvalidDevice;
    if (!release)
        return DeviceStatus::Success;
    std::shared_ptr<DfuInterface> dfu = GetDfuInterface(*selection);
    if (!dfu)
        return DeviceStatus::GenericFailure;
    {
        std::lock_guard<std::mutex> lock(mDfuMutex);
        mDfuPresent = false;
    }
    const DeviceStatus status = dfu->Finish(0);
    std::lock_guard<std::mutex> lock(mDfuMutex);
    mDfuSelection.reset();
    return status;
}

bool LibusbDeviceManager::IsDfuDeviceSelected()
{
    return Selection().has_value();
}

}  // namespace Velmara::USB
