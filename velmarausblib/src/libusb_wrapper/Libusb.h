/*
 * Implements the ILibusb table over a library opened at run time, so the program itself needs no
 * link to libusb. The constructors fill a private set of std::function entries from the library's
 * exports, and each override calls its entry. The library object and the entries share one
 * lifetime: the entries are usable only while the library stays loaded. Check IsBound after
 * construction, since a failure to find or load the library is reported there and in the log, not
 * by an exception.
 */
#pragma once

#include "basictools/system/SharedLibrary.h"
#include "velmarausblib/src/libusb_wrapper/ILibusb.h"

#include <functional>
#include <string>

namespace Velmara::USB {

// The table bound at run time to the system's libusb-1.0. Construction never fails: a missing
// library leaves every entry empty, a missing export only its own; calling an empty entry throws
// std::bad_function_call.
class Libusb : public ILibusb {
public:
    // Searches with FindSharedLibrary under the name "libusb", then binds as the path constructor
    // does.
    Libusb();
    // Binds the library at the given path instead of searching for it.
    explicit Libusb(const std::string& path);
    // Unloads the library, so contexts, handles and device references obtained through this table
    // must be given back before it runs.
    ~Libusb() override;

    // Tells only that the library was loaded. It stays true when single exports were missing, so
    // it does not prove that a given operation can be called.
    bool IsBound() const { return mLibrary.IsLoaded(); }

    int libusb_init(libusb_context** context) override;
    // Throws with a library that lacks this export even when IsBound is true; libusb_init is the
    // older way to get a context.
    int libusb_init_context(libusb_context** context, const void* options, int optionCount) override;
    void libusb_exit(libusb_context* context) override;
    ssize_t libusb_get_device_list(libusb_context* context, libusb_device*** list) override;
    int libusb_get_device_descriptor(libusb_device* device, libusb_device_descriptor* descriptor) override;
    void libusb_free_device_list(libusb_device** list, int unrefDevices) override;
    int libusb_open(libusb_device* device, libusb_device_handle** handle) override;
    void libusb_close(libusb_device_handle* handle) override;
    int libusb_get_string_descriptor_ascii(libusb_device_handle* handle, std::uint8_t index,
                                           unsigned char* data, int length) override;
    // The callback is called by libusb directly, so it must stay valid until it is deregistered or
    // has returned nonzero, which also deregisters it.
    int libusb_hotplug_register_callback(libusb_context* context, int events, int flags, int vendorId,
                                         int productId, int deviceClass, libusb_hotplug_callback_fn callback,
                                         void* userData,
                                         libusb_hotplug_callback_handle* callbackHandle) override;
    void libusb_hotplug_deregister_callback(libusb_context* context,
                                            libusb_hotplug_callback_handle callbackHandle) override;
    // libusb may write to the timeval's owner only through this pointer; the caller keeps it alive
    // for the length of the call.
    int libusb_handle_events_timeout(libusb_context* context, timeval* timeout) override;
    libusb_device* libusb_ref_device(libusb_device* device) override;
    void libusb_unref_device(libusb_device* device) override;
    // A timeout of 0 waits without limit here, as nothing in this class replaces it; FiniteTimeout
    // is there for callers that need a bound.
    int libusb_bulk_transfer(libusb_device_handle* handle, unsigned char endpoint, unsigned char* data,
                             int length, int* transferred, unsigned int timeout) override;
    int libusb_control_transfer(libusb_device_handle* handle, std::uint8_t requestType, std::uint8_t request,
                                std::uint16_t value, std::uint16_t index, unsigned char* data,
                                std::uint16_t length, unsigned int timeout) override;
    int libusb_claim_interface(libusb_device_handle* handle, int interfaceNumber) override;
    int libusb_release_interface(libusb_device_handle* handle, int interfaceNumber) override;
    std::uint8_t libusb_get_port_number(libusb_device* device) override;
    libusb_device* libusb_get_parent(libusb_device* device) override;
    // On success the caller owns the descriptor and returns it through
    // libusb_free_config_descriptor of the same table.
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
    // Called once, from the constructor, after the library has loaded.
    void Bind();
    // Defined in the source file, so it can be used only there.
    template <typename R, typename... A>
    void BindEntry(std::function<R(A...)>& entry, const char* name);

