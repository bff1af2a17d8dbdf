/*
 * Keeps a registry of device objects in step with the units plugged in. The constructor and the
 * hot-plug callback both go through CreateDevice, Register and AnnounceWhenReady, and Disconnect
 * takes a unit out again. Separate mutexes guard the registry, the control of rack searches and
 * the listeners. Devices are created and listeners called without the registry lock, so a listener
 * can query the manager from its callback.
 */
#include "velmarausblib/src/devices/TSManager.h"

#include "basictools/log/CLog.h"
#include "velmarausblib/src/AudioInterface.h"
#include "velmarausblib/src/DeviceManagerFactory.h"
#include "velmarausblib/src/devices/BVDevice.h"
#include "velmarausblib/src/devices/LegacyModels.h"
#include "velmarausblib/src/devices/ProductIds.h"
#include "velmarausblib/src/devices/TSSSDevice.h"
#include "velmarausblib/src/devices/TSZeta8Device.h"
#include "velmarausblib/src/driverapi/DriverBackends.h"

#include <exception>

namespace Velmara::TessaroLib {

TSManager::TSManager(const std::set<std::uint16_t>& productIds, const std::wstring& driverClassId)
{
    // The settings take only a pointer to this vector, so it has to live until CreateDeviceManager
    // returns.
    std::vector<USB::ProductEntry> products;
    for (std::uint16_t productId : productIds)
        products.push_back({productId, {}, ForcedInterfaceKindOf(productId)});
    USB::DeviceManagerSettings settings;
    settings.type = USB::DeviceManagerType::DriverApi;
    settings.products = &products;
    settings.registerHotplug = true;
    settings.driverClassId = driverClassId.empty() ? DefaultDriverClassId : driverClassId;
    settings.vendorFilter = true;
    try {
        mDeviceManager = USB::CreateDeviceManager(settings);
    } catch (const USB::DriverBackendError&) {
        // Handlers are tried in order, so a back-end error leaves unchanged here before the
        // runtime_error handler below could turn it into DriverNotFoundException.
        throw;
    } catch (const USB::DriverMissingError& error) {
        // The device manager has logged what is missing and how to set it.
        throw DriverNotFoundException(error.what(), error.what());
    } catch (const std::runtime_error& error) {
        LOG_ERROR("usb", "The audio driver back end cannot be loaded: ", error.what());
        throw DriverNotFoundException(error.what(), std::string());
    }
    // Listening starts before the listing, so a unit plugged in between the two is not missed; if
    // both paths see it, Register accepts only the first.
    mDeviceManager->AddListener(this);
    for (const USB::UniqueDeviceIdentifier& identifier : mDeviceManager->GetDevices()) {
        try {
            std::shared_ptr<TSDevice> device = CreateDevice(identifier);
            // Nobody can have added a listener before the constructor ends, so units that are
            // ready now are not announced but found through GetConnectedDevices. One that becomes
            // ready later is announced by its callback.
            if (device && Register(identifier, device))
                AnnounceWhenReady(identifier, *device, false);
        } catch (const std::exception& error) {
            LOG_ERROR("usb", "Device ", identifier, " left out: ", error.what());
        }
    }
}

bool TSManager::Register(const USB::UniqueDeviceIdentifier& identifier,
                         const std::shared_ptr<TSDevice>& device)
{
    std::lock_guard<std::mutex> lock(mRegistryMutex);
    if (mClosing)
        return false;
    for (const auto& entry : mDevices)
        if (entry.first.uid == identifier.uid)
            return false;
    mDevices.emplace_back(identifier, device);
    mIdentifiers.insert(identifier);
    return true;
}

void TSManager::AnnounceWhenReady(const USB::UniqueDeviceIdentifier& identifier, TSDevice& device,
                                  bool announceNow)
{
    auto* legacy = dynamic_cast<LegacyDevice*>(&device);
    // A device not derived from LegacyDevice has no ready flag and counts as ready. For the others
    // the callback is stored first, and the result tells whether the device was ready already; in
    // that case the callback doesn't run for it, so the announcement is made below.
    const bool ready = !legacy ||
                       legacy->SetReadyCallback([this, identifier] { Announce(identifier, true); });
    if (ready && announceNow)
        Announce(identifier, true);
}

TSManager::~TSManager()
{
    {
        std::lock_guard<std::mutex> lock(mRegistryMutex);
        mClosing = true;  // connection changes from now on are ignored
    }
    {
        // The searches use the device manager: they end before it goes.
        std::lock_guard<std::mutex> lock(mSearchControlMutex);
        // The loop runs over a copy, so the registry lock is not held while a search is being
        // stopped. RestartRackSearch takes the same control mutex and checks mClosing, so it can't
        // start a search again after this loop.
        for (const auto& [identifier, device] : GetConnectedDevices())
            if (auto* rack = dynamic_cast<TSSSDevice*>(device.get()))
                rack->StopSearch();
    }
    // The hot-plug path ends before the device manager goes: an arrival under way (Connect,
    // CreateDevice) finishes with it, and none comes after.
    mDeviceManager->RemoveListener(this);
    mDeviceManager.reset();
    Registry devices;
    {
        std::lock_guard<std::mutex> lock(mRegistryMutex);
        // The entries are swapped out so that the device destructors run without the lock.
        devices.swap(mDevices);
        mIdentifiers.clear();
    }
    devices.clear();
}

void TSManager::AddListener(Listener* listener)
{
    std::lock_guard<std::mutex> lock(mListenerMutex);
    mListeners.push_back(listener);
}

void TSManager::RemoveListener(Listener* listener)
{
    // Announce holds this mutex during its calls, so when the removal returns, no call to the
    // listener is running and none will follow. A listener that was added twice is removed
    // altogether.
    std::lock_guard<std::mutex> lock(mListenerMutex);
    mListeners.remove(listener);
}

std::shared_ptr<TSDevice> TSManager::GetDevice(const USB::UniqueDeviceIdentifier& identifier) const
{
    std::lock_guard<std::mutex> lock(mRegistryMutex);
    // An empty result doesn't prove the unit unknown: Connect registers the rack's communication
    // interface with an empty device.
    for (const auto& [registered, device] : mDevices)
        if (registered == identifier)
            return device;
    return nullptr;
}

std::shared_ptr<TSDevice> TSManager::GetDeviceBySerial(const std::string& serial) const
{
    std::lock_guard<std::mutex> lock(mRegistryMutex);
    // Entries without a device are skipped because the communication interface can carry the same
    // serial as its rack and would otherwise hide it.
    for (const auto& [registered, device] : mDevices)
        if (device && registered.serial == serial)
            return device;
    return nullptr;
}

std::set<USB::UniqueDeviceIdentifier> TSManager::GetConnectedIdentifiers() const
{
    std::lock_guard<std::mutex> lock(mRegistryMutex);
    return mIdentifiers;
}

TSManager::Registry TSManager::GetConnectedDevices() const
{
    std::lock_guard<std::mutex> lock(mRegistryMutex);
    return mDevices;
}

std::unique_ptr<TSDevice> TSManager::CreateDevice(const USB::UniqueDeviceIdentifier& identifier)
{
    const auto productId = static_cast<std::uint16_t>(identifier.pid);
    const auto audio = [&] { return mDeviceManager->GetAudioInterface(identifier); };
    switch (productId) {
        case ProductId::TS2:
            return std::make_unique<TS2Device>(audio());
        case ProductId::TS4:
            return std::make_unique<TS4Device>(audio());
        case ProductId::TSEX:
            return std::make_unique<TSEXDevice>(audio());
        case ProductId::TSSS:
            // The rack's search uses this raw pointer, so the destructor stops the searches before
            // it resets the manager.
            return std::make_unique<TSSSDevice>(audio(), mDeviceManager.get());
        case ProductId::TSSSComm:
            LOG_NOTICE("usb", "TS SynthLoft Communication interface detected.");
            return nullptr;
        case ProductId::BV4:
        case ProductId::BV4Alt:
            return std::make_unique<BV4Device>(audio());
        case ProductId::BV1:
        case ProductId::BV1Alt:
            return std::make_unique<BV1Device>(audio());
        case ProductId::BV2:
        case ProductId::BV2Alt:
            return std::make_unique<BV2Device>(audio());
        case ProductId::BV2OTG:
            return std::make_unique<BV2OTGDevice>(audio());
        case ProductId::TSZeta8:
        case ProductId::TSZeta8Alt:
            return std::make_unique<TSZeta8Device>(audio());
        default:
            LOG_ERROR("usb", "Could not use device with PID ", productId);
            throw std::runtime_error("Trying to construct a device which is not supported");
    }
}

void TSManager::OnDeviceConnectionChanged(const USB::UniqueDeviceIdentifier& identifier, bool connected)
{
    // Exceptions end here, as the caller is the device manager's hot-plug thread.
    try {
        if (connected)
            Connect(identifier);
        else
            Disconnect(identifier);
    } catch (const std::exception& error) {
        LOG_ERROR("usb", "Connection change of ", identifier, " failed: ", error.what());
    }
}

void TSManager::Connect(const USB::UniqueDeviceIdentifier& identifier)
{
    {
        std::lock_guard<std::mutex> lock(mRegistryMutex);
        for (const auto& entry : mDevices) {
            if (entry.first.uid == identifier.uid) {
                LOG_NOTICE("usb", "Device ", identifier, " is already registered.");
                return;
            }
        }
    }
    // The lock is released before this call, so another thread may register the unit meanwhile;
    // Register checks again, and the object made here is then dropped.
    std::shared_ptr<TSDevice> device = CreateDevice(identifier);
    if (!device && identifier.pid != ProductId::TSSSComm) {
        LOG_WARNING("usb", "No device object for ", identifier, ": not announced.");
        return;
    }
    if (!Register(identifier, device))
        return;
    // Registration comes first, so a listener that is told of the unit can already look it up.
    if (device)
        AnnounceWhenReady(identifier, *device, true);
    else
        RestartRackSearch(identifier);
}

void TSManager::RestartRackSearch(const USB::UniqueDeviceIdentifier& communication)
{
    // Shared ownership keeps the rack alive after the lock is released, even if it is unplugged
    // meanwhile.
    std::shared_ptr<TSDevice> rack;
    {
        std::lock_guard<std::mutex> lock(mRegistryMutex);
        for (const auto& [registered, device] : mDevices) {
            if (registered.pid == ProductId::TSSS && device && registered.serial == communication.serial &&
                dynamic_cast<TSSSDevice*>(device.get())) {
                rack = device;
                break;
            }
        }
    }
    auto* tsss = static_cast<TSSSDevice*>(rack.get());
    // The destructor sets mClosing before it takes this mutex. A restart that gets in first is
    // therefore followed by the stopping loop there, and a later one sees the flag and does
    // nothing.
    std::lock_guard<std::mutex> lock(mSearchControlMutex);
    // A search that already found this interface (it may list it before we hear of it) stays done.
    if (tsss && !mClosing && tsss->IsSearchDone() && !tsss->HasCommunicationInterface())
        tsss->StartSearch();
}

void TSManager::Disconnect(const USB::UniqueDeviceIdentifier& identifier)
{
    {
        std::lock_guard<std::mutex> lock(mRegistryMutex);
        if (mClosing)
            return;
        for (auto it = mIdentifiers.begin(); it != mIdentifiers.end(); ++it) {
            if (it->uid == identifier.uid) {
                mIdentifiers.erase(it);
                break;
            }
        }
    }
    // During this call the unit is gone from GetConnectedIdentifiers while its registry entry
    // still exists. The notice also goes out for units that were never announced as connected,
    // such as the communication interface.
    Announce(identifier, false);
    Registry removed;
    {
        std::lock_guard<std::mutex> lock(mRegistryMutex);
        for (auto it = mDevices.begin(); it != mDevices.end();) {
            if (it->first == identifier) {
                removed.push_back(std::move(*it));
                it = mDevices.erase(it);
            } else {
                ++it;
            }
        }
    }
    removed.clear();  // device objects go outside the lock (a rack joins its search thread)
}

void TSManager::Announce(const USB::UniqueDeviceIdentifier& identifier, bool connected)
{
    std::lock_guard<std::mutex> lock(mListenerMutex);
    for (Listener* listener : mListeners) {
        // One listener's exception must not keep the news from the others.
        try {
            listener->OnDeviceConnectionChanged(identifier, connected);
        } catch (const std::exception& error) {
            LOG_ERROR("usb", "Connection listener failed: ", error.what());
        }
    }
}

}  // namespace Velmara::TessaroLib
