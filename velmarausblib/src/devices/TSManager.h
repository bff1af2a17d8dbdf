#pragma once

#include "velmarausblib/src/IDeviceManager.h"

#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::TessaroLib {

class TSDevice;

// The audio driver cannot be loaded. Help() says in plain words what is missing and how to get it
// (empty when the cause is unknown).
class DriverNotFoundException : public std::runtime_error {
public:
    explicit DriverNotFoundException(const std::string& what, std::string help = {})
        : std::runtime_error("Driver not found on the system: " + what), mHelp(std::move(help))
    {}
    const std::string& Help() const { return mHelp; }

private:
    std::string mHelp;
};

// The registry and factory of the family's device objects over the driver-API device manager:
// one device object per connected unit, created by product identifier, announced to the listeners
// when the unit comes (once it is ready) and goes. Safe to call from several threads.
class TSManager : public USB::IDeviceManager::ManagerListener {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void OnDeviceConnectionChanged(const USB::UniqueDeviceIdentifier& identifier,
                                               bool connected) = 0;
    };

    using Registry = std::vector<std::pair<USB::UniqueDeviceIdentifier, std::shared_ptr<TSDevice>>>;

    // Throws DriverNotFoundException when the audio driver cannot be loaded, and passes on the
    // USB::DriverBackendError of a back end that cannot start. An empty class
    // identifier means the audio driver's own.
    TSManager(const std::set<std::uint16_t>& productIds, const std::wstring& driverClassId);
    ~TSManager() override;
    TSManager(const TSManager&) = delete;
    TSManager& operator=(const TSManager&) = delete;

    // Listeners are called on the hot-plug thread and on a rack's search thread; they must not add
    // or remove listeners from the call.
    void AddListener(Listener* listener);
    void RemoveListener(Listener* listener);

    // The device of the first entry whose identifier equals the given one, or empty.
    std::shared_ptr<TSDevice> GetDevice(const USB::UniqueDeviceIdentifier& identifier) const;
    // The device of the first entry with a device and that serial, or empty.
    std::shared_ptr<TSDevice> GetDeviceBySerial(const std::string& serial) const;
    // Snapshots: the identifiers of the connected units, and the registry in insertion order.
    std::set<USB::UniqueDeviceIdentifier> GetConnectedIdentifiers() const;
    Registry GetConnectedDevices() const;
    // The driver-API back end; it outlives every device object of the registry.
    USB::IDeviceManager* GetDeviceManager() const { return mDeviceManager.get(); }

    void OnDeviceConnectionChanged(const USB::UniqueDeviceIdentifier& identifier, bool connected) override;

    // The device object for the unit, or nothing (the rack's communication interface). Throws
    // std::runtime_error for a product identifier the family does not know.
    std::unique_ptr<TSDevice> CreateDevice(const USB::UniqueDeviceIdentifier& identifier);

    static constexpr const wchar_t* DefaultDriverClassId = L"{59240913-6128-4F6B-BD70-F764A916B30D}";

private:
    // Appends the entry unless its uid is registered already or the manager is closing.
    bool Register(const USB::UniqueDeviceIdentifier& identifier, const std::shared_ptr<TSDevice>& device);
    // Announces the unit once it is ready (now when it is and announceNow is set), and each time it
    // becomes ready again.
    void AnnounceWhenReady(const USB::UniqueDeviceIdentifier& identifier, TSDevice& device, bool announceNow);
    void Connect(const USB::UniqueDeviceIdentifier& identifier);
    void Disconnect(const USB::UniqueDeviceIdentifier& identifier);
    void Announce(const USB::UniqueDeviceIdentifier& identifier, bool connected);
    void RestartRackSearch(const USB::UniqueDeviceIdentifier& communication);

    std::unique_ptr<USB::IDeviceManager> mDeviceManager;
    mutable std::mutex mRegistryMutex;  // identifiers, registry and the closing flag
    std::set<USB::UniqueDeviceIdentifier> mIdentifiers;
    Registry mDevices;
    std::atomic<bool> mClosing{false};
    std::mutex mSearchControlMutex;  // restarting a rack's search, and stopping them all
    std::mutex mListenerMutex;       // the listener list and every listener call
    std::list<Listener*> mListeners;
};

}  // namespace Velmara::TessaroLib
