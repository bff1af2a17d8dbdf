#include "jucevelmaralib/src/SoundStore/PackIcon.h"

#include <filesystem>
#include <system_error>

namespace Velmara::JuceVelmaraLib {
namespace {

bool IconFileExists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::u8path(path), error);
}

}  // namespace

std::string GetPackIconPath(const PresetPackShortInfo& pack)
{
    const std::string folder = pack.iconsFolder.empty() ? std::string() : pack.iconsFolder + "/";
    for (const std::string& candidate :
         {folder + std::to_string(pack.productId) + ".png", folder + "default.png"})
        if (IconFileExists(candidate))
            return candidate;
    return {};
}

}  // namespace Velmara::JuceVelmaraLib
