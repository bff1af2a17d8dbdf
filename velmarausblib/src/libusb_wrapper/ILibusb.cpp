/*
 * Supplies the table's one operation with a body of its own, sent through the virtual
 * libusb_control_transfer, so a substitute table receives this request as well.
 */
#include "velmarausblib/src/libusb_wrapper/ILibusb.h"

#include "velmarausblib/src/protocol/UsbRequests.h"

namespace Velmara::USB {

int ILibusb::RequestStringDescriptor(libusb_device_handle* handle, std::uint8_t index, std::uint16_t language,
                                     unsigned char* data, int length)
{
    constexpr unsigned int timeoutMs = 1000;
    // Inside the class this name finds the virtual member, not the global libusb function.
    return libusb_control_transfer(handle, Protocol::RequestType::StandardIn,
                                   Protocol::StandardRequest::GetDescriptor,
                                   Protocol::DescriptorValue(Protocol::DescriptorType::String, index),
                                   language, data, static_cast<std::uint16_t>(length), timeoutMs);
}

}  // namespace Velmara::USB
