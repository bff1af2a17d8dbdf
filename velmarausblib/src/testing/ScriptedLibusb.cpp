#include "velmarausblib/src/testing/ScriptedLibusb.h"

#include "velmarausblib/src/libusb_wrapper/LibusbWrapper.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace Velmara::USB::Testing {

struct ScriptedLibusb::Unit {
    ScriptedDeviceSpec spec;
    bool plugged = true;
    int references = 0;
    ControlResponder responder;
    std::set<int> kernelBound;
    std::deque<std::vector<std::uint8_t>> bulkIn;
};

struct ScriptedLibusb::Handle {
    Unit* unit = nullptr;
    std::set<int> claimed;
};

// libusb's configuration structures over storage that lives as long as the descriptor.
struct ScriptedLibusb::LibraryConfig {
    libusb_config_descriptor config{};
    std::vector<libusb_interface> interfaces;
    std::vector<std::vector<libusb_interface_descriptor>> settings;
    std::vector<std::vector<std::vector<libusb_endpoint_descriptor>>> endpoints;
    std::deque<std::vector<std::uint8_t>> extras;

    const unsigned char* Keep(const std::vector<std::uint8_t>& bytes)
    {
        extras.push_back(bytes);
        return extras.back().empty() ? nullptr : extras.back().data();
    }

    explicit LibraryConfig(const Velmara::USB::ConfigDescriptor& source)
    {
        config.bLength = source.bLength;
        config.bDescriptorType = source.bDescriptorType;
        config.wTotalLength = source.wTotalLength;
        config.bNumInterfaces = source.bNumInterfaces;
        config.bConfigurationValue = source.bConfigurationValue;
        config.iConfiguration = source.iConfiguration;
        config.bmAttributes = source.bmAttributes;
        config.MaxPower = source.MaxPower;
        config.extra = Keep(source.extra);
        config.extra_length = static_cast<int>(source.extra.size());
        settings.resize(source.interfaces.size());
        endpoints.resize(source.interfaces.size());
        interfaces.resize(source.interfaces.size());
        for (std::size_t i = 0; i < source.interfaces.size(); ++i) {
            endpoints[i].resize(source.interfaces[i].size());
            for (std::size_t a = 0; a < source.interfaces[i].size(); ++a) {
                const InterfaceDescriptor& from = source.interfaces[i][a];
                for (const EndpointDescriptor& e : from.endpoints) {
                    libusb_endpoint_descriptor endpoint{};
                    endpoint.bLength = e.bLength;
                    endpoint.bDescriptorType = e.bDescriptorType;
                    endpoint.bEndpointAddress = e.bEndpointAddress;
                    endpoint.bmAttributes = e.bmAttributes;
                    endpoint.wMaxPacketSize = e.wMaxPacketSize;
                    endpoint.bInterval = e.bInterval;
                    endpoint.bRefresh = e.bRefresh;
                    endpoint.bSynchAddress = e.bSynchAddress;
                    endpoint.extra = Keep(e.extra);
                    endpoint.extra_length = static_cast<int>(e.extra.size());
                    endpoints[i][a].push_back(endpoint);
                }
                libusb_interface_descriptor setting{};
                setting.bLength = from.bLength;
                setting.bDescriptorType = from.bDescriptorType;
                setting.bInterfaceNumber = from.bInterfaceNumber;
                setting.bAlternateSetting = from.bAlternateSetting;
                setting.bNumEndpoints = static_cast<std::uint8_t>(from.endpoints.size());
                setting.bInterfaceClass = from.bInterfaceClass;
                setting.bInterfaceSubClass = from.bInterfaceSubClass;
                setting.bInterfaceProtocol = from.bInterfaceProtocol;
                setting.iInterface = from.iInterface;
                setting.endpoint = endpoints[i][a].empty() ? nullptr : endpoints[i][a].data();
                setting.extra = Keep(from.extra);
                setting.extra_length = static_cast<int>(from.extra.size());
                settings[i].push_back(setting);
            }
            interfaces[i].altsetting = settings[i].empty() ? nullptr : settings[i].data();
            interfaces[i].num_altsetting = static_cast<int>(settings[i].size());
        }
        config.interface = interfaces.empty() ? nullptr : interfaces.data();
    }
};