    // One entry per bound function, empty until bound.
    struct Entries {
        std::function<int(libusb_context**)> init;
        // The options are an untyped pointer, so the table compiles with libusb headers that do
        // not declare the option type.
        std::function<int(libusb_context**, const void*, int)> initContext;
        std::function<void(libusb_context*)> exit;
        // The result is signed because it carries either a device count or a negative error code.
        std::function<ssize_t(libusb_context*, libusb_device***)> getDeviceList;
        std::function<int(libusb_device*, libusb_device_descriptor*)> getDeviceDescriptor;
        std::function<void(libusb_device**, int)> freeDeviceList;
        std::function<int(libusb_device*, libusb_device_handle**)> open;
        std::function<void(libusb_device_handle*)> close;
        std::function<int(libusb_device_handle*, std::uint8_t, unsigned char*, int)> getStringDescriptorAscii;
        // Events and flags are plain ints here, where some libusb headers use enum types.
        std::function<int(libusb_context*, int, int, int, int, int, libusb_hotplug_callback_fn, void*,
                          libusb_hotplug_callback_handle*)>
            hotplugRegisterCallback;
        std::function<void(libusb_context*, libusb_hotplug_callback_handle)> hotplugDeregisterCallback;
        std::function<int(libusb_context*, timeval*)> handleEventsTimeout;
        std::function<libusb_device*(libusb_device*)> refDevice;
        std::function<void(libusb_device*)> unrefDevice;
        std::function<int(libusb_device_handle*, unsigned char, unsigned char*, int, int*, unsigned int)>
            bulkTransfer;
        // After the handle the order is that of the USB setup packet, but data comes before
        // length; the adjacent integers convert silently, so a swapped pair would still compile.
        std::function<int(libusb_device_handle*, std::uint8_t, std::uint8_t, std::uint16_t, std::uint16_t,
                          unsigned char*, std::uint16_t, unsigned int)>
            controlTransfer;
        std::function<int(libusb_device_handle*, int)> claimInterface;
        std::function<int(libusb_device_handle*, int)> releaseInterface;
        // Returns the port number itself, with 0 when it is not available; there is no error code
        // to check.
        std::function<std::uint8_t(libusb_device*)> getPortNumber;
        std::function<libusb_device*(libusb_device*)> getParent;
        std::function<int(libusb_device*, libusb_config_descriptor**)> getActiveConfigDescriptor;
        std::function<int(libusb_device*, std::uint8_t, libusb_config_descriptor**)> getConfigDescriptor;
        std::function<void(libusb_config_descriptor*)> freeConfigDescriptor;
        std::function<int(libusb_device_handle*, int)> setConfiguration;
        std::function<int(libusb_device_handle*, int*)> getConfiguration;
        std::function<int(libusb_device_handle*, int)> detachKernelDriver;
        std::function<int(libusb_device_handle*, int)> attachKernelDriver;
        std::function<void(libusb_context*, int)> setDebug;
        std::function<int(libusb_device*)> getDeviceSpeed;
        std::function<int(libusb_device*, std::uint8_t*, int)> getPortNumbers;
        // Takes the context as well as the device, unlike getPortNumbers, and its length is a
        // single byte, so at most 255.
        std::function<int(libusb_context*, libusb_device*, std::uint8_t*, std::uint8_t)> getPortPath;
        std::function<std::uint8_t(libusb_device*)> getDeviceAddress;
        std::function<std::uint8_t(libusb_device*)> getBusNumber;
    };

    // Declared before mEntries, so member destruction also drops the entries first.
    SharedLibrary mLibrary;
    // Written only during construction and destruction; the forwarding methods just read it, and
    // no lock guards it.
    Entries mEntries;
};

}  // namespace Velmara::USB
