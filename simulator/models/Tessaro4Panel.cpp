/*
 * Acts on a hosted unit from the device's side, found by its serial number rather than through a
 * MEM request. Image access goes through the same LoadImage and StoreImage as the requests, so a
 * panel change and a host write see each other's results.
 */
#include "simulator/models/Tessaro4Panel.h"

#include "simulator/models/SimPanel.h"
#include "simulator/models/Tessaro4Behaviour.h"

namespace Velmara::Simulator::Tessaro4 {

bool SetPanelRegister(Simulator& simulator, const std::string& serial, std::uint16_t reg, std::uint16_t sub,
                      std::uint16_t value)
{
    return ChangePanelBlock(simulator, serial, LoadImage, StoreImage,
                            [&](Image& image) { return SetRegister(image, reg, sub, value); });
}

std::optional<Image> GetImage(Simulator& simulator, const std::string& serial)
{
    return PanelBlock(simulator, serial, LoadImage);
}

std::optional<std::uint16_t> GetRegister(Simulator& simulator, const std::string& serial, std::uint16_t reg,
                                         std::uint16_t sub)
{
    const std::optional<Image> image = GetImage(simulator, serial);
    // Empty either for an unknown unit or for an address that the layout does not have; the caller
    // cannot tell which.
    return image ? ReadRegister(*image, reg, sub) : std::nullopt;
}

bool SetMeters(Simulator& simulator, const std::string& serial, const MeterWords& words)
{
    return simulator.SetMemory(serial, BlockKey(MeterEntity, MeterAddress), ToBytes(words));
}

}  // namespace Velmara::Simulator::Tessaro4
