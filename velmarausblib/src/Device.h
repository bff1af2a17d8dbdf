#pragma once

#include "velmarausblib/src/ICommunicationInterface.h"
#include "velmarausblib/src/PollClock.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace Velmara::USB {

class AudioInterface;
class BulkInterface;
class DfuInterface;
class LoaderInterface;

// One connected unit inside a device manager: its context, the main low-level interface that
// keeps it open, and one communication interface per kind it offers (created unopened).
class Device {
public:
    Device(const UniqueDeviceIdentifier& identifier, const OpenParameters& parameters, int contextBackendType,
           InterfaceKind forcedKind, std::shared_ptr<PollClock> clock = std::make_shared<SteadyPollClock>());
    virtual ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    bool HasInterface(InterfaceKind kind) const;
    // The kind's object; empty when the kind is absent or holds no object.
    std::shared_ptr<ICommunicationInterface> GetInterface(InterfaceKind kind) const;
    // Opens the kind's object with the parameters; empty when that fails.
    std::shared_ptr<ICommunicationInterface> OpenInterface(InterfaceKind kind,
                                                           const OpenParameters& parameters);
    // Closes every interface, waiting up to 900 ms for each one other holders still use.
    DeviceStatus CloseAllInterfaces();

    DeviceContext& GetContext() const { return *mContext; }
    OpenParameters& GetOpenParameters() { return mParameters; }
    IUsbGenericIface* GetMainInterface() const { return mMainInterface.get(); }

private:
    using Discovered = std::unordered_map<InterfaceKind, InterfaceDescriptor>;
    Discovered DiscoverWithDriverApi(InterfaceKind forcedKind);
    Discovered DiscoverWithLibusb(InterfaceKind forcedKind);
    void CreateInterfaces(const Discovered& discovered);

    std::shared_ptr<DeviceContext> mContext;
    OpenParameters mParameters;
    std::unique_ptr<IUsbGenericIface> mMainInterface;
    std::unordered_map<InterfaceKind, std::shared_ptr<ICommunicationInterface>> mInterfaces;
    InterfaceKind mForcedKind;
    std::shared_ptr<PollClock> mClock;
};

template <typename T>
std::shared_ptr<T> InterfaceAs(const std::shared_ptr<ICommunicationInterface>& object)
{
    return std::dynamic_pointer_cast<T>(object);
}

// The uid of a device path "\\?\usb#vid_7e55&pid_e502#abc123#{guid}": "USB\vid_7e55&pid_e502\ABC123".
// A path that does not split into four pieces at '#' leaves uid unchanged (and logs an error).
void CreateUid(const char* devicePath, std::string& uid);

}  // namespace Velmara::USB
