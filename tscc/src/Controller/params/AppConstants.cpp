#include "tscc/src/Controller/params/AppConstants.h"

#include <cmath>
#include <unordered_map>

namespace Velmara::Tessaro {

const std::map<std::uint16_t, std::string>& ProductModelNames()
{
    static const std::map<std::uint16_t, std::string> names = {
        {0xE502, "TS2"},      {0xE504, "TSLoft"},   {0xE50E, "TSOctavo"},
        {0xE520, "TSRack16"}, {0xE521, "TSRack16"},
    };
    return names;
}

std::string GetModelName(std::uint16_t productId)
{
    const auto& names = ProductModelNames();
    const auto found = names.find(productId);
    return found != names.end() ? found->second : std::string(kUnknownText);
}

const std::set<std::uint16_t>& SupportedProductIds()
{
    static const std::set<std::uint16_t> ids = {0x0000, 0xE502, 0xE504, 0xE50E, 0xE520, 0xE521};
    return ids;
}

const std::string& FirmwareUpdateStatusText(int status)
{
    static const std::unordered_map<int, std::string> texts = {
        {0, "Checking"},
        {1, "Uploading"},
        {2, "Installing"},
        {3, "Installing without details"},
        {4, "Done"},
        {5, "Unknown status"},
    };
    return texts.at(status);
}

bool IsFirmwareFileAccepted(std::uint16_t productId, std::string_view fileName)
{
    switch (productId) {
    case 0xE502:
        return fileName.starts_with("tessaro_");
    case 0xE504:
    case 0xE50E:
        return true;
    default:
        return false;
    }
}

const FaderSnapPoint& NearestFaderSnapPoint(float position)
{
    const FaderSnapPoint* nearest = &kFaderSnapPoints.front();
    for (const auto& point : kFaderSnapPoints)
        if (std::fabs(point.position - position) < std::fabs(nearest->position - position))
            nearest = &point;
    return *nearest;
}

std::optional<int> FaderSnapLevel(float position)
{
    for (const auto& point : kFaderSnapPoints)
        if (point.position == position)
            return point.levelDb;
    return std::nullopt;
}

}  // namespace Velmara::Tessaro
