#pragma once

#include "velmarausblib/src/DeviceIdentifier.h"
#include "velmarausblib/src/HotplugHandler.h"
#include "velmarausblib/src/UsbTypes.h"

#include <list>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

struct libusb_device_descriptor;

namespace Velmara::USB {

class AudioInterface;
class BulkInterface;
class DfuInterface;
class ICommunicationInterface;
class LoaderInterface;

// One back end's view of the connected units: enumeration, hot-plug, the units' communication
// interfaces by kind, and firmware operations on one selected unit.
class IDeviceManager : public HotplugHandler::HotplugListener {
public:
    class ManagerListener {
    public:
        virtual ~ManagerListener() = default;
        virtual void OnDeviceConnectionChanged(const UniqueDeviceIdentifier& identifier, bool connected) = 0;
    };

    IDeviceManager(DeviceManagerType type, const std::vector<ProductEntry>& products);
    ~IDeviceManager() override;

    virtual int GetDeviceCount() = 0;
    virtual std::set<UniqueDeviceIdentifier> GetDevices() = 0;
    virtual bool IsDevicePresent(std::uint16_t productId, std::uint16_t vendorId);
    virtual bool IsConnected(const UniqueDeviceIdentifier& identifier) = 0;
    // Replaces the identifier by the stored one of the matching unit; true when they differed.
    virtual bool CompleteIdentifier(UniqueDeviceIdentifier& identifier);
    // The unit's communication interface of a kind, opened; null when the unit or the kind is not
    // there.
    std::shared_ptr<AudioInterface> GetAudioInterface(const UniqueDeviceIdentifier& identifier);
    std::shared_ptr<DfuInterface> GetDfuInterface(const UniqueDeviceIdentifier& identifier);
    std::shared_ptr<BulkInterface> GetBulkInterface(const UniqueDeviceIdentifier& identifier);
    std::shared_ptr<BulkInterface> GetCollageInterface(const UniqueDeviceIdentifier& identifier);
    std::shared_ptr<BulkInterface> GetProtoxydeInterface(const UniqueDeviceIdentifier& identifier);
    std::shared_ptr<LoaderInterface> GetLoaderInterface(const UniqueDeviceIdentifier& identifier);
    virtual DeviceStatus GetDeviceDescriptor(const UniqueDeviceIdentifier& identifier,
                                             libusb_device_descriptor& descriptor) = 0;
    virtual DeviceStatus SelectDfuDevice(const UniqueDeviceIdentifier& identifier) = 0;
    virtual DeviceStatus StartDfuDownload(unsigned int image, bool flag) = 0;
    virtual DeviceStatus StartDfuUpload() = 0;
    virtual DeviceStatus GetDfuStatus(DfuProgress& progress) = 0;
    virtual DeviceStatus EndDfu(bool release) = 0;
    virtual bool IsDfuDeviceSelected() = 0;
    // Forgets every unit and enumerates again; listeners are not told.
    virtual bool RefreshDevices() = 0;

    // Listeners are not owned and must outlive the manager.
    void AddListener(ManagerListener* listener);
    // Waits for a notification under way; the listener hears nothing after this returns.
    void RemoveListener(ManagerListener* listener);
    void NotifyListeners(const UniqueDeviceIdentifier& identifier, bool connected);

    DeviceManagerType GetType() const { return mType; }
    const std::vector<ProductEntry>& GetProducts() const { return mProducts; }

protected:
    // What the typed getters return: the unit's interface of the kind, opened.
    virtual std::shared_ptr<ICommunicationInterface> GetInterface(const UniqueDeviceIdentifier& identifier,
                                                                  InterfaceKind kind) = 0;

private:
    std::mutex mListenerMutex;
    std::list<ManagerListener*> mListeners;
    DeviceManagerType mType;
    std::vector<ProductEntry> mProducts;
};

// The manager without a back end: no units, and success for every firmware step.
class NullDeviceManager : public IDeviceManager {
public:
    NullDeviceManager(DeviceManagerType type, const std::vector<ProductEntry>& products);

    void OnHotplugEvent(const UniqueDeviceIdentifier& identifier, bool arrived) override;
    int GetDeviceCount() override;
    std::set<UniqueDeviceIdentifier> GetDevices() override;
    bool IsConnected(const UniqueDeviceIdentifier& identifier) override;
    DeviceStatus GetDeviceDescriptor(const UniqueDeviceIdentifier& identifier,
                                     libusb_device_descriptor& descriptor) override;
    DeviceStatus SelectDfuDevice(const UniqueDeviceIdentifier& identifier) override;
    DeviceStatus StartDfuDownload(unsigned int image, bool flag) override;
    DeviceStatus StartDfuUpload() override;
    DeviceStatus GetDfuStatus(DfuProgress& progress) override;
    DeviceStatus EndDfu(bool release) override;
    bool IsDfuDeviceSelected() override;
    bool RefreshDevices() override;

protected:
    std::shared_ptr<ICommunicationInterface> GetInterface(const UniqueDeviceIdentifier& identifier,
                                                          InterfaceKind kind) override;
};

}  // namespace Velmara::USB
