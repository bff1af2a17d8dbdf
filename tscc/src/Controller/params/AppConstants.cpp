/*
 * Holds the product tables and the small decisions based on them: model names, firmware file names
 * and fader snapping. The tables are built on first use and live until the program ends, so
 * callers may keep the returned references.
 */
#include "tscc/src/Controller/params/AppConstants.h"

#include "velmarausblib/src/devices/ProductIds.h"

#include <cmath>

namespace Velmara::Tessaro {

namespace ProductId = TessaroLib::ProductId;

const std::map<std::uint16_t, std::string>& ProductModelNames()
{
    // Two identifiers share "TSRack16", so a name does not always lead back to one identifier.
    static const std::map<std::uint16_t, std::string> names = {
        {ProductId::TS2, "TS2"},       {ProductId::TS4, "TSLoft"},        {ProductId::TSEX, "TSOctavo"},
        {ProductId::TSSS, "TSRack16"}, {ProductId::TSSSComm, "TSRack16"},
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
    static const std::set<std::uint16_t> ids = {0x0000,          ProductId::TS2,  ProductId::TS4,
                                                ProductId::TSEX, ProductId::TSSS, ProductId::TSSSComm};
    return ids;
}

std::string DevicePresetPattern()
{
    return "*." + std::string(kDevicePresetExtension);
}

bool IsFirmwareFileAccepted(std::uint16_t productId, std::string_view fileName)
{
    switch (productId) {
        case ProductId::TS2:
            // Case-sensitive, and the name must come without a folder; the extension is not
            // checked here.
            return fileName.starts_with("tessaro_");
        case ProductId::TS4:
        case ProductId::TSEX:
            return true;
        default:
            return false;
    }
}

const FaderSnapPoint& NearestFaderSnapPoint(float position)
{
    const FaderSnapPoint* nearest = &kFaderSnapPoints.front();
    // For 0.95 the distances are 0.046140 to -42 dB and 0.046154 to -60 dB, so -42 wins.
    for (const auto& point : kFaderSnapPoints)
        if (std::fabs(point.position - position) < std::fabs(nearest->position - position))
            nearest = &point;
    return *nearest;
}

std::optional<int> FaderSnapLevel(float position)
{
    // Neighbouring points lie more than 0.07 apart, so at most one is within the tolerance.
    for (const auto& point : kFaderSnapPoints)
        if (std::fabs(point.position - position) <= 1e-5f)
            return point.levelDb;
    return std::nullopt;
}

}  // namespace Velmara::Tessaro
