/*
 * Asks the unit for its name with one class request through the audio interface and cuts the reply
 * at its first zero byte, giving an empty string when the request fails.
 */
#include "tscc/src/StateControllers/Tessaro4/Tessaro4DeviceName.h"

#include "tscc/src/StateControllers/Tessaro4/Tessaro4Image.h"
#include "velmarausblib/src/devices/LegacyDevice.h"

#include <algorithm>
#include <vector>

namespace Velmara::Tessaro::TS4 {

std::string ReadDeviceName(TessaroLib::LegacyDevice& device)
{
    constexpr std::uint8_t kRegisterEntity = 79;
    constexpr std::uint8_t kMemRequest = 3;
    std::vector<std::uint8_t> buffer(kDeviceNameBytes, 0);
    std::uint32_t transferred = 0;
    const USB::DeviceStatus status = device.CallAudioInterface([&](const std::shared_ptr<USB::AudioInterface>& audio) {
        return audio->ClassRequestIn(0, kRegisterEntity, kDeviceNameRegister, static_cast<std::uint16_t>(buffer.size()),
                                     buffer.data(), transferred, kDeviceNameReadTimeoutMs, kMemRequest);
    });
    if (status != USB::DeviceStatus::Success)
        return {};
    // A name that fills the whole buffer has no zero byte; find then returns end() and all
    // kDeviceNameBytes bytes are kept.
    const auto end = std::find(buffer.begin(), buffer.end(), 0);
    return std::string(buffer.begin(), end);
}

}  // namespace Velmara::Tessaro::TS4