namespace {

libusb_device* AsDevice(void* unit)
{
    return reinterpret_cast<libusb_device*>(unit);
}

std::vector<std::uint8_t> StringDescriptor(const std::u16string& text)
{
    std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(2 + 2 * text.size()), LIBUSB_DT_STRING};
    for (char16_t unit : text) {
        bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return bytes;
}

}  // namespace

ScriptedLibusb::ScriptedLibusb() = default;
ScriptedLibusb::~ScriptedLibusb() = default;

libusb_device* ScriptedLibusb::Plug(const ScriptedDeviceSpec& spec)
{
    std::lock_guard<std::mutex> lock(mMutex);
    auto unit = std::make_unique<Unit>();
    unit->spec = spec;
    unit->kernelBound = spec.kernelDriverInterfaces;
    mUnits.push_back(std::move(unit));
    return AsDevice(mUnits.back().get());
}

void ScriptedLibusb::Unplug(libusb_device* device)
{
    std::lock_guard<std::mutex> lock(mMutex);
    if (Unit* unit = Find(device))
        unit->plugged = false;
}

void ScriptedLibusb::SetResponder(libusb_device* device, ControlResponder responder)
{
    std::lock_guard<std::mutex> lock(mMutex);
    if (Unit* unit = Find(device))
        unit->responder = std::move(responder);
}

void ScriptedLibusb::QueueBulkIn(libusb_device* device, std::vector<std::uint8_t> packet)
{
    std::lock_guard<std::mutex> lock(mMutex);
    if (Unit* unit = Find(device))
        unit->bulkIn.push_back(std::move(packet));
}

void ScriptedLibusb::FailNext(const std::string& function, int code, int count)
{
    std::lock_guard<std::mutex> lock(mMutex);
    for (int i = 0; i < count; ++i)
        mFailures[function].push_back(code);
}

void ScriptedLibusb::SetActiveConfiguration(libusb_device* device, int index)
{
    std::lock_guard<std::mutex> lock(mMutex);
    if (Unit* unit = Find(device))
        unit->spec.activeConfiguration = index;
}

std::vector<ControlCall> ScriptedLibusb::ControlCalls() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mControlCalls;
}

std::vector<std::string> ScriptedLibusb::Calls() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mCalls;
}

int ScriptedLibusb::CallCount(const std::string& function) const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return static_cast<int>(std::count(mCalls.begin(), mCalls.end(), function));
}

int ScriptedLibusb::References(libusb_device* device) const
{
    std::lock_guard<std::mutex> lock(mMutex);
    const Unit* unit = Find(device);
    return unit ? unit->references : 0;
}

bool ScriptedLibusb::KernelDriverBound(libusb_device* device, int interfaceNumber) const
{
    std::lock_guard<std::mutex> lock(mMutex);
    const Unit* unit = Find(device);
    return unit && unit->kernelBound.contains(interfaceNumber);
}

bool ScriptedLibusb::ClaimedByAnyHandle(const Unit* unit, int interfaceNumber) const
{
    return std::any_of(mHandles.begin(), mHandles.end(), [&](const auto& entry) {
        return entry.second->unit == unit && entry.second->claimed.contains(interfaceNumber);
    });
}

int ScriptedLibusb::OpenHandles() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return static_cast<int>(mHandles.size());
}

int ScriptedLibusb::OutstandingConfigDescriptors() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return static_cast<int>(mConfigs.size());
}

void ScriptedLibusb::ClearCalls()
{
    std::lock_guard<std::mutex> lock(mMutex);
    mCalls.clear();
    mControlCalls.clear();
}

ScriptedLibusb::Unit* ScriptedLibusb::Find(libusb_device* device) const
{
    for (const auto& unit : mUnits)
        if (AsDevice(unit.get()) == device)
            return unit.get();
    return nullptr;
}

ScriptedLibusb::Unit* ScriptedLibusb::FromHandle(libusb_device_handle* handle) const
{
    const auto found = mHandles.find(handle);
    return found == mHandles.end() ? nullptr : found->second->unit;
}

void ScriptedLibusb::Record(const std::string& function)
{
    mCalls.push_back(function);
}

bool ScriptedLibusb::TakeFailure(const std::string& function, int& code)
{
    auto found = mFailures.find(function);
    if (found == mFailures.end() || found->second.empty())
        return false;
    code = found->second.front();
    found->second.pop_front();
    return true;
}

