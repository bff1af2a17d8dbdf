/*
 * Maps libusb's integer codes onto DeviceStatus with a single switch that keeps no state and logs
 * nothing.
 */
#include "velmarausblib/src/libusb_wrapper/LibusbStatus.h"

#include <libusb-1.0/libusb.h>

namespace Velmara::USB {

DeviceStatus FromLibusbError(int code)
{
    switch (code) {
        // Only 0 is success, so a byte count from a transfer has to be handled before this call.
        case LIBUSB_SUCCESS:
            return DeviceStatus::Success;
        case LIBUSB_ERROR_IO:
            return DeviceStatus::IoError;
        case LIBUSB_ERROR_INVALID_PARAM:
            return DeviceStatus::InvalidParameter;
        case LIBUSB_ERROR_ACCESS:
            return DeviceStatus::NotAllowed;
        case LIBUSB_ERROR_NO_DEVICE:
            return DeviceStatus::InvalidDevice;
        case LIBUSB_ERROR_NOT_FOUND:
            return DeviceStatus::EntityNotFound;
        case LIBUSB_ERROR_BUSY:
            return DeviceStatus::ResourceInUse;
        case LIBUSB_ERROR_TIMEOUT:
            return DeviceStatus::Timeout;
        case LIBUSB_ERROR_NO_MEM:
            return DeviceStatus::NoMemory;
        case LIBUSB_ERROR_NOT_SUPPORTED:
            return DeviceStatus::NotSupported;
        // Known libusb codes without a case end here too, such as LIBUSB_ERROR_PIPE (-9), which
        // reports a stalled endpoint or an unsupported control request.
        default:
            return DeviceStatus::GenericFailure;
    }
}

}  // namespace Velmara::USB
