#pragma once

#include "tscc/src/gui/mixers/FilteredNotifier.h"

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/ActionRegistries.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/UIBuilder/IResendsSignals.h"

#include "declarativecore/SShared.h"

#include <boost/signals2/signal.hpp>

#include <array>
#include <atomic>
#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::Tessaro {

class MixerComponent;

// The parameters of a channel by role, classified from the titles of its "multiple_params"
// children (a title belongs to the first role it begins with, in the order of the members).
struct MixerChannelParams {
    static constexpr int kAuxCount = 4;

    int isInit = -1;
    int showStereo = -1;
    std::vector<int> show, level, pan, mute, solo;
    std::array<std::vector<int>, kAuxCount> auxLevel, auxMute;
    std::vector<int> select, group, vuMeterEnabled;
    int midiMixCtlEnabled = -1;
    int midiBankCurrent = -1;
    int midiBankSize = -1;
    int importingPreset = -1;

    static MixerChannelParams Classify(const std::vector<int>& ids, const std::vector<std::string>& titles);
    // Whether the channel can work: two of Show, Level, Pan, Mute, Solo and Select, and a ShowStereo.
    bool IsComplete() const;
};

// The non-visual controller of one strip of a software mixer ("mixer_channel"): keeps the stereo
// and mono display parameters consistent, repeats changes on the other selected channels through
// its mixer, enables the VU meters from solo and mute and tracks the MIDI controller's bank. Its
// consecutive writes are paced (WritePacer); with "filtered-notifier" its level, pan and aux-level
// writes go through a FilteredNotifier. GUI thread only.
class MixerChannel : public JuceVelmaraLib::ActionRegistries,
                     public JuceVelmaraLib::DeclarativeUI::IViewControlled,
                     public JuceVelmaraLib::DeclarativeUI::ISmartComponentListener,
                     public JuceVelmaraLib::DeclarativeUI::IResendsSignals {
public:
    static constexpr float kNoOffset = -3.0f;

    // Throws std::runtime_error "Missing parameters for mixer channel" when a role lacks its two
    // parameters (or ShowStereo is absent).
    MixerChannel(const std::string& name, const std::vector<int>& paramIds,
                 const std::vector<std::string>& titles, JuceVelmaraLib::DeclarativeUI::SShared& shared,
                 MixerComponent* mixer, bool updateParams, bool filteredNotifier);
    ~MixerChannel() override;

    // Reads the element, finds its "mixer" among the components built so far and joins it.
    static std::unique_ptr<MixerChannel> Create(JuceVelmaraLib::XmlNode& node, const std::string& name,
                                                JuceVelmaraLib::DeclarativeUI::SShared& shared);

    void UpdateViewFromModel(std::uint32_t paramId) override;

    const std::string& GetName() const { return GetListenerName(); }
    const MixerChannelParams& Params() const { return mParams; }
    bool IsStereo();
    float Value(int paramId);

    bool IsSelected(int half);
    void SetSelected(bool on, int half);
    void SetSolo(bool on, int half);
    void SetMute(bool on, int half);
    void SetAuxMute(int aux, bool on, int half);
    void SetLevel(float value, int half);
    void SetPan(float value, int half);
    void SetAuxLevel(int aux, float value, int half);
    void FollowLevel(float masterValue, int half);
    void ResetLevelOffsets();
    float GetLevelOffset(int half) const { return mLevelOffsets[half].load(); }
    void TemporarilyDisable(std::int64_t durationMs);
    void CopyTo(MixerChannel& other);
    void SetActive(bool active) { mActive = active; }
    void UpdateMidiSelection();
    // Sends the MIDI selection it holds again (for marks connected once their strips are built).
    void ResendSignals() override;

private:
    // Whether a shown half of any channel of the mixer is soloed.
    bool AnyChannelSoloed() const;
    // Enables the meter while the channel is audible: soloed, or not muted while nothing of the
    // mixer is soloed.
    void UpdateVuMeterEnabled(bool anySolo);
    // Every channel of the mixer, the soloes counted once.
    void UpdateMixersVuMetersEnabled();
    // Writes with notification, then waits the write gap.
    void Write(int paramId, float value);
    // Writes only a value the parameter does not hold (no pause otherwise).
    void WriteIfChanged(int paramId, float value);
    // With the notifier the value is pushed, else written.
    void WriteFiltered(int paramId, float value);
    // Writes the flag of the half unless it holds it already or the half is hidden.
    void SetSwitch(const std::vector<int>& ids, bool on, int half);
    // Whether a per-half write reaches a shown half (always for a stereo channel).
    bool ReachesHalf(int half);
    // Records the value of a Show or ShowStereo parameter; true when it differs from the last one
    // seen. The program tells every view of every value when it loads a device's GUI: that is no
    // switch of the display and must not reset the unit's mix.
    bool RecordDisplayValue(int id);
    void HandleStereoSwitch();
    void HandleShowChange(int index);
    void ApplyChange(int paramId);
    template <typename Setter>
    void RepeatSwitch(int paramId, const std::vector<int>& ids, Setter set, bool updateVu);
    bool IsAltDown() const;
    void RegisterSlotsAndSignals();
    bool IsDisabledNow();
    void UpdateMidiHalf(int half, int position, int bankStart);

    MixerChannelParams mParams;
    MixerComponent* mMixer;
    bool mUpdateParams;
    float mSeenShowStereo = 0.0f;
    std::vector<float> mSeenShow;
    bool mInUpdate = false;
    bool mInitialised = false;
    bool mActive = true;
    std::array<bool, 2> mMaster{false, false};
    bool mMasterUpdate = false;
    bool mMidiSelectedStereo = false;
    std::bitset<2> mMidiSelected;
    std::array<std::atomic<float>, 2> mLevelOffsets;
    bool mMidiMixCtlEnabled = false;
    int mMidiBankCurrent = 0;
    int mMidiBankSize = 8;
    bool mTemporarilyDisabled = false;
    std::uint32_t mDisabledSinceMs = 0;  // on the widget clock
    std::int64_t mDisableDurationMs = 0;
    boost::signals2::signal<void(int)> mMidiSelectedStereoSignal;
    boost::signals2::signal<void(int)> mMidiSelectedMonoLSignal;
    boost::signals2::signal<void(int)> mMidiSelectedMonoRSignal;
    std::unique_ptr<FilteredNotifier> mNotifier;
};

}  // namespace Velmara::Tessaro
