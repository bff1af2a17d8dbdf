#pragma once

// Test support: a state controller without a model of its own.

#include "tscc/src/StateControllers/IDeviceStateController.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::Tessaro::Testing {

// Ignores every notification of the unit and handles no write of its own; tests derive from it
// and override what they watch.
class QuietStateController : public IDeviceStateController {
public:
    using IDeviceStateController::IDeviceStateController;

    void OnControlChanged(std::uint8_t, std::uint8_t, std::uint16_t, std::uint8_t, std::int32_t) override {}
    void OnClockSourcesChanged(std::uint8_t, std::uint8_t, std::vector<std::string>) override {}
    void OnClockSourceChanged(std::uint8_t, std::uint8_t, std::uint8_t) override {}
    void OnSampleRateChanged(std::uint8_t, std::uint8_t, std::uint32_t) override {}
    void OnVendorNotification(const USB::UniqueDeviceIdentifier&, std::uint8_t, std::uint8_t, std::uint16_t,
                              const std::vector<std::uint8_t>&) override
    {}
    void RefreshAll() override {}
    bool HandleParamChange(std::int32_t, float, const std::string&) override { return false; }
    void RegisterPollingTasks(const std::shared_ptr<TessaroLib::LegacyDevice>&) override {}
};

}  // namespace Velmara::Tessaro::Testing
