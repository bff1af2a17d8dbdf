/*
 * Carries the rack's parameters to the device. Words and flags go through the shared helpers by
 * kind and index, while preset names are text fields with request codes of their own. A name is
 * cut and padded with zeros on writing and ends at the first zero on reading.
 */
#include "httpapi/src/service/models/TsRack16Params.h"

#include "httpapi/src/service/models/DeviceAccess.h"

namespace Velmara::httpweld::Rack16 {
namespace {

constexpr std::uint8_t kReadName = 0x9B;
constexpr std::uint8_t kWriteName = 0x1B;
// Slot n's name is text field n + 9 of the global record.
constexpr std::uint16_t kNameFieldOffset = 9;

// The length of the longest prefix of at most limit bytes that ends on a character boundary.
std::size_t Utf8Prefix(const std::string& text, std::size_t limit)
{
    if (text.size() <= limit)
        return text.size();
    std::size_t length = limit;
    // A byte of the form 10xxxxxx continues a character, so a cut in front of it would split one.
    // With limit 12 and a two-byte character at bytes 11 and 12, the length backs up to 11.
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        --length;
    return length;
}

}  // namespace

std::optional<std::uint16_t> Read(TessaroLib::TSDevice& device, Word word, std::uint16_t subIndex)
{
    return ReadWord(device, word.index, subIndex, word.kind);
}

bool Write(TessaroLib::TSDevice& device, Word word, std::uint16_t subIndex, std::uint16_t value)
{
    return WriteWord(device, word.index, subIndex, value, word.kind);
}

std::optional<bool> ReadImmersive(TessaroLib::TSDevice& device)
{
    return ReadFlag(device, kImmersive.index, 0, kImmersive.kind);
}

std::optional<std::string> ReadPresetName(TessaroLib::TSDevice& device, std::uint16_t slot, bool strict)
{
    std::string bytes;
    if (!VendorRead(device, kReadName, static_cast<std::uint16_t>(slot + kNameFieldOffset), 0, bytes,
                    kPresetNameBytes))
        return std::nullopt;
    if (strict && (bytes.empty() || bytes.size() > kPresetNameBytes))
        return std::nullopt;
    return bytes.substr(0, bytes.find('\0'));
}

bool WritePresetName(TessaroLib::TSDevice& device, std::uint16_t slot, const std::string& name)
{
    std::string bytes = name.substr(0, Utf8Prefix(name, kPresetNameBytes));
    // Always 13 bytes, so even a full 12-byte name ends in a zero.
    bytes.resize(kPresetNameBytes + 1, '\0');
    return VendorWrite(device, kWriteName, static_cast<std::uint16_t>(slot + kNameFieldOffset), 0, bytes);
}

}  // namespace Velmara::httpweld::Rack16
