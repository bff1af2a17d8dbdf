#include "velmarausblib/src/UsbTypes.h"

#include <algorithm>

namespace Velmara::USB {

const std::array<const char*, 15> DeviceStatusNames = {
    "Success",           "Generic failure", "Bad device response", "Invalid device", "Timeout",
    "Entity not found",  "No memory",       "Resource in use",     "Device is busy", "Device in use",
    "Invalid parameter", "Not allowed",     "Operation aborted",   "Not supported",  "IO Error",
};

const char* StatusName(DeviceStatus status)
{
    const auto index = static_cast<std::uint32_t>(status);
    return index < DeviceStatusNames.size() ? DeviceStatusNames[index] : "Unknown status";
}

namespace {

const ProductEntry* FindProduct(const std::vector<ProductEntry>& products, std::uint16_t productId)
{
    const auto found = std::find_if(products.begin(), products.end(), [productId](const ProductEntry& entry) {
        return entry.productId == productId;
    });
    return found == products.end() ? nullptr : &*found;
}

}  // namespace

bool ProductAccepted(const std::vector<ProductEntry>& products, std::uint16_t productId)
{
    return products.empty() || FindProduct(products, productId) != nullptr;
}

InterfaceKind ForcedInterfaceKind(const std::vector<ProductEntry>& products, std::uint16_t productId)
{
    const ProductEntry* entry = FindProduct(products, productId);
    return entry ? entry->interfaceKind : InterfaceKind::None;
}

const char* DfuStateName(DfuState state)
{
    static const char* const names[] = {"Idle",        "Initializing",      "Busy",     "Entering Dfu Mode",
                                        "In Progress", "Entering App Mode", "Finished", "Failed"};
    const auto index = static_cast<std::uint32_t>(state);
    return index < std::size(names) ? names[index] : "Unknown";
}

}  // namespace Velmara::USB
