#pragma once

// Test support: an audio-interface listener that ignores everything.

#include "velmarausblib/src/AudioInterface.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Velmara::USB::Testing {

// Tests derive from it and override the notifications they watch.
class QuietAudioListener : public AudioInterface::Listener {
public:
    void OnControlChanged(std::uint8_t, std::uint8_t, std::uint16_t, std::uint8_t, std::int32_t) override {}
    void OnClockSourcesChanged(std::uint8_t, std::uint8_t, std::vector<std::string>) override {}
    void OnClockSourceChanged(std::uint8_t, std::uint8_t, std::uint8_t) override {}
    void OnSampleRateChanged(std::uint8_t, std::uint8_t, std::uint32_t) override {}
    void OnAsioSettingChanged(std::uint8_t, std::uint8_t, std::uint32_t) override {}
    void OnVendorNotification(const UniqueDeviceIdentifier&, std::uint8_t, std::uint8_t, std::uint16_t,
                              const std::vector<std::uint8_t>&) override
    {}
};

}  // namespace Velmara::USB::Testing
