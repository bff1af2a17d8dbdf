#include "simulator/models/Tessaro4Panel.h"

#include "simulator/models/Tessaro4Behaviour.h"
#include "simulator/src/Simulator.h"

namespace Velmara::Simulator::Tessaro4 {

bool SetPanelRegister(Simulator& simulator, const std::string& serial, std::uint16_t reg, std::uint16_t sub,
                      std::uint16_t value)
{
    bool changed = false;
    simulator.EditUnit(serial, [&](SimUnit& unit) {
        Image image = LoadImage(unit);
        changed = SetRegister(image, reg, sub, value);
        if (changed)
            StoreImage(unit, image);
    });
    return changed;
}

std::optional<Image> GetImage(Simulator& simulator, const std::string& serial)
{
    std::optional<Image> image;
    simulator.EditUnit(serial, [&](SimUnit& unit) { image = LoadImage(unit); });
    return image;
}

std::optional<std::uint16_t> GetRegister(Simulator& simulator, const std::string& serial, std::uint16_t reg,
                                         std::uint16_t sub)
{
    const std::optional<Image> image = GetImage(simulator, serial);
    return image ? ReadRegister(*image, reg, sub) : std::nullopt;
}

bool SetMeters(Simulator& simulator, const std::string& serial, const MeterWords& words)
{
    return simulator.SetMemory(serial, BlockKey(MeterEntity, MeterAddress), ToBytes(words));
}

}  // namespace Velmara::Simulator::Tessaro4
