#pragma once

#include "tscc/src/StateControllers/GuiTimers.h"
#include "tscc/src/StateControllers/IDeviceStateController.h"
#include "tscc/src/StateControllers/PanLaw.h"
#include "tscc/src/StateControllers/Tessaro2/RebootPrompts.h"
#include "tscc/src/StateControllers/Tessaro2/Tessaro2StateBlock.h"
#include "tscc/src/StateControllers/Tessaro2/Tessaro2Tables.h"

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::Tessaro::TS2 {

// What the controller needs of the program besides its host.
struct Tessaro2Services {
    // The unit was renamed: the program lists it again.
    std::function<void()> deviceRenamed;
    // Reads the unit's firmware version into "Firmware Version".
    std::function<void()> readFirmwareVersion;
    // Required: the reboot question and the timers that show it (ids kDigitalInTimer,
    // kDigitalOutTimer and kPowerModeTimer); the constructor throws std::invalid_argument without them.
    std::shared_ptr<IRebootPrompt> prompt;
    std::shared_ptr<IGuiTimers> timers;
};

// The state controller of the 0xE502 unit. The unit reports its settings in a 178-byte state block
// (entity 71) and takes changes as small memory writes to units 70 (settings), 76 (mixer), 72
// (factory test) and 80 (ADAT mode); changes that make it restart are confirmed by the user first.
class Tessaro2StateController : public IDeviceStateController {
public:
    static constexpr int kDigitalInTimer = 0;
    static constexpr int kDigitalOutTimer = 1;
    static constexpr int kPowerModeTimer = 2;
    static constexpr int kPromptDelayMs = 1000;
    static constexpr int kRefreshAttempts = 3;

    Tessaro2StateController(IStateControllerHost& host, std::weak_ptr<TessaroLib::LegacyDevice> device,
                            USBParameterSet& parameters, Tessaro2Services services = {});
    ~Tessaro2StateController() override;

    void OnControlChanged(std::uint8_t iface, std::uint8_t entity, std::uint16_t control,
                          std::uint8_t channel, std::int32_t value) override;
    void OnClockSourcesChanged(std::uint8_t, std::uint8_t, std::vector<std::string>) override {}
    void OnClockSourceChanged(std::uint8_t iface, std::uint8_t entity, std::uint8_t index) override;
    void OnSampleRateChanged(std::uint8_t iface, std::uint8_t entity, std::uint32_t rate) override;
    void OnVendorNotification(const USB::UniqueDeviceIdentifier& device, std::uint8_t iface,
                              std::uint8_t entity, std::uint16_t address,
                              const std::vector<std::uint8_t>& data) override;
    void RefreshAll() override;
    bool HandleParamChange(std::int32_t id, float value, const std::string& text) override;
    void RegisterPollingTasks(const std::shared_ptr<TessaroLib::LegacyDevice>& device) override;

    // The reboot prompts, on the GUI thread: timer 0 the digital input, 1 the digital output, 2 the
    // power mode.
    void OnPromptTimer(int id);

    bool IsInitialised() const { return mInitialised; }
    bool IsAdatMode() const { return mAdat; }

private:
    // Reads.
    // Publishes the binding's value when it differs from the copy's (always before the first
    // refresh, or when always is set).
    void UpdateBinding(const StateBinding& binding, const StateBlock& block, bool always = false);
    float StateToNormalised(int field, std::int32_t raw, const StateBlock& block);
    void UpdateSpecial(const StateBinding& binding, const StateBlock& block);
    void UpdateInputDetection(int channel, const StateBlock& block);
    void ReadMixerGain(int input, const StateBlock& block);
    void UpdateSwitchList(std::pair<int, int> list, std::int32_t bits);
    void UpdateMeters(const std::vector<std::uint8_t>& data);
    void UpdateStatus(const std::vector<std::uint8_t>& data);
    void UpdateTestStatus(const std::vector<std::uint8_t>& data);
    void ResetButtonParams();
    void CheckFirmware();

    // Writes.
    bool WriteDeviceValue(std::int32_t unit, std::int32_t index, std::int32_t sub,
                          std::vector<std::uint8_t> data);
    // The action a grouped record stands for; nothing for a record no action handles.
    std::optional<bool> RunAction(const StateWrite& write, float value);
    bool WriteLevel(const StateWrite& write, float minimum, float maximum, float value);
    bool WriteMask(std::pair<int, int> list, int count, const StateWrite& target, std::size_t bytes = 0);
    bool WriteSoloAndMuteMasks(float adatChannels);
    int ActiveInputCount(float adatChannels);
    bool ApplyMixerGain(int input);
    // With mBlockMutex held: the gains the unit holds for the input as far as the controller knows.
    GainWords KnownGains(int input) const;
    // With mBlockMutex held, before the block replaces the copy: the gains it shows anew replace
    // those sent.
    void ForgetSentGainsShownIn(const StateBlock& block);
    void ApplyDigitalIn();
    void ApplyDigitalOut();
    void SetAdatMode(bool on);
    void ApplyClockSource();
    bool RunTestMode(float value);
    bool WriteSampleRate(const USBParameter& parameter, float value);
    void ShowDigitalPrompt(int id);
    void ShowPowerModePrompt();

    // Parameter helpers.
    USBParameter& Named(std::string_view name);
    float Normalised(std::string_view name);
    int RoundedIndex(std::string_view name, float steps);
    void Post(std::int32_t id, float value);
    void PostNamed(std::string_view name, float value);
    void PostText(std::string_view name, const std::string& text);

    Tessaro2Services mServices;
    // mBlock and mSentGains: the poll thread's deliveries, the refresh (GUI thread) and the worker's
    // gain writes share them; never held across a USB transfer.
    std::mutex mBlockMutex;
    StateBlock mBlock{};
    // The gains last sent to each mixer input that no delivered block has shown since: the copy
    // lags the writes by up to one report of the unit.
    std::array<std::optional<GainWords>, kVolumes.second> mSentGains{};
    std::atomic<bool> mInitialised{false};
    BindingTables mTables;
    std::atomic<int> mAppliedDigitalIn{0};
    std::atomic<int> mAppliedDigitalOut{0};
    std::atomic<bool> mButtonTest{false};
    std::atomic<bool> mConfirmed{false};
    std::atomic<bool> mAdat{false};
    // Held while a reboot question is open (GUI thread): a question asked meanwhile finds it taken.
    std::mutex mPromptMutex;
    // The poll thread's alone (listener calls).
    std::uint32_t mLastTestStatus = 0;
    std::uint8_t mLastButton = 0;
    float mLastAdatChannels = 0.0f;
};

}  // namespace Velmara::Tessaro::TS2
