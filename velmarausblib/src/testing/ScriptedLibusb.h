#pragma once

#include "velmarausblib/src/Descriptors.h"
#include "velmarausblib/src/libusb_wrapper/ILibusb.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace Velmara::USB::Testing {

// One control transfer as the scripted libusb received it.
struct ControlCall {
    libusb_device* device = nullptr;
    std::uint8_t requestType = 0;
    std::uint8_t request = 0;
    std::uint16_t value = 0;
    std::uint16_t index = 0;
    std::uint16_t length = 0;
    unsigned int timeout = 0;
    std::vector<std::uint8_t> outData;  // the bytes sent, for host-to-device requests
};

// The answer of the unit to a control transfer: a libusb result (the byte count on success) and
// the bytes it returns for device-to-host requests.
struct ControlAnswer {
    int result = 0;
    std::vector<std::uint8_t> data;
};

using ControlResponder = std::function<ControlAnswer(const ControlCall&)>;

// A unit on the scripted bus.
struct ScriptedDeviceSpec {
    std::uint16_t vendorId = 0x7E55;
    std::uint16_t productId = 0xE502;
    std::uint8_t bus = 1;
    std::vector<std::uint8_t> ports{1};
    int speed = LIBUSB_SPEED_HIGH;
    std::vector<ConfigDescriptor> configurations;
    int activeConfiguration = 0;                     // index into configurations; -1 while not configured
    std::map<std::uint8_t, std::u16string> strings;  // string descriptors by index
    std::uint8_t manufacturerIndex = 0;
    std::uint8_t productIndex = 0;
    std::uint8_t serialIndex = 0;
    // Interfaces a kernel driver is bound to (the audio driver holds the audio interfaces): they
    // cannot be claimed until detached, and class requests addressed to them fail as usbfs fails them.
    std::set<int> kernelDriverInterfaces;
};

// A libusb that plays units, descriptors and control-transfer answers, records every call, and
// fails calls on demand. Thread-safe; responders run without the double's lock held.
class ScriptedLibusb : public ILibusb {
public:
    ScriptedLibusb();
    ~ScriptedLibusb() override;

    // Plugs a unit; the pointer names it in every later call.
    libusb_device* Plug(const ScriptedDeviceSpec& spec);
    // Takes the unit off the bus; its object stays valid while references are held.
    void Unplug(libusb_device* device);
    void SetResponder(libusb_device* device, ControlResponder responder);
    // Queues IN packets that bulk reads return in order; an empty queue answers a timeout.
    void QueueBulkIn(libusb_device* device, std::vector<std::uint8_t> packet);
    // The next count calls of the named function answer code (e.g. "libusb_claim_interface").
    void FailNext(const std::string& function, int code, int count = 1);
    // Queues a hot-plug event that the next libusb_handle_events_timeout hands to the registered
    // callbacks (as libusb does, on the thread that handles events).
    void FireHotplug(libusb_device* device, bool arrived);
    // Reconfigures a unit (for example after it re-enumerates in DFU mode).
    void SetActiveConfiguration(libusb_device* device, int index);

    std::vector<ControlCall> ControlCalls() const;
    std::vector<std::string> Calls() const;
    int CallCount(const std::string& function) const;
    // References the layer holds on a unit beyond the bus's own.
    int References(libusb_device* device) const;
    bool KernelDriverBound(libusb_device* device, int interfaceNumber) const;
    int OpenHandles() const;
    int OutstandingConfigDescriptors() const;
    void ClearCalls();