int ScriptedLibusb::libusb_init(libusb_context**)
{
    std::lock_guard<std::mutex> lock(mMutex);
    Record("libusb_init");
    return 0;
}

int ScriptedLibusb::libusb_init_context(libusb_context**, const void*, int)
{
    std::lock_guard<std::mutex> lock(mMutex);
    Record("libusb_init_context");
    return 0;
}

void ScriptedLibusb::libusb_exit(libusb_context*)
{
    std::lock_guard<std::mutex> lock(mMutex);
    Record("libusb_exit");
}

ssize_t ScriptedLibusb::libusb_get_device_list(libusb_context*, libusb_device*** list)
{
    std::lock_guard<std::mutex> lock(mMutex);
    Record("libusb_get_device_list");
    int code = 0;
    if (TakeFailure("libusb_get_device_list", code))
        return code;
    std::vector<libusb_device*> present;
    for (const auto& unit : mUnits)
        if (unit->plugged) {
            ++unit->references;
            present.push_back(AsDevice(unit.get()));
        }
    auto array = std::make_unique<libusb_device*[]>(present.size() + 1);
    std::copy(present.begin(), present.end(), array.get());
    array[present.size()] = nullptr;
    *list = array.get();
    mLists.push_back(std::move(array));
    return static_cast<ssize_t>(present.size());
}

int ScriptedLibusb::libusb_get_device_descriptor(libusb_device* device, libusb_device_descriptor* descriptor)
{
    std::lock_guard<std::mutex> lock(mMutex);
    Record("libusb_get_device_descriptor");
    int code = 0;
    if (TakeFailure("libusb_get_device_descriptor", code))
        return code;
    const Unit* unit = Find(device);
    if (!unit)
        return LIBUSB_ERROR_NO_DEVICE;
    *descriptor = libusb_device_descriptor{};
    descriptor->bLength = LIBUSB_DT_DEVICE_SIZE;
    descriptor->bDescriptorType = LIBUSB_DT_DEVICE;
    descriptor->idVendor = unit->spec.vendorId;
    descriptor->idProduct = unit->spec.productId;
    descriptor->iManufacturer = unit->spec.manufacturerIndex;
    descriptor->iProduct = unit->spec.productIndex;
    descriptor->iSerialNumber = unit->spec.serialIndex;
    descriptor->bNumConfigurations = static_cast<std::uint8_t>(unit->spec.configurations.size());
    return 0;
}

void ScriptedLibusb::libusb_free_device_list(libusb_device** list, int unrefDevices)
{
    std::lock_guard<std::mutex> lock(mMutex);
    Record("libusb_free_device_list");
    if (!list)
        return;
    if (unrefDevices)
        for (libusb_device** entry = list; *entry; ++entry)
            if (Unit* unit = Find(*entry))
                --unit->references;
    mLists.erase(
        std::remove_if(mLists.begin(), mLists.end(), [list](const auto& held) { return held.get() == list; }),
        mLists.end());
}

int ScriptedLibusb::libusb_open(libusb_device* device, libusb_device_handle** handle)
{
    std::lock_guard<std::mutex> lock(mMutex);
    Record("libusb_open");
    int code = 0;
    if (TakeFailure("libusb_open", code))
        return code;
    Unit* unit = Find(device);
    if (!unit || !unit->plugged)
        return LIBUSB_ERROR_NO_DEVICE;
    auto opened = std::make_unique<Handle>();
    opened->unit = unit;
    *handle = reinterpret_cast<libusb_device_handle*>(opened.get());
    mHandles[*handle] = std::move(opened);
    return 0;
}

void ScriptedLibusb::libusb_close(libusb_device_handle* handle)
{
    std::lock_guard<std::mutex> lock(mMutex);
    Record("libusb_close");
    mHandles.erase(handle);
}

