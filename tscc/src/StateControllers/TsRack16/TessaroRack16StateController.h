#pragma once

#include "tscc/src/StateControllers/GuiTimers.h"
#include "tscc/src/StateControllers/MultiState/GenericMultistateController.h"
#include "tscc/src/StateControllers/TsRack16/RecentlyMoved.h"
#include "tscc/src/StateControllers/TsRack16/Ts16StateHandlers.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace Velmara::Tessaro::TsRack16 {

// The file name of a screenshot taken at that local time: tscc_screenshot_%Y-%m-%d-%H-%M-%S.png.
std::string ScreenshotFileName(const std::tm& localTime);

// What the rack's controller needs of the program: the GUI-thread timers of its fader guard.
struct TessaroRack16Services {
    std::shared_ptr<IGuiTimers> faderTimers;
    // Writes a screenshot as a PNG file; false when it could not.
    std::function<bool(const StateScreenshot&, const std::filesystem::path&)> saveScreenshot;
    // The timer that takes the loading screen down after a preset store or recall.
    std::shared_ptr<IGuiTimers> loadingScreenTimer;
    // Shows the unit's new name in the device list; optional.
    std::function<void()> refreshDeviceList;
};

// The state controller of the rack (0xE520): binds the model's parameters to the fields of its four
// records, polls the records' changes and the meters, and writes the user's changes field by field.
// Construction fails with std::out_of_range when the parameter description lacks a bound name.
class TessaroRack16StateController final : public GenericMultistateController {
public:
    static constexpr std::uint32_t kUpdatePeriodMs = 25;
    static constexpr std::uint32_t kMeterPeriodMs = 50;
    static constexpr std::uint32_t kSampleRatePeriodMs = 1000;
    static constexpr std::uint32_t kClockPeriodMs = 1000;
    static constexpr std::size_t kMeterWords = 118;
    static constexpr int kLoadingScreenMs = 1000;
    static constexpr int kImmersiveLoadingScreenMs = 500;

    TessaroRack16StateController(
        IStateControllerHost& host, std::weak_ptr<TessaroLib::LegacyDevice> device,
        USBParameterSet& parameters, TessaroRack16Services services,
        std::shared_ptr<USB::PollClock> clock = std::make_shared<USB::SteadyPollClock>());
    ~TessaroRack16StateController() override;

    void RefreshAll() override;
    bool HandleParamChange(std::int32_t id, float value, const std::string& text) override;
    void RegisterPollingTasks(const std::shared_ptr<TessaroLib::LegacyDevice>& device) override;
    // Refreshes the device list once when the notifies saw the unit's name change.
    void OnStatesNotified() override;

    // One read of the meters; each changed word is shown as word / 32767.
    void ReadMeters();
    // One read of the sample rate: a new rate is shown with its rate group, whose mixer channels
    // the unit does not run are hidden.
    void ReadSampleRate();
    // One read of the clock source: a new source of the unit is shown; else a source the user chose
    // is selected on the unit.
    void ReadClockSource();
    // One read of the clock sources' names: each gets the rate its frequency parameter shows.
    void ReadClockLabels();
    bool IsRecentlyMoved(std::int32_t paramId) const { return mRecentlyMoved.IsMoved(paramId); }

private:
    template <typename Binding>
    friend struct BindingKinds;

    void BindMainRecord();
    void BindOtherRecords();
    void BindRouting();
    void BindImmersiveChannels();
    void BindPresets();
    void BindMidiMixControl();
    void BindMidiSources();
    void BindInputDetection();
    // Shows the source on every immersive channel that the unit routes to the output.
    void ShowImmersiveSources(std::uint16_t destination, std::uint16_t source);
    // The kind of input pairs 1-2 and 3-4 and the link of pair 1-2, from the records.
    void UpdateInputLinks();
    // The clock source's text with the rate label of the frequency parameter in brackets.
    void SetClockSourceLabel(const std::string& frequency, std::string& text);
    // Whether the unit's firmware predates the mix-control MIDI destination of its own.
    bool HasOldMidiFirmware();
    // Shows the combined MIDI source of the destination from its two jack flags.
    void UpdateMidiSource(int destination);
    // Writes the two jack flags of the destination from its combined choice.
    void ApplyMidiSource(const USBParameter& choice, int destination);

    // The MIDI editors, learn buttons and learn switch; false for another parameter.
    bool HandleMidiChange(const std::string& name, float value);
    void ApplyMixCtlEditors(const std::string& name);
    // Lights the warnings of the assignments that share a MIDI message with another within a bank.
    void UpdateMixCtlWarnings(std::int32_t id, int packed, int perBank, bool force);
    // Checks the warnings of the strips that a change of the strips per bank moves in or out of it.
    void RecheckStripWarnings(int oldPerBank, int newPerBank);
    // Sends the learn word and shows what it selects.
    void SendMidiLearn(int learn);
    void DecodeMidiLearn(int learn);

    // Store, recall and the current slot's name; false for another parameter.
    bool HandlePresetChange(std::int32_t id, float value);
    void RenameCurrentPreset();
    // The name of the slot as the globals record holds it ("Factory" for slot 0).
    std::string PresetNameOf(int slot) const;
    void ShowLoadingScreen(int ms = kLoadingScreenMs);
    // Saves the unit's screen in the Downloads folder.
    void SaveScreenshot();

    // The parameter of that name; throws std::out_of_range for a name the set does not hold.
    USBParameter& Param(const std::string& name);
    // Shows the value without sending it back.
    void Show(const USBParameter& parameter, float value);
    void ShowIfChanged(const USBParameter& parameter, float value);
    // Writes the field and marks the parameter as moved by the user.
    void Send(const USBParameter& parameter, std::uint16_t index, std::uint16_t sub, std::uint16_t word,
              std::uint8_t stateId);

    Ts16StateHandlers mHandlers;
    RecentlyMoved mRecentlyMoved;
    std::shared_ptr<IGuiTimers> mLoadingScreenTimer;
    std::function<bool(const StateScreenshot&, const std::filesystem::path&)> mSaveScreenshot;
    std::function<void()> mRefreshDeviceList;
    std::atomic<bool> mDeviceNameShown{false};  // since the last OnStatesNotified
    std::size_t mCurrentPresetBinding = 0;      // in the globals handler's bindings
    std::array<std::size_t, 8> mPresetNameBindings{};
    std::mutex mAssignmentsMutex;  // mAssignments, mDuplicateGroups
    std::unordered_map<std::int32_t, int> mAssignments;
    int mDuplicateGroups = 0;
    float mLastSampleRate = 0.0f;    // polling thread
    float mLastClockSource = -1.0f;  // polling thread; none read yet
    std::mutex mMeterMutex;          // mMeters
    std::array<std::optional<std::uint16_t>, kMeterWords> mMeters{};
};

}  // namespace Velmara::Tessaro::TsRack16
