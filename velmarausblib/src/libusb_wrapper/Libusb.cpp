/*
 * Loads a libusb library at run time and forwards each table operation to the function exported
 * under the same name. Construction finds the path, loads the file and then fills the entries one
 * by one; a failure at either of the first two steps is logged and leaves the object unbound. The
 * forwarding methods add no checks, locks or translation, so arguments and result codes pass
 * through as libusb defines them. The entries point into the loaded library and must not be called
 * once it is unloaded.
 */
#include "velmarausblib/src/libusb_wrapper/Libusb.h"

#include "basictools/log/CLog.h"
#include "velmarausblib/src/libusb_wrapper/FindSharedLibrary.h"

#include <filesystem>
#include <system_error>

namespace Velmara::USB {

// A failed search hands an empty path to the other constructor, which logs it and stops there, so
// both ways of construction share one failure path.
Libusb::Libusb() : Libusb(FindSharedLibrary("libusb")) {}

Libusb::Libusb(const std::string& path)
{
    std::error_code error;
    // The error_code form keeps a failing file query from throwing out of the constructor; such a
    // path is treated as not existing.
    if (path.empty() || !std::filesystem::exists(path, error)) {
        LOG_ERROR("database", "Failed to find libusb dynamic library ", path);
        return;
    }
    if (!mLibrary.Load(path)) {
        LOG_ERROR("database", "Condition failed  => ", "load_lib_success = LoadLibusb(lib_path)", "\n",
                  "in file : ", "LibusbImpl", ":", 113, "\n", "Failed to load libusb dynamic library from ",
                  path, " (", mLibrary.GetError(), ")");
        return;
    }
    LOG_INFO("database", "Libusb dynamic library successfuly loaded.");
    // Runs only after a successful load, because the symbols are looked up in the loaded library.
    Bind();
}

Libusb::~Libusb()
{
    // Clears the entries before the unload, so none is left pointing at code that is no longer
    // mapped.
    mEntries = Entries{};
    mLibrary.Unload();
}

// Deduces the function type from the entry itself, so the cast always matches the entry's declared
// signature: for getBusNumber, R is std::uint8_t and A is libusb_device*. Nothing checks that type
// against the real export, so a wrong declaration in Entries compiles and then misbehaves when
// called.
template <typename R, typename... A>
void Libusb::BindEntry(std::function<R(A...)>& entry, const char* name)
{
    // A missing symbol is neither logged nor treated as a failure; the entry just stays empty.
    if (void* symbol = mLibrary.GetSymbol(name))
        entry = reinterpret_cast<R (*)(A...)>(symbol);
}

// Pairs each entry with its export name. The names are plain strings, so a misspelt one shows up
// only when its entry is called. A new operation needs a line here as well as its entry and its
// forwarding method.
void Libusb::Bind()
{
    BindEntry(mEntries.init, "libusb_init");
    // Older libraries lack this export, and then only this entry stays empty while libusb_init
    // remains usable.
    BindEntry(mEntries.initContext, "libusb_init_context");
    BindEntry(mEntries.exit, "libusb_exit");
    BindEntry(mEntries.getDeviceList, "libusb_get_device_list");
    BindEntry(mEntries.getDeviceDescriptor, "libusb_get_device_descriptor");
    BindEntry(mEntries.freeDeviceList, "libusb_free_device_list");
    BindEntry(mEntries.open, "libusb_open");
    BindEntry(mEntries.close, "libusb_close");
    BindEntry(mEntries.getStringDescriptorAscii, "libusb_get_string_descriptor_ascii");
    BindEntry(mEntries.hotplugRegisterCallback, "libusb_hotplug_register_callback");
    BindEntry(mEntries.hotplugDeregisterCallback, "libusb_hotplug_deregister_callback");
    BindEntry(mEntries.handleEventsTimeout, "libusb_handle_events_timeout");
    BindEntry(mEntries.refDevice, "libusb_ref_device");
    BindEntry(mEntries.unrefDevice, "libusb_unref_device");
    BindEntry(mEntries.bulkTransfer, "libusb_bulk_transfer");
    BindEntry(mEntries.controlTransfer, "libusb_control_transfer");
    BindEntry(mEntries.claimInterface, "libusb_claim_interface");
    BindEntry(mEntries.releaseInterface, "libusb_release_interface");
    BindEntry(mEntries.getPortNumber, "libusb_get_port_number");
    BindEntry(mEntries.getParent, "libusb_get_parent");
    BindEntry(mEntries.getActiveConfigDescriptor, "libusb_get_active_config_descriptor");
    BindEntry(mEntries.getConfigDescriptor, "libusb_get_config_descriptor");
    BindEntry(mEntries.freeConfigDescriptor, "libusb_free_config_descriptor");
    BindEntry(mEntries.setConfiguration, "libusb_set_configuration");
    BindEntry(mEntries.getConfiguration, "libusb_get_configuration");
    BindEntry(mEntries.detachKernelDriver, "libusb_detach_kernel_driver");
    BindEntry(mEntries.attachKernelDriver, "libusb_attach_kernel_driver");
    BindEntry(mEntries.setDebug, "libusb_set_debug");
    BindEntry(mEntries.getDeviceSpeed, "libusb_get_device_speed");
    BindEntry(mEntries.getPortNumbers, "libusb_get_port_numbers");
    BindEntry(mEntries.getPortPath, "libusb_get_port_path");
    BindEntry(mEntries.getDeviceAddress, "libusb_get_device_address");
    BindEntry(mEntries.getBusNumber, "libusb_get_bus_number");
}

int Libusb::libusb_init(libusb_context** context)
{
    return mEntries.init(context);
}
int Libusb::libusb_init_context(libusb_context** context, const void* options, int optionCount)
{
    return mEntries.initContext(context, options, optionCount);
}
// libusb expects the open handles to be closed before their context is ended.
void Libusb::libusb_exit(libusb_context* context)
{
    mEntries.exit(context);
}
ssize_t Libusb::libusb_get_device_list(libusb_context* context, libusb_device*** list)
{
    return mEntries.getDeviceList(context, list);
}
int Libusb::libusb_get_device_descriptor(libusb_device* device, libusb_device_descriptor* descriptor)
{
    return mEntries.getDeviceDescriptor(device, descriptor);
}
void Libusb::libusb_free_device_list(libusb_device** list, int unrefDevices)
{
    mEntries.freeDeviceList(list, unrefDevices);
}
// On success the handle holds its own reference to the device, so the device list may be freed
// while the handle is open.
int Libusb::libusb_open(libusb_device* device, libusb_device_handle** handle)
{
    return mEntries.open(device, handle);
}
// Drops the reference that opening added; the handle must not be used afterwards.
void Libusb::libusb_close(libusb_device_handle* handle)
{
    mEntries.close(handle);
}
int Libusb::libusb_get_string_descriptor_ascii(libusb_device_handle* handle, std::uint8_t index,
                                               unsigned char* data, int length)
{
    return mEntries.getStringDescriptorAscii(handle, index, data, length);
}
// The ids and the class are ints because LIBUSB_HOTPLUG_MATCH_ANY is -1. With the enumerate flag
// the callback can run for devices already attached before this call returns, so userData must be
// ready beforehand.
int Libusb::libusb_hotplug_register_callback(libusb_context* context, int events, int flags, int vendorId,
                                             int productId, int deviceClass,
                                             libusb_hotplug_callback_fn callback, void* userData,
                                             libusb_hotplug_callback_handle* callbackHandle)
{
    return mEntries.hotplugRegisterCallback(context, events, flags, vendorId, productId, deviceClass,
                                            callback, userData, callbackHandle);
}
void Libusb::libusb_hotplug_deregister_callback(libusb_context* context,
                                                libusb_hotplug_callback_handle handle)
{
    mEntries.hotplugDeregisterCallback(context, handle);
}
// Hotplug callbacks and transfer completions run on the thread that makes this call.
int Libusb::libusb_handle_events_timeout(libusb_context* context, timeval* timeout)
{
    return mEntries.handleEventsTimeout(context, timeout);
}
libusb_device* Libusb::libusb_ref_device(libusb_device* device)
{
    return mEntries.refDevice(device);
}
void Libusb::libusb_unref_device(libusb_device* device)
{
    mEntries.unrefDevice(device);
}
// The top bit of the endpoint address gives the direction: 0x81 reads into data, 0x01 writes from
// it. Its interface has to be claimed first.
int Libusb::libusb_bulk_transfer(libusb_device_handle* handle, unsigned char endpoint, unsigned char* data,
                                 int length, int* transferred, unsigned int timeout)
{
    return mEntries.bulkTransfer(handle, endpoint, data, length, transferred, timeout);
}
// The top bit of requestType gives the direction of data; length counts the data stage only,
// without the setup packet.
int Libusb::libusb_control_transfer(libusb_device_handle* handle, std::uint8_t requestType,
                                    std::uint8_t request, std::uint16_t value, std::uint16_t index,
                                    unsigned char* data, std::uint16_t length, unsigned int timeout)
{
    return mEntries.controlTransfer(handle, requestType, request, value, index, data, length, timeout);
}
int Libusb::libusb_claim_interface(libusb_device_handle* handle, int number)
{
    return mEntries.claimInterface(handle, number);
}
// Besides giving up the claim, libusb resets the interface to its first alternate setting.
int Libusb::libusb_release_interface(libusb_device_handle* handle, int number)
{
    return mEntries.releaseInterface(handle, number);
}
std::uint8_t Libusb::libusb_get_port_number(libusb_device* device)
{
    return mEntries.getPortNumber(device);
}
libusb_device* Libusb::libusb_get_parent(libusb_device* device)
{
    return mEntries.getParent(device);
}
// Gives LIBUSB_ERROR_NOT_FOUND when the device is unconfigured.
int Libusb::libusb_get_active_config_descriptor(libusb_device* device, libusb_config_descriptor** config)
{
    return mEntries.getActiveConfigDescriptor(device, config);
}
int Libusb::libusb_get_config_descriptor(libusb_device* device, std::uint8_t configIndex,
                                         libusb_config_descriptor** config)
{
    return mEntries.getConfigDescriptor(device, configIndex, config);
}
// Takes descriptors obtained from either of the two config descriptor calls; libusb ignores null.
void Libusb::libusb_free_config_descriptor(libusb_config_descriptor* config)
{
    mEntries.freeConfigDescriptor(config);
}
// Fails with LIBUSB_ERROR_BUSY while interfaces are claimed, so it belongs before claiming; -1
// asks for the unconfigured state.
int Libusb::libusb_set_configuration(libusb_device_handle* handle, int configuration)
{
    return mEntries.setConfiguration(handle, configuration);
}
int Libusb::libusb_get_configuration(libusb_device_handle* handle, int* configuration)
{
    return mEntries.getConfiguration(handle, configuration);
}
// LIBUSB_ERROR_NOT_FOUND means that no kernel driver was attached, which need not stop a caller
// from claiming the interface.
int Libusb::libusb_detach_kernel_driver(libusb_device_handle* handle, int number)
{
    return mEntries.detachKernelDriver(handle, number);
}
int Libusb::libusb_attach_kernel_driver(libusb_device_handle* handle, int number)
{
    return mEntries.attachKernelDriver(handle, number);
}
void Libusb::libusb_set_debug(libusb_context* context, int level)
{
    mEntries.setDebug(context, level);
}
int Libusb::libusb_get_device_speed(libusb_device* device)
{
    return mEntries.getDeviceSpeed(device);
}
int Libusb::libusb_get_port_numbers(libusb_device* device, std::uint8_t* ports, int portCount)
{
    return mEntries.getPortNumbers(device, ports, portCount);
}
int Libusb::libusb_get_port_path(libusb_context* context, libusb_device* device, std::uint8_t* path,
                                 std::uint8_t pathLength)
{
    return mEntries.getPortPath(context, device, path, pathLength);
}
// The address is assigned when the device is attached and can differ after it is plugged in again.
std::uint8_t Libusb::libusb_get_device_address(libusb_device* device)
{
    return mEntries.getDeviceAddress(device);
}
std::uint8_t Libusb::libusb_get_bus_number(libusb_device* device)
{
    return mEntries.getBusNumber(device);
}

}  // namespace Velmara::USB