int ScriptedLibusb::libusb_get_string_descriptor_ascii(libusb_device_handle* handle, std::uint8_t index,
                                                       unsigned char* data, int length)
{
    std::lock_guard<std::mutex> lock(mMutex);
    Record("libusb_get_string_descriptor_ascii");
    const Unit* unit = FromHandle(handle);
    if (!unit)
        return LIBUSB_ERROR_NO_DEVICE;
    const auto found = unit->spec.strings.find(index);
    if (found == unit->spec.strings.end())
        return LIBUSB_ERROR_PIPE;
    int count = 0;
    for (char16_t c : found->second)
        if (count < length)
            data[count++] = static_cast<unsigned char>(c < 0x80 ? c : '?');
    return count;
}

int ScriptedLibusb::libusb_hotplug_register_callback(libusb_context*, int, int, int, int, int,
                                                     libusb_hotplug_callback_fn callback, void* userData,
                                                     libusb_hotplug_callback_handle* callbackHandle)
{
    std::lock_guard<std::mutex> lock(mMutex);
    Record("libusb_hotplug_register_callback");
    int code = 0;
    if (TakeFailure("libusb_hotplug_register_callback", code))
        return code;
    const libusb_hotplug_callback_handle handle = mNextCallbackHandle++;
    mHotplugCallbacks.push_back({callback, userData, handle});
    if (callbackHandle)
        *callbackHandle = handle;
    return 0;
}

void ScriptedLibusb::libusb_hotplug_deregister_callback(libusb_context*,
                                                        libusb_hotplug_callback_handle handle)
{
    std::lock_guard<std::mutex> lock(mMutex);
    Record("libusb_hotplug_deregister_callback");
    std::erase_if(mHotplugCallbacks,
                  [handle](const HotplugCallback& callback) { return callback.handle == handle; });
}

void ScriptedLibusb::FireHotplug(libusb_device* device, bool arrived)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mHotplugEvents.emplace_back(
        device, arrived ? LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED : LIBUSB_HOTPLUG_EVENT_DEVICE_LEFT);
    mEventsPending.notify_all();
}

// Waits like libusb for events or the end of the time slice, then runs the callbacks unlocked.
int ScriptedLibusb::libusb_handle_events_timeout(libusb_context*, timeval* timeout)
{
    std::vector<std::pair<libusb_device*, libusb_hotplug_event>> events;
    std::vector<HotplugCallback> callbacks;
    {
        std::unique_lock<std::mutex> lock(mMutex);
        const auto slice = timeout ? std::chrono::seconds(timeout->tv_sec) +
                                         std::chrono::microseconds(timeout->tv_usec)
                                   : std::chrono::microseconds(0);
        mEventsPending.wait_for(lock, slice, [this] { return !mHotplugEvents.empty(); });
        events.assign(mHotplugEvents.begin(), mHotplugEvents.end());
        mHotplugEvents.clear();
        callbacks = mHotplugCallbacks;
    }
    for (const auto& [device, event] : events)
        for (const HotplugCallback& callback : callbacks)
            callback.function(nullptr, device, event, callback.userData);
    return 0;
}

libusb_device* ScriptedLibusb::libusb_ref_device(libusb_device* device)
{
    std::lock_guard<std::mutex> lock(mMutex);
    Record("libusb_ref_device");
    if (Unit* unit = Find(device))
        ++unit->references;
    return device;
}

void ScriptedLibusb::libusb_unref_device(libusb_device* device)
{
    std::lock_guard<std::mutex> lock(mMutex);
    Record("libusb_unref_device");
    if (Unit* unit = Find(device))
        --unit->references;
}

int ScriptedLibusb::libusb_bulk_transfer(libusb_device_handle* handle, unsigned char endpoint,
                                         unsigned char* data, int length, int* transferred, unsigned int)
{
    std::lock_guard<std::mutex> lock(mMutex);
    Record("libusb_bulk_transfer");
    int code = 0;
    if (TakeFailure("libusb_bulk_transfer", code))
        return code;
    Unit* unit = FromHandle(handle);
    if (!unit)
        return LIBUSB_ERROR_NO_DEVICE;
    if (!(endpoint & LIBUSB_ENDPOINT_IN)) {
        *transferred = length;
        return 0;
    }
    if (unit->bulkIn.empty()) {
        *transferred = 0;
        return LIBUSB_ERROR_TIMEOUT;
    }
    std::vector<std::uint8_t> packet = std::move(unit->bulkIn.front());
    unit->bulkIn.pop_front();
    const int count = std::min(length, static_cast<int>(packet.size()));
    std::memcpy(data, packet.data(), static_cast<std::size_t>(count));
    *transferred = count;
    return 0;
}

