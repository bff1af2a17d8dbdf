#pragma once

#include "tscc/src/StateControllers/IDeviceStateController.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Velmara::Tessaro {

// The base of a state controller whose unit reports nothing through the audio interface's
// notifications: it ignores them all (the ASIO settings keep the base's handling).
class SilentStateController : public IDeviceStateController {
public:
    using IDeviceStateController::IDeviceStateController;

    void OnControlChanged(std::uint8_t, std::uint8_t, std::uint16_t, std::uint8_t, std::int32_t) override {}
    void OnClockSourcesChanged(std::uint8_t, std::uint8_t, std::vector<std::string>) override {}
    void OnClockSourceChanged(std::uint8_t, std::uint8_t, std::uint8_t) override {}
    void OnSampleRateChanged(std::uint8_t, std::uint8_t, std::uint32_t) override {}
    void OnVendorNotification(const USB::UniqueDeviceIdentifier&, std::uint8_t, std::uint8_t, std::uint16_t,
                              const std::vector<std::uint8_t>&) override
    {}
};

}  // namespace Velmara::Tessaro
