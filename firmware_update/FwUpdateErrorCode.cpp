#include "firmware_update/FwUpdateErrorCode.h"

#include <array>

namespace Velmara::FwUpdate {

const char* ErrorCodeText(std::int32_t code)
{
    static constexpr std::array<const char*, 24> texts = {
        "Success",
        "Generic error",
        "Device not found",
        "Cannot read package info",
        "Package path not found",
        "Description file not found",
        "Invalid description file",
        "Invalid package file",
        "Failed to open package file",
        "Failed to open description file",
        "Not enough space on disk to extract package",
        "Malformed package",
        "Generic read package error",
        "Invalid destination directory",
        "Updater setup error",
        "Updater teardown error",
        "Failed to restart in bootloader",
        "Failed to load file in memory",
        "Update error",
        "Device reboot timeout",
        "Failed to get latest components",
        "Failed to check components",
        "Failed to download components",
        "Failed to install driver",
    };
    if (code < 0 || static_cast<std::size_t>(code) >= texts.size())
        return "Unknown error code";
    return texts[static_cast<std::size_t>(code)];
}

}  // namespace Velmara::FwUpdate
