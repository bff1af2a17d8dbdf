#include "velmarausblib/src/SaveImageFile.h"

#include "basictools/files/AtomicFile.h"

#include <string_view>

namespace Velmara::USB {

bool SaveImageFile(const std::string& path, std::span<const std::uint8_t> image)
{
    if (path.empty())
        return false;
    return WriteFileAtomicallyClearingStale(
        path, std::string_view(reinterpret_cast<const char*>(image.data()), image.size()));
}

}  // namespace Velmara::USB
