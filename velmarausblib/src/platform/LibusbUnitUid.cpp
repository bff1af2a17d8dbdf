/*
 * Builds the text that identifies a unit across runs. The vendor and product ids form the prefix,
 * and the serial number completes it, or the bus and port path when no serial can be read. A
 * handle passed in is used and left open, while one opened here is closed again.
 */
#include "velmarausblib/src/platform/LibusbUnitUid.h"

#include "velmarausblib/src/libusb_wrapper/ILibusb.h"

#include <cctype>
#include <cstdio>

namespace Velmara::USB::Platform {

namespace {

constexpr int MaxPortDepth = 7;

std::string Serial(ILibusb& lib, libusb_device* device, libusb_device_handle* handle, std::uint8_t index)
{
    if (handle)
        return AsciiStringDescriptor(lib, handle, index);
    libusb_device_handle* opened = nullptr;
    // Index 0 means the device has no serial string, so it is not opened at all.
    if (index == 0 || lib.libusb_open(device, &opened) != LIBUSB_SUCCESS)
        return {};
    std::string serial = AsciiStringDescriptor(lib, opened, index);
    lib.libusb_close(opened);
    return serial;
}

// Bus 3 with ports 1 and 4 gives "3-1.4". A depth of zero or an error code leaves the bus number
// alone.
std::string PortPath(ILibusb& lib, libusb_device* device)
{
    std::string path = std::to_string(lib.libusb_get_bus_number(device));
    std::uint8_t ports[MaxPortDepth] = {};
    const int depth = lib.libusb_get_port_numbers(device, ports, MaxPortDepth);
    for (int i = 0; i < depth; ++i)
        path += (i == 0 ? "-" : ".") + std::to_string(ports[i]);
    return path;
}

}  // namespace

std::string AsciiStringDescriptor(ILibusb& lib, libusb_device_handle* handle, std::uint8_t index)
{
    if (!handle || index == 0)
        return {};
    unsigned char text[256] = {};
    // A negative length is an error code and yields empty text, just like a length of zero.
    const int length = lib.libusb_get_string_descriptor_ascii(handle, index, text, sizeof(text) - 1);
    return length > 0 ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(length))
                      : std::string();
}

std::string LibusbUnitUid(ILibusb& lib, libusb_device* device, libusb_device_handle* handle)
{
    // Zeroed first, so a failed read gives ids of 0000 and serial index 0.
    libusb_device_descriptor descriptor{};
    lib.libusb_get_device_descriptor(device, &descriptor);
    char product[32] = {};
    std::snprintf(product, sizeof product, "USB\\vid_%04x&pid_%04x\\", descriptor.idVendor,
                  descriptor.idProduct);
    std::string instance = Serial(lib, device, handle, descriptor.iSerialNumber);
    if (instance.empty())
        instance = PortPath(lib, device);
    // Only the instance part is upper-cased, the hex ids stay lower-case. The cast to unsigned
    // char is needed because toupper is undefined for negative values.
    for (char& c : instance)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return product + instance;
}

}  // namespace Velmara::USB::Platform
