#include "velmarausblib/src/driverapi/DriverStatus.h"

namespace Velmara::USB {

DeviceStatus DriverStatusToDeviceStatus(DriverStatus status)
{
    using namespace DriverCode;
    if (status >= InvalidParameter && status <= InvalidParameterLast)
        return DeviceStatus::InvalidParameter;
    switch (status) {
        case Success:
            return DeviceStatus::Success;
        case Timeout:
            return DeviceStatus::Timeout;
        case ResourceInUse:
            return DeviceStatus::ResourceInUse;
        case Busy:
            return DeviceStatus::DeviceBusy;
        case OutOfMemory:
            return DeviceStatus::NoMemory;
        case NotSupported:
            return DeviceStatus::NotSupported;
        case NotAllowed:
            return DeviceStatus::NotAllowed;
        case InvalidLength:
            return DeviceStatus::InvalidParameter;
        case InvalidHandle:
        case NoDevice:
        case DeviceGone:
            return DeviceStatus::InvalidDevice;
        case BadResponse:
            return DeviceStatus::BadDeviceResponse;
        case EntityNotFound:
            return DeviceStatus::EntityNotFound;
        case DeviceInUse:
            return DeviceStatus::DeviceInUse;
        default:
            return DeviceStatus::GenericFailure;
    }
}

bool IsQuietDriverStatus(DriverStatus status)
{
    using namespace DriverCode;
    return status == InvalidHandle || status == NoData || status == DeviceGone || status == NoNotification;
}

}  // namespace Velmara::USB
