/*
 * Gathers what differs between models: where the unit keeps its name, how long a preset import
 * pauses, and how a unit appears in the device list. ReadDeviceName() chooses by product id
 * between a memory read from kNameLocations and the rack's vendor request, and both end in the
 * same text conversion. A failed read gives an empty string, which the device list replaces with
 * the serial. Nothing here keeps state, but the reads make the calling thread wait for the unit.
 */
#include "tscc/src/Controller/core/DeviceModels.h"

#include "tscc/src/Controller/params/AppConstants.h"
#include "velmarausblib/src/devices/LegacyDevice.h"
#include "velmarausblib/src/devices/ProductIds.h"
#include "velmarausblib/src/protocol/Tessaro2Protocol.h"
#include "velmarausblib/src/protocol/Tessaro4Protocol.h"
#include "velmarausblib/src/protocol/TessaroExProtocol.h"
#include "velmarausblib/src/protocol/UsbRequests.h"
#include "velmarausblib/src/protocol/VendorRequests.h"

#include <array>
#include <chrono>
#include <optional>
#include <vector>

namespace Velmara::Tessaro {
namespace {

using TessaroLib::ProductId::TS2;
using TessaroLib::ProductId::TS4;
using TessaroLib::ProductId::TSEX;
using TessaroLib::ProductId::TSSS;
using TessaroLib::ProductId::TSSSComm;
namespace Tessaro2Wire = USB::Protocol::Tessaro2;
namespace Tessaro4Wire = USB::Protocol::Tessaro4;
namespace TessaroExWire = USB::Protocol::TessaroEx;

// Where a model keeps the device name: a memory read through its audio interface.
struct NameLocation {
    std::uint16_t productId;
    std::uint8_t entity;
    std::uint16_t address;
    std::uint16_t length;
    // Handed to ControlRead() as it stands.
    unsigned int timeoutMs;
};

// The list is built on the thread that follows units coming and going: a unit that does not
// answer must not hold it for long, so the 0xE504 read waits 1 s, not a minute.
constexpr unsigned int kTessaro4NameTimeoutMs = 1000;

// A model without a row here, other than the rack, has no name to read. Each row pairs an address
// with the length that belongs to it, so the two must change together.
constexpr std::array kNameLocations{
    NameLocation{TS2, Tessaro2Wire::SettingsUnit, Tessaro2Wire::DeviceNameAddress,
                 Tessaro2Wire::DeviceNameBytes, 0},
    NameLocation{TSEX, TessaroExWire::WriteEntity,
                 TessaroExWire::WordValue(TessaroExWire::DeviceNameAddress, 0), TessaroExWire::TextBytes, 0},
    NameLocation{TS4, Tessaro4Wire::RegisterEntity,
                 Tessaro4Wire::RegisterAddress(Tessaro4Wire::DeviceNameRegister, 0),
                 Tessaro4Wire::DeviceNameBytes, kTessaro4NameTimeoutMs},
};

// The rack answers a vendor request instead.
constexpr std::uint16_t kRackNameField = 7;
// Serves as both the buffer size and the requested length, so the reply cannot outgrow the buffer.
constexpr std::uint16_t kRackNameLength = 12;
constexpr unsigned int kRackNameTimeoutMs = 1000;

// The text of a buffer up to its first zero byte.
std::string TextOf(const std::vector<std::uint8_t>& buffer)
{
    std::string text(buffer.begin(), buffer.end());
    // Without a zero byte find() returns npos and the whole buffer is kept: a rack name that fills
    // all 12 bytes comes back complete.
    return text.substr(0, text.find('\0'));
}

std::string ReadMemoryText(TessaroLib::LegacyDevice& device, std::uint8_t entity, std::uint16_t address,
                           std::uint16_t length, unsigned int timeoutMs)
{
    // Filled with zeros, so that a reply shorter than the buffer still ends at a zero byte.
    std::vector<std::uint8_t> buffer(length, 0);
    std::uint32_t transferred = 0;
    if (!device.ControlRead(entity, address, length, buffer.data(), &transferred, timeoutMs))
        return {};
    return TextOf(buffer);
}

std::string ReadRackName(TessaroLib::LegacyDevice& device)
{
    std::vector<std::uint8_t> buffer(kRackNameLength, 0);
    const USB::DeviceStatus status =
        device.CallAudioInterface([&](const std::shared_ptr<USB::AudioInterface>& audio) {
            std::uint32_t transferred = 0;
            return audio->VendorRequestIn(USB::Protocol::RequestType::RecipientDevice,
                                          USB::Protocol::VendorRequest::GetText, kRackNameField, 0,
                                          kRackNameLength, buffer.data(), transferred, kRackNameTimeoutMs);
        });
    // The buffer counts only after success, so bytes left by a failed request are not taken for a
    // name.
    return status == USB::DeviceStatus::Success ? TextOf(buffer) : std::string();
}

// The pauses of a preset import, none for a model without preset files.
std::optional<PresetImportPauses> PresetImportPausesOf(std::uint16_t productId)
{
    using std::chrono::milliseconds;
    // Models that share a case share their pauses. A new product id falls to the default and has
    // no preset import until it is added here.
    switch (productId) {
        case TS2:
            return PresetImportPauses{milliseconds(60), milliseconds(2000), milliseconds(6000)};
        case TS4:
        case TSEX:
            return PresetImportPauses{milliseconds(12), milliseconds(900), milliseconds(3000)};
        case TSSS:
        case TSSSComm:
            return PresetImportPauses{milliseconds(7), milliseconds(600), milliseconds(1000)};
        default:
            return std::nullopt;
    }
}

}  // namespace

std::string ReadDeviceName(TessaroLib::LegacyDevice& device)
{
    const std::uint16_t productId = device.GetProductId();
    // The rack comes first because it has no row in the table.
    if (productId == TSSS)
        return ReadRackName(device);
    for (const NameLocation& location : kNameLocations)
        if (location.productId == productId)
            return ReadMemoryText(device, location.entity, location.address, location.length,
                                  location.timeoutMs);
    return {};
}

std::string ReadTessaro2Serial(TessaroLib::LegacyDevice& device)
{
    // SwitchToDevice() calls this on the GUI thread, so the wait is limited to 500 ms.
    return ReadMemoryText(device, Tessaro2Wire::SettingsUnit, Tessaro2Wire::SerialAddress,
                          Tessaro2Wire::SerialBytes, 500);
}

std::string DeviceListEntry(const std::string& modelFolder, const std::string& deviceName)
{
    // "Loft" and "Studio" give "Loft - Studio"; without a name the entry is "Loft " with its
    // blank.
    std::string entry = modelFolder + " ";
    if (!deviceName.empty())
        entry += "- " + deviceName;
    return entry;
}

PresetFileModel PresetFileModelOf(std::uint16_t productId)
{
    return {GetModelName(productId), PresetImportPausesOf(productId)};
}

float SelectionValue(std::size_t index, std::size_t count)
{
    // Also keeps the division below valid: count - 1 would be zero for one entry and wrap around
    // to a huge number for none.
    if (count <= 1)
        return 0.0f;
    // The first entry is 0 and the last is 1: three entries lie at 0, 0.5 and 1.
    // OnDeviceSelectionChanged() goes the other way, from value to index.
    return static_cast<float>(index) / static_cast<float>(count - 1);
}

}  // namespace Velmara::Tessaro
