/*
 * Gives the resource handlers typed reads and writes on a USB device and keeps no state between
 * calls. The parameter reads are stacked: ReadFlags asks ReadFlag once per bit and ReadFlag asks
 * ReadWord, so one failed transfer travels up as nullopt. The sample rate, clock and vendor calls
 * first cast the device to the class that offers them; a device of another class yields 0 or
 * false.
 */
#include "httpapi/src/service/models/DeviceAccess.h"

#include "velmarausblib/src/devices/GenericUsbDevice.h"
#include "velmarausblib/src/protocol/AudioControl.h"

namespace Velmara::httpweld {
namespace {

// One limit, in milliseconds, for both reading and selecting the clock source.
constexpr unsigned int kClockTimeoutMs = 1000;

}  // namespace

std::optional<std::uint16_t> ReadWord(TessaroLib::TSDevice& device, std::uint16_t index,
                                      std::uint16_t subIndex, std::uint8_t kind)
{
    std::uint16_t raw = 0;
    if (!device.GetParam(index, subIndex, &raw, kind))
        return std::nullopt;
    return raw;
}

bool WriteWord(TessaroLib::TSDevice& device, std::uint16_t index, std::uint16_t subIndex, std::uint16_t value,
               std::uint8_t kind)
{
    return device.SetParam(index, subIndex, &value, kind);
}

std::optional<bool> ReadFlag(TessaroLib::TSDevice& device, std::uint16_t index, std::uint16_t bit,
                             std::uint8_t kind)
{
    const auto word = ReadWord(device, index, bit, kind);
    if (!word)
        return std::nullopt;
    // Just the lowest bit of the answer counts, so a word of 3 reads as true and a word of 2 as
    // false.
    return (*word & 1) != 0;
}

Status ReadFlagInto(TessaroLib::TSDevice& device, std::uint16_t index, std::uint16_t bit, std::uint8_t kind,
                    ResourceValue& out)
{
    const auto flag = ReadFlag(device, index, bit, kind);
    if (!flag)
        return Status::UnexpectedError;
    out = *flag;
    return Status::Ok;
}

std::optional<std::uint16_t> ReadFlags(TessaroLib::TSDevice& device, std::uint16_t index, std::uint16_t count,
                                       std::uint8_t kind)
{
    // Each bit costs one device read. With count 4 and answers 1, 0, 1, 1 the word becomes 1 + 4 +
    // 8 = 13. A failure at any bit drops the bits gathered so far, so a caller never gets a
    // partial word; count must stay within 16, the width of the result.
    std::uint16_t flags = 0;
    for (std::uint16_t bit = 0; bit < count; ++bit) {
        const auto flag = ReadFlag(device, index, bit, kind);
        if (!flag)
            return std::nullopt;
        flags = static_cast<std::uint16_t>(flags | (*flag ? 1u << bit : 0u));
    }
    return flags;
}

std::uint32_t GetSampleRate(TessaroLib::TSDevice& device)
{
    auto* legacy = dynamic_cast<TessaroLib::LegacyDevice*>(&device);
    return legacy != nullptr ? legacy->GetCurrentSampleRate() : 0;
}

std::uint8_t GetClockSource(TessaroLib::TSDevice& device)
{
    auto* legacy = dynamic_cast<TessaroLib::LegacyDevice*>(&device);
    std::uint8_t position = 0;
    if (legacy == nullptr)
        return 0;
    const USB::DeviceStatus status =
        legacy->CallAudioInterface([&](const std::shared_ptr<USB::AudioInterface>& audio) {
            return audio->GetClockSourceIndex(0, USB::Protocol::ClockEntity, position, kClockTimeoutMs);
        });
    // 0 also stands for the first source, so it does not by itself prove that the read worked.
    return status == USB::DeviceStatus::Success ? position : 0;
}

bool SetClockSource(TessaroLib::TSDevice& device, std::uint8_t position)
{
    auto* legacy = dynamic_cast<TessaroLib::LegacyDevice*>(&device);
    return legacy != nullptr && legacy->SetClockSource(position, kClockTimeoutMs);
}

bool VendorRead(TessaroLib::TSDevice& device, std::uint8_t request, std::uint16_t value, std::uint16_t index,
                std::string& bytes, std::uint16_t length)
{
    auto* generic = dynamic_cast<TessaroLib::GenericUsbDevice*>(&device);
    if (generic == nullptr)
        return false;
    std::string data(length, '\0');
    std::uint32_t transferred = 0;
    if (!generic->ReceiveVendorRequest(request, value, index, length,
                                       reinterpret_cast<std::uint8_t*>(data.data()), &transferred))
        return false;
    // A short answer is cut to the bytes that arrived. The caller's string is replaced only after
    // this point, so a failed request leaves it as it was.
    data.resize(std::min<std::size_t>(transferred, length));
    bytes = std::move(data);
    return true;
}

bool VendorWrite(TessaroLib::TSDevice& device, std::uint8_t request, std::uint16_t value, std::uint16_t index,
                 std::string bytes)
{
    auto* generic = dynamic_cast<TessaroLib::GenericUsbDevice*>(&device);
    std::uint32_t transferred = 0;
    return generic != nullptr &&
           generic->SendVendorRequest(request, value, index, static_cast<std::uint16_t>(bytes.size()),
                                      reinterpret_cast<std::uint8_t*>(bytes.data()), &transferred);
}

}  // namespace Velmara::httpweld