int ScriptedLibusb::libusb_control_transfer(libusb_device_handle* handle, std::uint8_t requestType,
                                            std::uint8_t request, std::uint16_t value, std::uint16_t index,
                                            unsigned char* data, std::uint16_t length, unsigned int timeout)
{
    ControlCall call{nullptr, requestType, request, value, index, length, timeout, {}};
    const bool in = requestType & LIBUSB_ENDPOINT_IN;
    if (!in && data && length)
        call.outData.assign(data, data + length);
    ControlResponder responder;
    ControlAnswer answer{LIBUSB_ERROR_PIPE, {}};
    {
        std::lock_guard<std::mutex> lock(mMutex);
        Record("libusb_control_transfer");
        Unit* unit = FromHandle(handle);
        if (!unit)
            return LIBUSB_ERROR_NO_DEVICE;
        call.device = AsDevice(unit);
        mControlCalls.push_back(call);
        int code = 0;
        if (TakeFailure("libusb_control_transfer", code))
            return code;
        // usbfs claims the addressed interface for a class request and fails it (EBUSY) while a kernel
        // driver holds the interface; libusb reports a failed submission as an I/O error.
        const bool classToInterface = (requestType & 0x60) == LIBUSB_REQUEST_TYPE_CLASS &&
                                      (requestType & 0x1F) == LIBUSB_RECIPIENT_INTERFACE;
        if (classToInterface && !mHandles.at(handle)->claimed.contains(index & 0xFF) &&
            unit->kernelBound.contains(index & 0xFF))
            return LIBUSB_ERROR_IO;
        const bool stringRequest = requestType == 0x80 && request == LIBUSB_REQUEST_GET_DESCRIPTOR &&
                                   (value >> 8) == LIBUSB_DT_STRING;
        if (stringRequest) {
            const auto index8 = static_cast<std::uint8_t>(value & 0xFF);
            if (index8 == 0)
                answer = {4, {4, LIBUSB_DT_STRING, 0x09, 0x04}};
            else if (auto found = unit->spec.strings.find(index8); found != unit->spec.strings.end())
                answer.data = StringDescriptor(found->second),
                answer.result = static_cast<int>(answer.data.size());
        } else {
            responder = unit->responder;
        }
    }
    if (responder)
        answer = responder(call);
    if (in && data && answer.result >= 0) {
        const std::size_t count = std::min<std::size_t>(length, answer.data.size());
        std::memcpy(data, answer.data.data(), count);
        answer.result = std::min<int>(answer.result, length);
    }
    return answer.result;
}

int ScriptedLibusb::libusb_claim_interface(libusb_device_handle* handle, int interfaceNumber)
{
    std::lock_guard<std::mutex> lock(mMutex);
    Record("libusb_claim_interface");
    int code = 0;
    if (TakeFailure("libusb_claim_interface", code))
        return code;
    auto found = mHandles.find(handle);
    if (found == mHandles.end())
        return LIBUSB_ERROR_NO_DEVICE;
    if (found->second->unit->kernelBound.contains(interfaceNumber))
        return LIBUSB_ERROR_BUSY;
    found->second->claimed.insert(interfaceNumber);
    return 0;
}

int ScriptedLibusb::libusb_release_interface(libusb_device_handle* handle, int interfaceNumber)
{
    std::lock_guard<std::mutex> lock(mMutex);
    Record("libusb_release_interface");
    auto found = mHandles.find(handle);
    if (found == mHandles.end())
        return LIBUSB_ERROR_NO_DEVICE;
    return found->second->claimed.erase(interfaceNumber) ? 0 : LIBUSB_ERROR_NOT_FOUND;
}

std::uint8_t ScriptedLibusb::libusb_get_port_number(libusb_device* device)
{
    std::lock_guard<std::mutex> lock(mMutex);
    Record("libusb_get_port_number");
    const Unit* unit = Find(device);
    return unit && !unit->spec.ports.empty() ? unit->spec.ports.back() : 0;
}

libusb_device* ScriptedLibusb::libusb_get_parent(libusb_device*)
{
    std::lock_guard<std::mutex> lock(mMutex);
    Record("libusb_get_parent");
    return nullptr;
}

