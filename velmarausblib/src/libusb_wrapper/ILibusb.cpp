#include "velmarausblib/src/libusb_wrapper/ILibusb.h"

namespace Velmara::USB {

int ILibusb::RequestStringDescriptor(libusb_device_handle* handle, std::uint8_t index, std::uint16_t language,
                                     unsigned char* data, int length)
{
    constexpr std::uint8_t requestType = 0x80;
    constexpr std::uint8_t getDescriptor = 6;
    constexpr unsigned int timeoutMs = 1000;
    return libusb_control_transfer(handle, requestType, getDescriptor, static_cast<std::uint16_t>(0x0300 | index),
                                   language, data, static_cast<std::uint16_t>(length), timeoutMs);
}

}  // namespace Velmara::USB
