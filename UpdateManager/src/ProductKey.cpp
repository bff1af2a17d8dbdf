#include "UpdateManager/src/ProductKey.h"

#include <array>

namespace Velmara::UpdateManager {

const char* ProductStateName(ProductState state)
{
    static constexpr std::array<const char*, 17> names = {"unknown",
                                                          "up-to-date",
                                                          "update needed",
                                                          "waiting for other downloads",
                                                          "download in progress",
                                                          "download paused",
                                                          "download interrupted",
                                                          "download error",
                                                          "installer available",
                                                          "installer start",
                                                          "install in progress",
                                                          "install complete",
                                                          "install error",
                                                          "uninstaller start",
                                                          "uninstall in progress",
                                                          "uninstall complete",
                                                          "error"};
    const auto index = static_cast<std::int32_t>(state);
    return index >= 0 && index < static_cast<std::int32_t>(names.size())
               ? names[static_cast<std::size_t>(index)]
               : "<error state unknown>";
}

}  // namespace Velmara::UpdateManager
