/*
 * Answers the libusb calls without any library or hardware behind them. The calls keep no state:
 * they report success or zero, and the device list is empty, so code that enumerates first finds
 * nothing to open. Reads are the exception to doing nothing, as they fill the caller's buffer with
 * a recognisable pattern. Several calls report success while leaving their output arguments as
 * they were, so callers must initialise those themselves.
 */
#include "velmarausblib/src/libusb_wrapper/NullLibusb.h"

#include "velmarausblib/src/protocol/UsbRequests.h"

#include <cstring>

namespace Velmara::USB {

namespace {
constexpr unsigned char FillerByte = 0x23;
using Protocol::DirectionIn;
}  // namespace

int NullLibusb::libusb_init(libusb_context**)
{
    return 0;
}
int NullLibusb::libusb_init_context(libusb_context**, const void*, int)
{
    return 0;
}
void NullLibusb::libusb_exit(libusb_context*) {}

// Clears the list as well as returning 0, so a caller that passes the pointer on to
// libusb_free_device_list hands over null and not a stale value.
ssize_t NullLibusb::libusb_get_device_list(libusb_context*, libusb_device*** list)
{
    if (list)
        *list = nullptr;
    return 0;
}

// The descriptor is not written: a caller that zeroed it beforehand reads vendor 0, product 0 and
// serial index 0.
int NullLibusb::libusb_get_device_descriptor(libusb_device*, libusb_device_descriptor*)
{
    return 0;
}
void NullLibusb::libusb_free_device_list(libusb_device**, int) {}
// Success without a handle: the caller's handle variable keeps the value it had before the call.
int NullLibusb::libusb_open(libusb_device*, libusb_device_handle**)
{
    return 0;
}
void NullLibusb::libusb_close(libusb_device_handle*) {}

// Fills the whole buffer with one character derived from the index, for example index 3 and length
// 8 give "33333333" without a terminator. The result is still 0, so a caller that takes it as the
// text length, as AsciiStringDescriptor does, sees an empty string.
int NullLibusb::libusb_get_string_descriptor_ascii(libusb_device_handle*, std::uint8_t index,
                                                   unsigned char* data, int length)
{
    if (data && length > 0)
        std::memset(data, '0' + index, static_cast<std::size_t>(length));
    return 0;
}

// Neither keeps the callback nor writes the handle, so a registration succeeds but no event
// follows.
int NullLibusb::libusb_hotplug_register_callback(libusb_context*, int, int, int, int, int,
                                                 libusb_hotplug_callback_fn, void*,
                                                 libusb_hotplug_callback_handle*)
{
    return 0;
}

void NullLibusb::libusb_hotplug_deregister_callback(libusb_context*, libusb_hotplug_callback_handle) {}
// Returns at once whatever the timeout, so a loop around this call is not paced by it.
int NullLibusb::libusb_handle_events_timeout(libusb_context*, timeval*)
{
    return 0;
}
// Hands back the same pointer without counting, which matches the empty libusb_unref_device.
libusb_device* NullLibusb::libusb_ref_device(libusb_device* device)
{
    return device;
}
void NullLibusb::libusb_unref_device(libusb_device*) {}

// Reports the full length as transferred in both directions, but only an IN endpoint such as 0x81
// has its buffer filled. An OUT buffer is left untouched.
int NullLibusb::libusb_bulk_transfer(libusb_device_handle*, unsigned char endpoint, unsigned char* data,
                                     int length, int* transferred, unsigned int)
{
    if ((endpoint & DirectionIn) && data && length > 0)
        std::memset(data, FillerByte, static_cast<std::size_t>(length));
    if (transferred)
        *transferred = length;
    return 0;
}

// Fills the buffer for IN requests such as type 0xC0, yet returns 0, where libusb itself returns
// the number of bytes moved.
int NullLibusb::libusb_control_transfer(libusb_device_handle*, std::uint8_t requestType, std::uint8_t,
                                        std::uint16_t, std::uint16_t, unsigned char* data,
                                        std::uint16_t length, unsigned int)
{
    if ((requestType & DirectionIn) && data)
        std::memset(data, FillerByte, length);
    return 0;
}

int NullLibusb::libusb_claim_interface(libusb_device_handle*, int)
{
    return 0;
}
int NullLibusb::libusb_release_interface(libusb_device_handle*, int)
{
    return 0;
}
std::uint8_t NullLibusb::libusb_get_port_number(libusb_device*)
{
    return 0;
}
// A null parent means a root device in libusb, so a walk up the port tree ends here.
libusb_device* NullLibusb::libusb_get_parent(libusb_device*)
{
    return nullptr;
}

// Success comes with a null descriptor, so callers must test the pointer and not just the result
// before reading it.
int NullLibusb::libusb_get_active_config_descriptor(libusb_device*, libusb_config_descriptor** config)
{
    if (config)
        *config = nullptr;
    return 0;
}

int NullLibusb::libusb_get_config_descriptor(libusb_device*, std::uint8_t, libusb_config_descriptor** config)
{
    if (config)
        *config = nullptr;
    return 0;
}

void NullLibusb::libusb_free_config_descriptor(libusb_config_descriptor*) {}
int NullLibusb::libusb_set_configuration(libusb_device_handle*, int)
{
    return 0;
}
int NullLibusb::libusb_get_configuration(libusb_device_handle*, int*)
{
    return 0;
}
int NullLibusb::libusb_detach_kernel_driver(libusb_device_handle*, int)
{
    return 0;
}
int NullLibusb::libusb_attach_kernel_driver(libusb_device_handle*, int)
{
    return 0;
}
void NullLibusb::libusb_set_debug(libusb_context*, int) {}
int NullLibusb::libusb_get_device_speed(libusb_device*)
{
    return LIBUSB_SPEED_HIGH;
}
int NullLibusb::libusb_get_port_numbers(libusb_device*, std::uint8_t*, int)
{
    return 0;
}
int NullLibusb::libusb_get_port_path(libusb_context*, libusb_device*, std::uint8_t*, std::uint8_t)
{
    return 0;
}
std::uint8_t NullLibusb::libusb_get_device_address(libusb_device*)
{
    return 0;
}
std::uint8_t NullLibusb::libusb_get_bus_number(libusb_device*)
{
    return 0;
}

}  // namespace Velmara::USB
