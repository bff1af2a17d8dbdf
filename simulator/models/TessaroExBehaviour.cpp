/*
 * Answers a unit's memory requests from a single stored image, kept as bytes in the unit's memory
 * map. Each request decodes that image afresh, and a write changes a local copy that is stored
 * only after it succeeds, so a refused write leaves the memory as it was. An entity that no branch
 * handles gives nullopt rather than an error status.
 */
#include "simulator/models/TessaroExBehaviour.h"

#include "simulator/models/SimMeters.h"
#include "simulator/models/SimWords.h"

namespace Velmara::Simulator::TessaroEx {

namespace Code = USB::DriverCode;

Image LoadImage(const SimUnit& unit)
{
    const auto found = unit.memory.find(BlockKey(ImageEntity, ImageAddress));
    // The default stands in until an image is stored; loading does not itself add an entry to the
    // memory.
    Image image = DefaultImage(unit.product);
    if (found != unit.memory.end())
        WordsFromBytes(found->second, image);
    return image;
}

void StoreImage(SimUnit& unit, const Image& image)
{
    unit.memory[BlockKey(ImageEntity, ImageAddress)] = WordsToBytes(image);
}

std::optional<USB::DriverStatus> WriteMem(SimUnit& unit, const SimRequest& request)
{
    const std::uint8_t entity = request.Entity();
    if (entity == ImageEntity || entity == MeterEntity)
        return Code::NotAllowed;
    if (entity != WriteEntity)
        return std::nullopt;
    // The high byte is the word address and the low byte the sub-index: 0x5009 gives address 80,
    // sub-index 9.
    const auto address = static_cast<std::uint16_t>(request.wValue >> 8);
    const auto sub = static_cast<std::uint16_t>(request.wValue & 0xFF);
    Image image = LoadImage(unit);
    const USB::DriverStatus status = ApplyWrite(image, address, sub, request.data);
    if (status == Code::Success) {
        StoreImage(unit, image);
        // A successful write of the mode sets this even when the value is the same as before.
        if (address == DeviceModeAddress)
            unit.reenumerate = true;
    }
    return status;
}

std::optional<USB::DriverStatus> ReadMem(SimUnit& unit, SimRequest& request, std::uint16_t,
                                         std::chrono::milliseconds now)
{
    const std::uint8_t entity = request.Entity();
    if (entity == ImageEntity) {
        const auto part = PartBytes(LoadImage(unit), request.wValue);
        if (!part)
            return Code::InvalidParameter;
        request.data = *part;
    } else if (entity == MeterEntity && request.wValue == MeterAddress) {
        request.data = Int32MeterBytes(unit, BlockKey(MeterEntity, MeterAddress), MeterCount, now);
    } else if (entity == WriteEntity) {
        const auto value = ReadBytes(LoadImage(unit), static_cast<std::uint16_t>(request.wValue >> 8),
                                     static_cast<std::uint16_t>(request.wValue & 0xFF));
        if (!value)
            return Code::InvalidParameter;
        request.data = *value;
    } else {
        return std::nullopt;
    }
    return Code::Success;
}

}  // namespace Velmara::Simulator::TessaroEx