int ScriptedLibusb::ConfigDescriptor(Unit* unit, int index, libusb_config_descriptor** config)
{
    if (!unit)
        return LIBUSB_ERROR_NO_DEVICE;
    if (index < 0 || index >= static_cast<int>(unit->spec.configurations.size()))
        return LIBUSB_ERROR_NOT_FOUND;
    auto built = std::make_unique<LibraryConfig>(unit->spec.configurations[static_cast<std::size_t>(index)]);
    *config = &built->config;
    mConfigs[*config] = std::move(built);
    return 0;
}

int ScriptedLibusb::libusb_get_active_config_descriptor(libusb_device* device,
                                                        libusb_config_descriptor** config)
{
    std::lock_guard<std::mutex> lock(mMutex);
    Record("libusb_get_active_config_descriptor");
    int code = 0;
    if (TakeFailure("libusb_get_active_config_descriptor", code))
        return code;
    Unit* unit = Find(device);
    if (unit && unit->spec.activeConfiguration < 0)
        return LIBUSB_ERROR_NOT_FOUND;
    return ConfigDescriptor(unit, unit ? unit->spec.activeConfiguration : 0, config);
}

int ScriptedLibusb::libusb_get_config_descriptor(libusb_device* device, std::uint8_t configIndex,
                                                 libusb_config_descriptor** config)
{
    std::lock_guard<std::mutex> lock(mMutex);
    Record("libusb_get_config_descriptor");
    int code = 0;
    if (TakeFailure("libusb_get_config_descriptor", code))
        return code;
    return ConfigDescriptor(Find(device), configIndex, config);
}

void ScriptedLibusb::libusb_free_config_descriptor(libusb_config_descriptor* config)
{
    std::lock_guard<std::mutex> lock(mMutex);
    Record("libusb_free_config_descriptor");
    mConfigs.erase(config);
}

int ScriptedLibusb::libusb_set_configuration(libusb_device_handle* handle, int configuration)
{
    std::lock_guard<std::mutex> lock(mMutex);
    Record("libusb_set_configuration");
    Unit* unit = FromHandle(handle);
    if (!unit)
        return LIBUSB_ERROR_NO_DEVICE;
    unit->spec.activeConfiguration = configuration - 1;
    return 0;
}

int ScriptedLibusb::libusb_get_configuration(libusb_device_handle* handle, int* configuration)
{
    std::lock_guard<std::mutex> lock(mMutex);
    Record("libusb_get_configuration");
    const Unit* unit = FromHandle(handle);
    if (!unit)
        return LIBUSB_ERROR_NO_DEVICE;
    *configuration = unit->spec.activeConfiguration + 1;
    return 0;
}

int ScriptedLibusb::libusb_detach_kernel_driver(libusb_device_handle* handle, int interfaceNumber)
{
    std::lock_guard<std::mutex> lock(mMutex);
    Record("libusb_detach_kernel_driver");
    int code = 0;
    if (TakeFailure("libusb_detach_kernel_driver", code))
        return code;
    if (Unit* unit = FromHandle(handle))
        unit->kernelBound.erase(interfaceNumber);
    return 0;
}

int ScriptedLibusb::libusb_attach_kernel_driver(libusb_device_handle* handle, int interfaceNumber)
{
    std::lock_guard<std::mutex> lock(mMutex);
    Record("libusb_attach_kernel_driver");
    int code = 0;
    if (TakeFailure("libusb_attach_kernel_driver", code))
        return code;
    Unit* unit = FromHandle(handle);
    if (!unit)
        return LIBUSB_ERROR_NO_DEVICE;
    if (ClaimedByAnyHandle(unit, interfaceNumber))
        return LIBUSB_ERROR_BUSY;
    unit->kernelBound.insert(interfaceNumber);
    return 0;
}

void ScriptedLibusb::libusb_set_debug(libusb_context*, int)
{
    std::lock_guard<std::mutex> lock(mMutex);
    Record("libusb_set_debug");
}

int ScriptedLibusb::libusb_get_device_speed(libusb_device* device)
{
    std::lock_guard<std::mutex> lock(mMutex);
    Record("libusb_get_device_speed");
    const Unit* unit = Find(device);
    return unit ? unit->spec.speed : LIBUSB_SPEED_UNKNOWN;
}

