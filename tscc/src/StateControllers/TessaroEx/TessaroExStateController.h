#pragma once

#include "tscc/src/StateControllers/IDeviceStateController.h"
#include "tscc/src/StateControllers/MeterBatch.h"
#include "tscc/src/StateControllers/TessaroEx/ParameterImage.h"
#include "tscc/src/StateControllers/TessaroEx/TessaroExTables.h"

#include <array>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmara::Tessaro::TSEX {

// What the controller needs of the program besides its host; every entry is optional.
struct TessaroExServices {
    // The unit was renamed: the program lists it again.
    std::function<void()> deviceRenamed;
    // The device mode changed: the unit re-enumerates, so its polling stops.
    std::function<void()> stopDevicePolling;
    // The unit's clock sources: the program rebuilds the clock parameter's value list.
    std::function<void(USBParameter& clock, const std::vector<std::string>& names)> updateClockSources;
    // The serial of the program's current device (empty when there is none).
    std::function<std::string()> currentSerial;
    // Sets "Firmware Version" to the version the unit reports.
    std::function<void()> readFirmwareVersion;
};

// The state controller of the 0xE50E unit. The unit's controls live in a 133-word parameter image
// (entity 13) that the audio interface's poll thread delivers in parts; every changed word becomes
// parameter values. Changes are written word by word to entity 10; meters (entity 17) are spread
// over the input, output and monitor meters by the routing.
class TessaroExStateController : public IDeviceStateController {
public:
    static constexpr int kRefreshAttempts = 3;

    TessaroExStateController(IStateControllerHost& host, std::weak_ptr<TessaroLib::LegacyDevice> device,
                             USBParameterSet& parameters, TessaroExServices services = {});
    ~TessaroExStateController() override;

    void OnControlChanged(std::uint8_t iface, std::uint8_t entity, std::uint16_t control,
                          std::uint8_t channel, std::int32_t value) override;
    void OnClockSourcesChanged(std::uint8_t iface, std::uint8_t entity,
                               std::vector<std::string> names) override;
    void OnClockSourceChanged(std::uint8_t iface, std::uint8_t entity, std::uint8_t index) override;
    void OnSampleRateChanged(std::uint8_t iface, std::uint8_t entity, std::uint32_t rate) override;
    void OnVendorNotification(const USB::UniqueDeviceIdentifier& device, std::uint8_t iface,
                              std::uint8_t entity, std::uint16_t address,
                              const std::vector<std::uint8_t>& data) override;
    void RefreshAll() override;
    bool HandleParamChange(std::int32_t id, float value, const std::string& text) override;
    void RegisterPollingTasks(const std::shared_ptr<TessaroLib::LegacyDevice>& device) override;

    bool IsInitialised() const { return mInitialised; }

private:
    // The meters the meter block's entries go to.
    struct MeterIds {
        std::array<std::int32_t, 8> inputAnalog{};
        std::array<std::int32_t, 8> inputAdat{};
        std::array<std::int32_t, 8> inputUsb{};
        std::array<std::int32_t, 8> analogOutput{};
        std::array<std::int32_t, 8> adatOutput{};
        std::int32_t mainLeft = 0, mainRight = 0;
        std::int32_t speakersLeft = 0, speakersRight = 0;
        std::int32_t phonesLeft = 0, phonesRight = 0;
        std::int32_t loopbackLeft = 0, loopbackRight = 0;
    };

    // Reads.
    void ApplyImagePart(std::size_t first, std::size_t count, const std::vector<std::uint8_t>& data,
                        bool inputs, bool mixer);
    void UpdateFromImage(const ImageBinding& binding);
    void UpdateSpecial(const ImageBinding& binding);
    void UpdateInputType(int channel);
    void ReadMixerGain(int input);
    void UpdatePairSource(std::string_view nameTemplate, int pair, std::uint16_t mask);
    void UpdateLoopbackSource(std::uint16_t word);

    // Meters.
    void ResolveMeters();
    void DistributeVuMeters(const std::vector<std::uint8_t>& block, bool clear);
    bool UpdateRouting();
    // Adds the level to the meters the entry feeds.
    void SendMeter(std::size_t entry, float level, MeterBatch& batch);

    // Writes.
    bool WriteDeviceValue(std::uint8_t unit, std::int32_t address, std::int32_t sub,
                          std::vector<std::uint8_t> data);
    bool WriteDirect(const USBParameter& parameter, const ImageWrite& write, float value,
                     const std::string& text);
    // The result of the record's action; nothing for a record without one.
    std::optional<bool> WriteGrouped(const USBParameter& parameter, const ImageWrite& write, float value);
    bool ApplyMixerGain(int input, int channel);
    void ApplyClockSource();
    bool WriteSampleRate(const USBParameter& parameter, float value);

    // Parameter helpers.
    std::int32_t IdOf(std::string_view nameTemplate, int channel, int type);
    USBParameter& Expanded(std::string_view nameTemplate, int channel, int type);
    float ScaledValue(std::string_view name);
    void Post(std::int32_t id, float value);
    void PostText(std::int32_t id, const std::string& text);
    void ShowLoadingScreen(bool show);

    TessaroExServices mServices;
    // mImage, mShadow and mInitialised: the poll thread's deliveries, the refresh (GUI thread) and
    // the worker's gain writes share them; never held across a USB transfer.
    std::mutex mImageMutex;
    ParameterImage mImage;
    ParameterImage mShadow;
    bool mInitialised = false;
    BindingTables mTables;
    // The meters' state: the poll thread's alone (listener calls; the destructor detaches first).
    std::array<float, USB::Protocol::TessaroEx::MeterCount> mLevels{};
    struct Routing {
        int deviceMode = -1;
        int speakersSource = -1;
        int phonesSource = -1;
        std::array<std::uint8_t, 4> analogPairs{};
        std::array<std::uint8_t, 4> adatPairs{};
        std::uint8_t loopback = 0;
    } mRouting;
    MeterIds mMeterIds;
};

}  // namespace Velmara::Tessaro::TSEX
