#include "velmarausblib/src/IDeviceManager.h"

#include "velmarausblib/src/AudioInterface.h"
#include "velmarausblib/src/BulkInterface.h"
#include "velmarausblib/src/Device.h"
#include "velmarausblib/src/DfuInterface.h"

namespace Velmara::USB {

IDeviceManager::IDeviceManager(DeviceManagerType type, const std::vector<ProductEntry>& products)
    : mType(type), mProducts(products)
{}

IDeviceManager::~IDeviceManager() = default;

bool IDeviceManager::IsDevicePresent(std::uint16_t, std::uint16_t)
{
    return false;
}

bool IDeviceManager::CompleteIdentifier(UniqueDeviceIdentifier& identifier)
{
    if (!IsConnected(identifier))
        return false;
    const std::set<UniqueDeviceIdentifier> devices = GetDevices();
    const auto found = devices.lower_bound(identifier);
    if (found == devices.end() || identifier < *found)
        return false;
    const bool equal = *found == identifier;
    identifier = *found;
    return !equal;
}

std::shared_ptr<AudioInterface> IDeviceManager::GetAudioInterface(const UniqueDeviceIdentifier& identifier)
{
    return InterfaceAs<AudioInterface>(GetInterface(identifier, InterfaceKind::Audio));
}

std::shared_ptr<DfuInterface> IDeviceManager::GetDfuInterface(const UniqueDeviceIdentifier& identifier)
{
    return InterfaceAs<DfuInterface>(GetInterface(identifier, InterfaceKind::Dfu));
}

std::shared_ptr<BulkInterface> IDeviceManager::GetBulkInterface(const UniqueDeviceIdentifier& identifier)
{
    return InterfaceAs<BulkInterface>(GetInterface(identifier, InterfaceKind::Bulk));
}

std::shared_ptr<BulkInterface> IDeviceManager::GetCollageInterface(const UniqueDeviceIdentifier& identifier)
{
    return InterfaceAs<BulkInterface>(GetInterface(identifier, InterfaceKind::CollageData));
}

std::shared_ptr<BulkInterface> IDeviceManager::GetProtoxydeInterface(const UniqueDeviceIdentifier& identifier)
{
    return InterfaceAs<BulkInterface>(GetInterface(identifier, InterfaceKind::ProtoxydeData));
}

std::shared_ptr<LoaderInterface> IDeviceManager::GetLoaderInterface(const UniqueDeviceIdentifier& identifier)
{
    return InterfaceAs<LoaderInterface>(GetInterface(identifier, InterfaceKind::Loader));
}

void IDeviceManager::AddListener(ManagerListener* listener)
{
    std::lock_guard<std::mutex> lock(mListenerMutex);
    mListeners.push_back(listener);
}

void IDeviceManager::RemoveListener(ManagerListener* listener)
{
    std::lock_guard<std::mutex> lock(mListenerMutex);
    mListeners.remove(listener);
}

void IDeviceManager::NotifyListeners(const UniqueDeviceIdentifier& identifier, bool connected)
{
    std::lock_guard<std::mutex> lock(mListenerMutex);
    for (ManagerListener* listener : mListeners)
        listener->OnDeviceConnectionChanged(identifier, connected);
}

NullDeviceManager::NullDeviceManager(DeviceManagerType type, const std::vector<ProductEntry>& products)
    : IDeviceManager(type, products)
{}

void NullDeviceManager::OnHotplugEvent(const UniqueDeviceIdentifier&, bool) {}
int NullDeviceManager::GetDeviceCount()
{
    return 0;
}
std::set<UniqueDeviceIdentifier> NullDeviceManager::GetDevices()
{
    return {};
}
bool NullDeviceManager::IsConnected(const UniqueDeviceIdentifier&)
{
    return false;
}

std::shared_ptr<ICommunicationInterface> NullDeviceManager::GetInterface(const UniqueDeviceIdentifier&,
                                                                         InterfaceKind)
{
    return nullptr;
}

DeviceStatus NullDeviceManager::GetDeviceDescriptor(const UniqueDeviceIdentifier&, libusb_device_descriptor&)
{
    return DeviceStatus::Success;
}

DeviceStatus NullDeviceManager::SelectDfuDevice(const UniqueDeviceIdentifier&)
{
    return DeviceStatus::Success;
}
DeviceStatus NullDeviceManager::StartDfuDownload(unsigned int, bool)
{
    return DeviceStatus::Success;
}
DeviceStatus NullDeviceManager::StartDfuUpload()
{
    return DeviceStatus::Success;
}
DeviceStatus NullDeviceManager::GetDfuStatus(DfuProgress&)
{
    return DeviceStatus::Success;
}
DeviceStatus NullDeviceManager::EndDfu(bool)
{
    return DeviceStatus::Success;
}
bool NullDeviceManager::IsDfuDeviceSelected()
{
    return true;
}
bool NullDeviceManager::RefreshDevices()
{
    return true;
}

}  // namespace Velmara::USB