int ScriptedLibusb::libusb_get_port_numbers(libusb_device* device, std::uint8_t* ports, int portCount)
{
    std::lock_guard<std::mutex> lock(mMutex);
    Record("libusb_get_port_numbers");
    int code = 0;
    if (TakeFailure("libusb_get_port_numbers", code))
        return code;
    const Unit* unit = Find(device);
    if (!unit)
        return LIBUSB_ERROR_NO_DEVICE;
    if (static_cast<int>(unit->spec.ports.size()) > portCount)
        return LIBUSB_ERROR_OVERFLOW;
    std::copy(unit->spec.ports.begin(), unit->spec.ports.end(), ports);
    return static_cast<int>(unit->spec.ports.size());
}

int ScriptedLibusb::libusb_get_port_path(libusb_context*, libusb_device* device, std::uint8_t* path,
                                         std::uint8_t pathLength)
{
    return libusb_get_port_numbers(device, path, pathLength);
}

std::uint8_t ScriptedLibusb::libusb_get_device_address(libusb_device*)
{
    std::lock_guard<std::mutex> lock(mMutex);
    Record("libusb_get_device_address");
    return 1;
}

std::uint8_t ScriptedLibusb::libusb_get_bus_number(libusb_device* device)
{
    std::lock_guard<std::mutex> lock(mMutex);
    Record("libusb_get_bus_number");
    const Unit* unit = Find(device);
    return unit ? unit->spec.bus : 0;
}

ScopedScriptedLibusb::ScopedScriptedLibusb()
{
    auto scripted = std::make_unique<ScriptedLibusb>();
    mLibusb = scripted.get();
    LibusbWrapper::GetInstance()->Reset(std::move(scripted));
}

ScopedScriptedLibusb::~ScopedScriptedLibusb()
{
    LibusbWrapper::GetInstance()->Reset(nullptr);
}

std::vector<std::uint8_t> DfuFunctionalDescriptor(std::uint16_t transferSize)
{
    return {9,
            0x21,
            0x0B,
            0xFF,
            0x00,
            static_cast<std::uint8_t>(transferSize & 0xFF),
            static_cast<std::uint8_t>(transferSize >> 8),
            0x10,
            0x01};
}

ConfigDescriptor MakeConfiguration(
    const std::vector<std::tuple<std::uint8_t, std::uint8_t, std::uint8_t>>& interfaces,
    const std::map<std::size_t, std::vector<std::uint8_t>>& extras,
    const std::map<std::size_t, std::vector<std::uint8_t>>& endpoints)
{
    Velmara::USB::ConfigDescriptor config;
    config.bLength = LIBUSB_DT_CONFIG_SIZE;
    config.bDescriptorType = LIBUSB_DT_CONFIG;
    config.bNumInterfaces = static_cast<std::uint8_t>(interfaces.size());
    config.bConfigurationValue = 1;
    for (std::size_t i = 0; i < interfaces.size(); ++i) {
        InterfaceDescriptor iface;
        iface.bLength = LIBUSB_DT_INTERFACE_SIZE;
        iface.bDescriptorType = LIBUSB_DT_INTERFACE;
        iface.bInterfaceNumber = static_cast<std::uint8_t>(i);
        std::tie(iface.bInterfaceClass, iface.bInterfaceSubClass, iface.bInterfaceProtocol) = interfaces[i];
        if (auto extra = extras.find(i); extra != extras.end())
            iface.extra = extra->second;
        if (auto addresses = endpoints.find(i); addresses != endpoints.end())
            for (std::uint8_t address : addresses->second) {
                EndpointDescriptor endpoint;
                endpoint.bLength = LIBUSB_DT_ENDPOINT_SIZE;
                endpoint.bDescriptorType = LIBUSB_DT_ENDPOINT;
                endpoint.bEndpointAddress = address;
                endpoint.bmAttributes = LIBUSB_TRANSFER_TYPE_BULK;
                endpoint.wMaxPacketSize = 512;
                iface.endpoints.push_back(endpoint);
            }
        iface.bNumEndpoints = static_cast<std::uint8_t>(iface.endpoints.size());
        config.interfaces.push_back({iface});
    }
    return config;
}

}  // namespace Velmara::USB::Testing
