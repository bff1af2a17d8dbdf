#pragma once

#include "tscc/src/StateControllers/GuiTimers.h"
#include "tscc/src/StateControllers/IDeviceStateController.h"
#include "tscc/src/StateControllers/ShowingComponents.h"
#include "tscc/src/StateControllers/Tessaro4/ITessaro4Ui.h"
#include "tscc/src/StateControllers/Tessaro4/KeyedJobQueue.h"
#include "tscc/src/StateControllers/Tessaro4/Tessaro4Image.h"
#include "tscc/src/StateControllers/Tessaro4/Tessaro4Levels.h"
#include "tscc/src/StateControllers/WeldPoller.h"

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Velmara::Tessaro::TS4 {

struct ReadBinding {
    int id = -1;  // -1: the register's own decode sets its parameters
    int reg = 0;
    int index = 0;
    int sub = -1;  // -1: the index is the sub-address
    int mixer = -1;
};

struct WriteRequest;

struct WriteBinding {
    int entity = USB::Protocol::Tessaro4::RegisterEntity;
    int reg = 0;
    int index = 0;
    int sub = -1;
    int id = -1;
};

// A mixer channel's gain pair: words 2c and 2c + 1 of the gain register.
struct GainBinding {
    int reg = 0;
    int channel = 0;
    int mixer = 0;
    int levelId = -1;
    int panId = -1;
};

// What the controller needs of the program besides its host.
struct Tessaro4Services {
    // Required: the GUI-thread timers of the periodic reads (ids are the periods) and of the level
    // holds (kAnalogOutputHold, kMixerHold); the constructor throws std::invalid_argument without them.
    std::shared_ptr<IGuiTimers> pollTimers;
    std::shared_ptr<IGuiTimers> holdTimers;
    // The rest is optional.
    // The device GUI's hooks, used on the GUI thread.
    ITessaro4Ui* ui = nullptr;
    // Which of kWatchedComponents are showing, read on the job thread; must outlive the controller.
    const ShowingComponents* showing = nullptr;
    // Reads the unit's firmware version into "Firmware Version".
    std::function<void()> readFirmwareVersion;
    // The unit was renamed: the program lists it again.
    std::function<void()> deviceRenamed;
    // The waits that give the unit time after a rate or clock change.
    std::function<void(std::chrono::milliseconds)> sleep;
    // False in tests, which run the jobs and the periodic reads themselves.
    bool startJobThread = true;
    // The job thread's time; steady time without it.
    std::shared_ptr<JobClock> jobClock;
};

// The state controller of the 0xE504 unit: reads its 350-word register image every 200 ms and its
// meters every 100 ms, posts what changed, and turns parameter changes into register writes
// queued on its own job thread.
class Tessaro4StateController : public IDeviceStateController {
public:
    static constexpr int kImagePeriodMs = 200;
    static constexpr int kMeterPeriodMs = 100;
    static constexpr int kAnalogOutputHold = 0;
    static constexpr int kMixerHold = 1;

    Tessaro4StateController(IStateControllerHost& host, std::weak_ptr<TessaroLib::LegacyDevice> device,
                            USBParameterSet& parameters, Tessaro4Services services = {});
    ~Tessaro4StateController() override;

    void OnControlChanged(std::uint8_t iface, std::uint8_t entity, std::uint16_t control,
                          std::uint8_t channel, std::int32_t value) override;
    void OnClockSourcesChanged(std::uint8_t, std::uint8_t, std::vector<std::string>) override {}
    void OnClockSourceChanged(std::uint8_t, std::uint8_t, std::uint8_t) override {}
    void OnSampleRateChanged(std::uint8_t iface, std::uint8_t unit, std::uint32_t rate) override;
    void OnVendorNotification(const USB::UniqueDeviceIdentifier& device, std::uint8_t iface, std::uint8_t id,
                              std::uint16_t value, const std::vector<std::uint8_t>& data) override;
    void RefreshAll() override;
    void OnInitialised() override;
    bool HandleParamChange(std::int32_t id, float value, const std::string& text) override;
    void RegisterPollingTasks(const std::shared_ptr<TessaroLib::LegacyDevice>& device) override;
    // The queued register writes: every job but the periodic reads.
    bool WritesPending() const override;

    // For tests: the jobs the periodic reads and the writes queue, and the level holds.
    KeyedJobQueue& Jobs() { return mJobs; }
    bool IsHeld(int timerId) const { return (timerId == kMixerHold ? mMixerHold : mAnalogOutputHold).load(); }

private:
    // Construction.
    void BuildBindingTables();
    void AddRead(std::vector<ReadBinding>& list, int id, int reg, int index, int sub = -1, int mixer = -1);
    void AddSingle(int id, int reg, int index, int sub = -1);
    void AddMulti(int id, int reg, int index, int sub = -1);
    int Id(std::string_view name);
    int Expanded(std::string_view nameTemplate, int channel, int type = -1, int mixer = -1);

    // Reads.
    bool ReadImage(unsigned int timeoutMs);
    void ReadMeters();
    void ApplyImage(const RegisterImage& image, bool listA, bool listB, bool gains);
    void UpdateBinding(const ReadBinding& binding);
    void PostBinding(const ReadBinding& binding, std::uint16_t before, std::uint16_t now);
    void PostRunningClock(const ReadBinding& binding, std::uint16_t source);
    void PostClockSource(const ReadBinding& binding, std::uint16_t before, std::uint16_t now);
    void DecodeRegister(const ReadBinding& binding, std::uint16_t value);
    void DecodeRangeMic(const ReadBinding& binding, std::uint16_t value);
    void DecodeInputKind(const ReadBinding& binding, std::uint16_t value);
    void DecodeRoutingSwitches(const ReadBinding& binding, std::uint16_t value);
    void DecodeInputs56State(const ReadBinding& binding, std::uint16_t value);
    void DecodeInputs78State(const ReadBinding& binding, std::uint16_t value);
    void DecodeLineInputKind(const ReadBinding& binding, std::uint16_t value);
    void DecodeOutputSource(const ReadBinding& binding, std::uint16_t value);
    void DecodeAnalogOutputLevel(const ReadBinding& binding, std::uint16_t value);
    void DecodeInputLinks(const ReadBinding& binding, std::uint16_t value);
    void DecodeTalkbackLevel(const ReadBinding& binding, std::uint16_t value);
    void DecodeSpdifMode(const ReadBinding& binding, std::uint16_t mode);
    void DecodeDimLevel(const ReadBinding& binding, std::uint16_t value);
    void DecodeDetectedRate(const ReadBinding& binding, std::uint16_t value);
    void UpdateMixerGain(const GainBinding& gain);
    void UpdateMeters(const std::vector<std::uint8_t>& data);
    void UpdateInputs56(std::uint16_t state);
    void UpdateInputs78(std::uint16_t state);
    void UpdateAdatAvailability();
    void UpdateSpeakersFromImage(const ReadBinding& binding);
    void SampleRateChanged(std::uint32_t rate);
    void UpdateClockLabel(int source, int rateIndex);
    void UpdateClockLabels(int oldSource, int newSource);
    float Converted(const ReadBinding& binding, std::uint16_t word);

    // Writes.
    bool WriteRegister(int entity, int reg, int sub, const std::vector<std::uint8_t>& bytes,
                       unsigned int timeoutMs);
    bool QueueRegisterWrite(int key, int entity, int reg, int sub, std::vector<std::uint8_t> bytes);
    bool WriteSingle(const WriteBinding& binding, float value, const std::string& text);
    std::optional<bool> ApplyWriteRule(const WriteBinding& binding, float value);
    bool WriteNow(int reg, int sub, std::uint16_t word);
    bool QueueWord(int key, int reg, int sub, std::uint16_t word);
    bool WriteWord(const WriteRequest& request);
    bool WriteRangeMic(const WriteRequest& request);
    bool WriteInstrument(const WriteRequest& request);
    bool WriteGainPair(const WriteRequest& request);
    bool WriteRoutingSwitches(const WriteRequest& request);
    bool WriteInputs56State(const WriteRequest& request);
    bool WriteInputs78State(const WriteRequest& request);
    bool WriteInputLinks(const WriteRequest& request);
    bool WriteQueuedLevel(const WriteRequest& request);
    bool WriteAnalogOutputLevel(const WriteRequest& request);
    bool WriteReamp(const WriteRequest& request);
    bool WriteGroundLift(const WriteRequest& request);
    bool WriteSpeakersLink(const WriteRequest& request);
    bool WriteSpeakersTrim(const WriteRequest& request);
    bool WriteDimLevel(const WriteRequest& request);
    bool WriteSpdifMode(const WriteRequest& request);
    // The words of the channel's stored pan and level.
    GainPair StoredGains(const GainBinding& gain);
    bool WriteMixerGain(const GainBinding& gain);
    void UpdateSpeakersB(float levelDb);
    bool ChangeSampleRate(float value);
    bool ChangeClockSource();
    void StartHold(int timerId);
    void EndHold(int timerId);
    void ShowLoadingScreen(bool show);
    void ShowOutdatedFirmware();
    void ShowFirmwareUpToDate();

    // Parameter helpers. Current and Previous read one word of an image under mImageMutex.
    void Post(int id, float value);
    void PostByName(std::string_view name, float value);
    float Stored(int id);
    float StoredByName(std::string_view name);
    float StoredScaled(std::string_view name);
    std::uint16_t Current(int reg, int sub = 0) const;
    std::uint16_t Previous(int reg, int sub = 0) const;

    Tessaro4Services mServices;
    std::array<float, 48> mMeterCache{};
    RegisterImage mCurrent{};
    RegisterImage mPrevious{};
    // mCurrent, mPrevious, mMeterBlock and mMeterCache: held while an image or a meter block is
    // applied and while a write reads or updates what depends on several words, never across a USB
    // transfer. Recursive: the steps that hold it read single words through Current and Previous.
    mutable std::recursive_mutex mImageMutex;
    std::atomic<bool> mInitialised{false};
    std::vector<ReadBinding> mListA;
    std::vector<ReadBinding> mListB;
    std::vector<GainBinding> mListC;
    std::map<int, WriteBinding> mSingleWrites;
    std::map<int, std::vector<WriteBinding>> mMultiWrites;
    std::vector<std::uint8_t> mMeterBlock;
    KeyedJobQueue mJobs;
    WeldPoller mPoller;
    std::mutex mClockLabelMutex;  // the clock source labels' read, edit and store; taken inside mImageMutex
    std::atomic<bool> mSpeakersPending{true};
    std::atomic<bool> mAnalogOutputHold{false};
    std::atomic<bool> mMixerHold{false};
    std::vector<int> mMeterIds;
};

}  // namespace Velmara::Tessaro::TS4
