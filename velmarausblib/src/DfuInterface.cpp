#include "velmarausblib/src/DfuInterface.h"

namespace Velmara::USB {

const char* DfuStatusToString(unsigned int status)
{
    static const char* const texts[] = {
        "No error",
        "File is not targeted for use by this device.",
        "File is for this device but fails some vendor-specific verification test",
        "Device is unable to write memory.",
        "Memory erase function failed.",
        "Memory erase check failed.",
        "Program memory function failed.",
        "Programmed memory failed verification.",
        "Cannot program memory due to received address that is out of range.",
        "Received DFU_DNLOAD with wLength = 0, but device does not think it has all of the data yet.",
        "Device\u2019s firmware is corrupt.  It cannot return to run-time (non-DFU) operations.",
        "iString indicates a vendor-specific error.",
        "Device detected unexpected USB reset signaling.",
        "Device detected unexpected power on reset",
        "Something went wrong, but the device does not know what it was",
        "Device stalled an unexpected request.",
    };
    const unsigned int code = status & 0xFF;
    return code < std::size(texts) ? texts[code] : "Unknown Status.";
}

}  // namespace Velmara::USB