    int libusb_init(libusb_context** context) override;
    int libusb_init_context(libusb_context** context, const void* options, int optionCount) override;
    void libusb_exit(libusb_context* context) override;
    ssize_t libusb_get_device_list(libusb_context* context, libusb_device*** list) override;
    int libusb_get_device_descriptor(libusb_device* device, libusb_device_descriptor* descriptor) override;
    void libusb_free_device_list(libusb_device** list, int unrefDevices) override;
    int libusb_open(libusb_device* device, libusb_device_handle** handle) override;
    void libusb_close(libusb_device_handle* handle) override;
    int libusb_get_string_descriptor_ascii(libusb_device_handle* handle, std::uint8_t index,
                                           unsigned char* data, int length) override;
    int libusb_hotplug_register_callback(libusb_context* context, int events, int flags, int vendorId,
                                         int productId, int deviceClass, libusb_hotplug_callback_fn callback,
                                         void* userData,
                                         libusb_hotplug_callback_handle* callbackHandle) override;
    void libusb_hotplug_deregister_callback(libusb_context* context,
                                            libusb_hotplug_callback_handle callbackHandle) override;
    int libusb_handle_events_timeout(libusb_context* context, timeval* timeout) override;
    libusb_device* libusb_ref_device(libusb_device* device) override;
    void libusb_unref_device(libusb_device* device) override;
    int libusb_bulk_transfer(libusb_device_handle* handle, unsigned char endpoint, unsigned char* data,
                             int length, int* transferred, unsigned int timeout) override;
    int libusb_control_transfer(libusb_device_handle* handle, std::uint8_t requestType, std::uint8_t request,
                                std::uint16_t value, std::uint16_t index, unsigned char* data,
                                std::uint16_t length, unsigned int timeout) override;
    int libusb_claim_interface(libusb_device_handle* handle, int interfaceNumber) override;
    int libusb_release_interface(libusb_device_handle* handle, int interfaceNumber) override;
    std::uint8_t libusb_get_port_number(libusb_device* device) override;
    libusb_device* libusb_get_parent(libusb_device* device) override;
    int libusb_get_active_config_descriptor(libusb_device* device,
                                            libusb_config_descriptor** config) override;
    int libusb_get_config_descriptor(libusb_device* device, std::uint8_t configIndex,
                                     libusb_config_descriptor** config) override;
    void libusb_free_config_descriptor(libusb_config_descriptor* config) override;
    int libusb_set_configuration(libusb_device_handle* handle, int configuration) override;
    int libusb_get_configuration(libusb_device_handle* handle, int* configuration) override;
    int libusb_detach_kernel_driver(libusb_device_handle* handle, int interfaceNumber) override;
    int libusb_attach_kernel_driver(libusb_device_handle* handle, int interfaceNumber) override;
    void libusb_set_debug(libusb_context* context, int level) override;
    int libusb_get_device_speed(libusb_device* device) override;
    int libusb_get_port_numbers(libusb_device* device, std::uint8_t* ports, int portCount) override;
    int libusb_get_port_path(libusb_context* context, libusb_device* device, std::uint8_t* path,
                             std::uint8_t pathLength) override;
    std::uint8_t libusb_get_device_address(libusb_device* device) override;
    std::uint8_t libusb_get_bus_number(libusb_device* device) override;

private:
    struct Unit;
    struct Handle;
    struct LibraryConfig;

    Unit* Find(libusb_device* device) const;
    Unit* FromHandle(libusb_device_handle* handle) const;
    bool ClaimedByAnyHandle(const Unit* unit, int interfaceNumber) const;
    void Record(const std::string& function);
    bool TakeFailure(const std::string& function, int& code);
    int ConfigDescriptor(Unit* unit, int index, libusb_config_descriptor** config);

    struct HotplugCallback {
        libusb_hotplug_callback_fn function = nullptr;
        void* userData = nullptr;
        libusb_hotplug_callback_handle handle = 0;
    };

    mutable std::mutex mMutex;
    std::condition_variable mEventsPending;
    std::vector<HotplugCallback> mHotplugCallbacks;
    std::deque<std::pair<libusb_device*, libusb_hotplug_event>> mHotplugEvents;
    libusb_hotplug_callback_handle mNextCallbackHandle = 1;
    std::vector<std::unique_ptr<Unit>> mUnits;
    std::map<libusb_device_handle*, std::unique_ptr<Handle>> mHandles;
    std::map<libusb_config_descriptor*, std::unique_ptr<LibraryConfig>> mConfigs;
    std::map<std::string, std::deque<int>> mFailures;
    std::vector<std::string> mCalls;
    std::vector<ControlCall> mControlCalls;
    std::vector<std::unique_ptr<libusb_device*[]>> mLists;
};

// Installs a scripted libusb as the process's table for the scope of a test.
class ScopedScriptedLibusb {
public:
    ScopedScriptedLibusb();
    ~ScopedScriptedLibusb();
    ScriptedLibusb& operator*() const { return *mLibusb; }
    ScriptedLibusb* operator->() const { return mLibusb; }

private:
    ScriptedLibusb* mLibusb;
};

// The bytes of a DFU functional descriptor with the given transfer size.
std::vector<std::uint8_t> DfuFunctionalDescriptor(std::uint16_t transferSize);

// A configuration with one interface per (class, subclass, protocol) entry, in order, each with
// one alternate setting; extra bytes go to the interface of the same position.
ConfigDescriptor MakeConfiguration(
    const std::vector<std::tuple<std::uint8_t, std::uint8_t, std::uint8_t>>& interfaces,
    const std::map<std::size_t, std::vector<std::uint8_t>>& extras = {},
    const std::map<std::size_t, std::vector<std::uint8_t>>& endpoints = {});

}  // namespace Velmara::USB::Testing
