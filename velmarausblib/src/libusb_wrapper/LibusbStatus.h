#pragma once

#include "velmarausblib/src/UsbTypes.h"

namespace Velmara::USB {

// A libusb result code as a DeviceStatus; codes not known (positive ones included) give
// GenericFailure.
DeviceStatus FromLibusbError(int code);

}  // namespace Velmara::USB
