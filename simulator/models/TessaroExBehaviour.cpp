#include "simulator/models/TessaroExBehaviour.h"

#include "simulator/models/SimWords.h"
#include "velmarausblib/src/protocol/AudioControl.h"
#include "velmarausblib/src/protocol/VendorRequests.h"

#include <algorithm>

namespace Velmara::Simulator::TessaroEx {

namespace {

namespace Code = USB::DriverCode;

using USB::Protocol::ReadBit;
namespace AudioRequest = USB::Protocol::AudioRequest;

bool IsMem(const SimRequest& request)
{
    return request.kind == USB::DriverRequestKind::Class &&
           static_cast<std::uint8_t>(request.request & ~ReadBit) == AudioRequest::Mem;
}

}  // namespace

MemoryKey BlockKey(std::uint8_t entity, std::uint16_t address)
{
    return {USB::DriverRequestKind::Class, AudioRequest::Mem, static_cast<std::uint16_t>(entity << 8), address};
}

Image LoadImage(const SimUnit& unit)
{
    const auto found = unit.memory.find(BlockKey(ImageEntity, ImageAddress));
    Image image = DefaultImage(unit.product);
    if (found != unit.memory.end())
        WordsFromBytes(found->second, image);
    return image;
}

void StoreImage(SimUnit& unit, const Image& image)
{
    unit.memory[BlockKey(ImageEntity, ImageAddress)] = WordsToBytes(image);
}

MeterWords Meters(const SimUnit& unit, std::chrono::milliseconds now)
{
    MeterWords words{};
    if (const auto found = unit.memory.find(BlockKey(MeterEntity, MeterAddress)); found != unit.memory.end()) {
        Int32FromBytes(found->second, words);
        return words;
    }
    constexpr double FullScale = 8388608.0;  // 2^23: a level of 1.0
    for (std::size_t i = 0; i < MeterCount; ++i)
        words[i] = static_cast<std::int32_t>(SwingingLevel(i, now) * FullScale) * 256;
    return words;
}

std::optional<USB::DriverStatus> Behaviour::Write(SimUnit& unit, const SimRequest& request) const
{
    if (!IsMem(request))
        return std::nullopt;
    const std::uint8_t entity = request.Entity();
    if (entity == ImageEntity || entity == MeterEntity)
        return Code::NotAllowed;
    if (entity != WriteEntity)
        return std::nullopt;
    const auto address = static_cast<std::uint16_t>(request.wValue >> 8);
    const auto sub = static_cast<std::uint16_t>(request.wValue & 0xFF);
    Image image = LoadImage(unit);
    const USB::DriverStatus status = ApplyWrite(image, address, sub, request.data);
    if (status == Code::Success) {
        StoreImage(unit, image);
        if (address == DeviceModeAddress)
            unit.reenumerate = true;
    }
    return status;
}

std::optional<USB::DriverStatus> Behaviour::Read(SimUnit& unit, SimRequest& request, std::uint16_t length,
                                                 std::chrono::milliseconds now) const
{
    if (!IsMem(request))
        return std::nullopt;
    const std::uint8_t entity = request.Entity();
    if (entity == ImageEntity) {
        const auto part = PartBytes(LoadImage(unit), request.wValue);
        if (!part)
            return Code::InvalidParameter;
        request.data = *part;
    } else if (entity == MeterEntity && request.wValue == MeterAddress) {
        request.data = Int32ToBytes(Meters(unit, now));
    } else if (entity == WriteEntity) {
        const auto value = ReadBytes(LoadImage(unit), static_cast<std::uint16_t>(request.wValue >> 8),
                                     static_cast<std::uint16_t>(request.wValue & 0xFF));
        if (!value)
            return Code::InvalidParameter;
        request.data = *value;
    } else {
        return std::nullopt;
    }
    request.data.resize(std::min<std::size_t>(length, request.data.size()));
    return Code::Success;
}

}  // namespace Velmara::Simulator::TessaroEx
