#pragma once

#include "velmarausblib/src/driverapi/IDriverApi.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Velmara::USB {

// The driver's optional DSP mixer and meters, reached through its DSP property blocks. Kinds are
// given as the audio interface numbers them (0, 1, 2); the blocks swap 0 and 1.
class DriverDspMixer {
public:
    explicit DriverDspMixer(IDriverApi* api) : mApi(api) {}
    ~DriverDspMixer();

    void SetHandle(DriverHandle handle) { mHandle = handle; }
    // Reads the property set's version (must be 2) and the channel counts.
    DriverStatus Query();
    // Turns metering off (when a handle is set) and forgets handle, version and counts.
    void Reset();
    DriverStatus SetMetering(bool on);
    void BuildMeterRequest();
    void UpdateLevels();

    // Levels: -12000 when metering is off or the channel is unknown.
    std::int32_t GetInputLevel(int kind, int index) const;
    std::int32_t GetOutputLevel(int kind, int index) const;
    DriverStatus SetMixerGain(int sourceKind, int sourceIndex, int busKind, int busIndex, double gain);
    double GetMixerGain(int sourceKind, int sourceIndex, int busKind, int busIndex);
    DriverStatus SetOutputGain(int busKind, int busIndex, double gain);

    static constexpr std::int32_t SilentLevel = -12000;

private:
    std::int32_t Level(bool output, int kind, int index) const;
    DriverStatus Crosspoint(bool write, int sourceKind, int sourceIndex, int busKind, int busIndex,
                            std::int32_t& gain);

    IDriverApi* mApi;
    DriverHandle mHandle = 0;
    std::array<std::uint32_t, 2> mVersion{};
    std::array<std::uint32_t, 3> mInputs{};   // by block kind
    std::array<std::uint32_t, 3> mOutputs{};  // by block kind
    std::array<std::uint32_t, 3> mMaxInputs{0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
    std::array<std::uint32_t, 3> mMaxOutputs{0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
    bool mMetering = false;
    std::vector<std::uint8_t> mMeterBuffer;
};

}  // namespace Velmara::USB
