/*
 * Puts the libusb calls behind virtual methods, so that code holding an ILibusb pointer runs
 * against the real library or a substitute. Control follows libusb's own order: an init call gives
 * a context, the context lists devices, an opened device gives a handle, and the handle carries
 * transfers. What is acquired on the way is given back through the matching exit, free, unref,
 * close or release call.
 */
#pragma once

#include <libusb-1.0/libusb.h>

#include <sys/types.h>
#include <cstdint>

namespace Velmara::USB {

// The libusb functions the USB layer uses, as one replaceable table. Each operation forwards to
// the libusb function of the same name and returns its result.
class ILibusb {
public:
    // Virtual because LibusbWrapper deletes the table through this base type.
    virtual ~ILibusb() = default;

    virtual int libusb_init(libusb_context** context) = 0;
    // Newer libraries only; options are passed through untouched.
    virtual int libusb_init_context(libusb_context** context, const void* options, int optionCount) = 0;
    virtual void libusb_exit(libusb_context* context) = 0;
    // Returns the number of devices, or a negative libusb code; the list itself is freed with
    // libusb_free_device_list even when the count is 0.
    virtual ssize_t libusb_get_device_list(libusb_context* context, libusb_device*** list) = 0;
    virtual int libusb_get_device_descriptor(libusb_device* device, libusb_device_descriptor* descriptor) = 0;
    // A nonzero unrefDevices drops one reference from each listed device, so a device used
    // afterwards needs its own reference or an open handle.
    virtual void libusb_free_device_list(libusb_device** list, int unrefDevices) = 0;
    virtual int libusb_open(libusb_device* device, libusb_device_handle** handle) = 0;
    virtual void libusb_close(libusb_device_handle* handle) = 0;
    // Returns the number of bytes written or a negative code, so a positive result is a length and
    // not an error.
    virtual int libusb_get_string_descriptor_ascii(libusb_device_handle* handle, std::uint8_t index,
                                                   unsigned char* data, int length) = 0;
    virtual int libusb_hotplug_register_callback(libusb_context* context, int events, int flags, int vendorId,
                                                 int productId, int deviceClass,
                                                 libusb_hotplug_callback_fn callback, void* userData,
                                                 libusb_hotplug_callback_handle* callbackHandle) = 0;
    virtual void libusb_hotplug_deregister_callback(libusb_context* context,
                                                    libusb_hotplug_callback_handle callbackHandle) = 0;
    // The timeval limits the wait; a zero one handles what is pending and returns.
    virtual int libusb_handle_events_timeout(libusb_context* context, timeval* timeout) = 0;
    virtual libusb_device* libusb_ref_device(libusb_device* device) = 0;
    virtual void libusb_unref_device(libusb_device* device) = 0;
    // The transferred count matters even on a timeout, since part of the data may have moved by
    // then.
    virtual int libusb_bulk_transfer(libusb_device_handle* handle, unsigned char endpoint,
                                     unsigned char* data, int length, int* transferred,
                                     unsigned int timeout) = 0;
    // Returns the number of data bytes moved, or a negative code. An 18-byte device descriptor
    // read in full gives 18.
    virtual int libusb_control_transfer(libusb_device_handle* handle, std::uint8_t requestType,
                                        std::uint8_t request, std::uint16_t value, std::uint16_t index,
                                        unsigned char* data, std::uint16_t length, unsigned int timeout) = 0;
    virtual int libusb_claim_interface(libusb_device_handle* handle, int interfaceNumber) = 0;
    virtual int libusb_release_interface(libusb_device_handle* handle, int interfaceNumber) = 0;
    virtual std::uint8_t libusb_get_port_number(libusb_device* device) = 0;
    // Adds no reference to the parent, which is only valid while the device list is held.
    virtual libusb_device* libusb_get_parent(libusb_device* device) = 0;
    virtual int libusb_get_active_config_descriptor(libusb_device* device,
                                                    libusb_config_descriptor** config) = 0;
    // The index is a zero-based position, unlike the bConfigurationValue that
    // libusb_set_configuration takes.
    virtual int libusb_get_config_descriptor(libusb_device* device, std::uint8_t configIndex,
                                             libusb_config_descriptor** config) = 0;
    virtual void libusb_free_config_descriptor(libusb_config_descriptor* config) = 0;
    virtual int libusb_set_configuration(libusb_device_handle* handle, int configuration) = 0;
    virtual int libusb_get_configuration(libusb_device_handle* handle, int* configuration) = 0;
    virtual int libusb_detach_kernel_driver(libusb_device_handle* handle, int interfaceNumber) = 0;
    virtual int libusb_attach_kernel_driver(libusb_device_handle* handle, int interfaceNumber) = 0;
    virtual void libusb_set_debug(libusb_context* context, int level) = 0;
    // Standard GET_DESCRIPTOR for a string (0x80, 6, 0x0300 | index, language), 1000 ms.
    virtual int RequestStringDescriptor(libusb_device_handle* handle, std::uint8_t index,
                                        std::uint16_t language, unsigned char* data, int length);
    virtual int libusb_get_device_speed(libusb_device* device) = 0;
    // Returns how many ports were written, or LIBUSB_ERROR_OVERFLOW when the array is too small.
    virtual int libusb_get_port_numbers(libusb_device* device, std::uint8_t* ports, int portCount) = 0;
    virtual int libusb_get_port_path(libusb_context* context, libusb_device* device, std::uint8_t* path,
                                     std::uint8_t pathLength) = 0;
    virtual std::uint8_t libusb_get_device_address(libusb_device* device) = 0;
    virtual std::uint8_t libusb_get_bus_number(libusb_device* device) = 0;
};

}  // namespace Velmara::USB
