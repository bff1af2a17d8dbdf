/*
 * Changes and reads a unit from the device's side, without going through ReadMem or WriteMem. The
 * image calls pass on the same LoadImage and StoreImage that those use, so a panel change and a
 * host's read meet in the same stored bytes. Each call names its unit by serial.
 */
#include "simulator/models/TessaroExPanel.h"

#include "simulator/models/SimPanel.h"
#include "simulator/models/SimWords.h"
#include "simulator/models/TessaroExBehaviour.h"

namespace Velmara::Simulator::TessaroEx {

bool SetPanelValue(Simulator& simulator, const std::string& serial, std::uint16_t address, std::uint16_t sub,
                   std::uint16_t value)
{
    return ChangePanelBlock(simulator, serial, LoadImage, StoreImage,
                            [&](Image& image) { return SetValue(image, address, sub, value); });
}

std::optional<Image> GetImage(Simulator& simulator, const std::string& serial)
{
    return PanelBlock(simulator, serial, LoadImage);
}

std::optional<std::uint16_t> GetValue(Simulator& simulator, const std::string& serial, std::uint16_t address,
                                      std::uint16_t sub)
{
    const std::optional<Image> image = GetImage(simulator, serial);
    return image ? ReadValue(*image, address, sub) : std::nullopt;
}

bool SetMeters(Simulator& simulator, const std::string& serial, const MeterWords& words)
{
    // The key is the one ReadMem passes for the meters, which is how fixed words reach a host's
    // read.
    return simulator.SetMemory(serial, BlockKey(MeterEntity, MeterAddress), Int32ToBytes(words));
}

}  // namespace Velmara::Simulator::TessaroEx
