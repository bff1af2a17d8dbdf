/*
 * Keeps the rules of one mixer channel, which is either a stereo pair or two mono halves numbered
 * 0 and 1. Parameter changes enter through UpdateViewFromModel, which records state, passes a gate
 * and then resets dependent parameters or carries the change to other channels through the mixer.
 * Those channels are changed through setters such as SetSolo and SetLevel, which check the half
 * before writing. mInUpdate is set while a change is handled, so that the channel's own writes do
 * not start the handling again. Meter and MIDI bank states are derived from the same parameters.
 */
#include "tscc/src/gui/mixers/MixerChannel.h"

#include "tscc/src/gui/mixers/MixerComponent.h"
#include "tscc/src/gui/mixers/WritePacer.h"

#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"

#include "basictools/log/CLog.h"
#include "declarativecore/XMLUtils.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace Velmara::Tessaro {

using JuceVelmaraLib::DeclarativeUI::SShared;

namespace {

constexpr std::chrono::milliseconds kNotifierPeriod{5};

// The title begins with the token (the token's last occurrence is at the start).
bool StartsWithToken(const std::string& title, std::string_view token)
{
    // A title that repeats the token does not match: "PanPan" finds "Pan" at 3.
    return title.rfind(token) == 0;
}

bool Contains(const std::vector<int>& ids, int id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

// Sorts parameter ids by the start of their titles; titles that match no token are dropped. Lists
// keep the order of the parameters, which is why an index into them later serves as the half. If a
// single-valued token occurs twice, the last id wins.
MixerChannelParams MixerChannelParams::Classify(const std::vector<int>& ids,
                                                const std::vector<std::string>& titles)
{
    MixerChannelParams params;
    // An id without a title, or a title without an id, is ignored.
    const std::size_t count = std::min(ids.size(), titles.size());
    for (std::size_t index = 0; index < count; ++index) {
        const int id = ids[index];
        const std::string& title = titles[index];
        const auto single = [&](std::string_view token, int& target) {
            if (!StartsWithToken(title, token))
                return false;
            target = id;
            return true;
        };
        const auto list = [&](std::string_view token, std::vector<int>& target) {
            if (!StartsWithToken(title, token))
                return false;
            target.push_back(id);
            return true;
        };
        const auto auxList = [&](std::string_view kind, std::array<std::vector<int>, kAuxCount>& target) {
            // Aux numbers in titles start at 1 and indexes at 0, so "Aux1Level" lands in
            // auxLevel[0].
            for (int aux = 0; aux < kAuxCount; ++aux)
                if (list("Aux" + std::to_string(aux + 1) + std::string(kind),
                         target[static_cast<std::size_t>(aux)]))
                    return true;
            return false;
        };
        (void)(single("IsInit", params.isInit) || single("ShowStereo", params.showStereo) ||
               list("Show", params.show) || list("Level", params.level) || list("Pan", params.pan) ||
               list("Mute", params.mute) || list("Solo", params.solo) || auxList("Level", params.auxLevel) ||
               auxList("Mute", params.auxMute) || list("Select", params.select) ||
               list("Group", params.group) || list("VuMeterEnabled", params.vuMeterEnabled) ||
               single("MidiMixCtlEnabled", params.midiMixCtlEnabled) ||
               single("MidiBankCurrent", params.midiBankCurrent) ||
               single("MidiBankSize", params.midiBankSize) ||
               single("ImportingPreset", params.importingPreset));
    }
    return params;
}

// Code below indexes these six lists with 0 and 1 without checking their size, so each must hold
// exactly two ids. The aux, group and meter lists may be shorter or empty and are checked where
// they are used.
bool MixerChannelParams::IsComplete() const
{
    const auto pair = [](const std::vector<int>& ids) { return ids.size() == 2; };
    return pair(show) && pair(level) && pair(pan) && pair(mute) && pair(solo) && pair(select) &&
           showStereo != -1;
}

MixerChannel::MixerChannel(const std::string& name, const std::vector<int>& paramIds,
                           const std::vector<std::string>& titles, SShared& shared, MixerComponent* mixer,
                           bool updateParams, bool filteredNotifier)
    : ActionRegistries(name),
      IViewControlled(shared.controllerGenerator, paramIds, this),
      ISmartComponentListener(name),
      mParams(MixerChannelParams::Classify(paramIds, titles)),
      mMixer(mixer),
      mUpdateParams(updateParams)
{
    ResetLevelOffsets();
    RegisterSlotsAndSignals();
    // ShowStereo and the Selects are read without checks: a channel lacking them would read its
    // first parameter in their place.
    if (!mParams.IsComplete())
        throw std::runtime_error("Missing parameters for mixer channel");
    // Starting from the present values means that a first notification repeating them does not
    // count as a switch.
    mSeenShowStereo = Value(mParams.showStereo);
    for (const int id : mParams.show)
        mSeenShow.push_back(Value(id));
    if (filteredNotifier) {
        // Values pushed to the notifier are written by this callback, without the pause that Write
        // adds.
        mNotifier = std::make_unique<FilteredNotifier>(
            kNotifierPeriod, [this](int id, float value) { SetParamValue(id, value, true); });
        mNotifier->Start();
    }
}

MixerChannel::~MixerChannel()
{
    // The notifier goes first because its callback uses this channel, whose other members must
    // still be alive.
    mNotifier.reset();
}

std::unique_ptr<MixerChannel> MixerChannel::Create(JuceVelmaraLib::XmlNode& node, const std::string& name,
                                                   SShared& shared)
{
    const JuceVelmaraLib::XmlNode* style = shared.GetPredefinedStyleNode(&node);
    const std::string mixerName =
        JuceVelmaraLib::XMLUtils::GetRequiredStringAttribute(shared, "mixer", &node, style, {});
    const bool updateParams =
        JuceVelmaraLib::GetStyledBoolAttribute(&node, style, "update-params", true, shared.numericConstants);
    const bool filtered = JuceVelmaraLib::GetStyledBoolAttribute(&node, style, "filtered-notifier", false,
                                                                 shared.numericConstants);
    JuceVelmaraLib::DeclarativeUI::ParametersAttributes parameters;
    JuceVelmaraLib::DeclarativeUI::ReadParametersAttributes(node, parameters, name, shared, "param");

    // The channel keeps the unit's mixer rules (solo and meter states, stereo pairs) whatever page
    // shows, with its mixer's channel list: the mixer is built now, its strips when its page shows.
    auto* mixer = dynamic_cast<MixerComponent*>(shared.FindComponentNow(mixerName));
    if (mixer == nullptr)
        LOG_WARNING("gui", "No Mixer for MixerChannel " + name);
    // The constructor throws when parameters are missing, so an incomplete channel never reaches
    // the mixer's list.
    auto channel = std::make_unique<MixerChannel>(name, parameters.paramIds, parameters.paramNames, shared,
                                                  mixer, updateParams, filtered);
    if (mixer != nullptr)
        mixer->AddChannel(channel.get());
    return channel;
}

void MixerChannel::RegisterSlotsAndSignals()
{
    RegisterSlot<void()>("SetActive", [this] { mActive = true; });
    RegisterSlot<void()>("SetInactive", [this] { mActive = false; });
    // One number carries both the half and the state: 0 and 1 turn half 0 off and on, 2 and 3 do
    // the same for half 1.
    RegisterSlot<void(int)>("SetMaster", [this](int n) {
        if (n < 2)
            mMaster[0] = n != 0;
        else
            mMaster[1] = n != 2;
    });
    // This flag holds back only the level changes in ApplyChange; pan and aux levels do not look
    // at it.
    RegisterSlot<void(int)>("SetMasterUpdate", [this](int n) { mMasterUpdate = n != 0; });
    RegisterSignal("MidiSelectedStereo", &mMidiSelectedStereoSignal);
    RegisterSignal("MidiSelectedMonoL", &mMidiSelectedMonoLSignal);
    RegisterSignal("MidiSelectedMonoR", &mMidiSelectedMonoRSignal);
}

float MixerChannel::Value(int paramId)
{
    return GetParamController(paramId)->GetValue();
}

bool MixerChannel::IsStereo()
{
    return Value(mParams.showStereo) > 0;
}

// Pauses for kWriteGap after the write, so that a run of writes is spaced out.
void MixerChannel::Write(int paramId, float value)
{
    SetParamValue(paramId, value, true);
    WritePacer().Pause(kWriteGap);
}

// The comparison is exact, which suits the 0 and 1 flags written through it.
void MixerChannel::WriteIfChanged(int paramId, float value)
{
    if (Value(paramId) != value)
        Write(paramId, value);
}

// Used for levels, pans and aux levels. A channel built without the filtered notifier writes them
// directly, with the pause.
void MixerChannel::WriteFiltered(int paramId, float value)
{
    if (mNotifier)
        mNotifier->Push(paramId, value);
    else
        Write(paramId, value);
}

// In stereo both halves count as reached whatever their Show values, since the stereo switch sets
// those to 0. In mono only a shown half is reached.
bool MixerChannel::ReachesHalf(int half)
{
    if (IsStereo())
        return true;
    return half >= 0 && half <= 1 && Value(mParams.show[static_cast<std::size_t>(half)]) > 0;
}

bool MixerChannel::IsSelected(int half)
{
    // In stereo the first Select stands for the whole pair and the half is not looked at.
    if (IsStereo())
        return Value(mParams.select[0]) > 0;
    if (half < 0 || half >= 2 || Value(mParams.show[static_cast<std::size_t>(half)]) <= 0)
        return false;
    return Value(mParams.select[static_cast<std::size_t>(half)]) > 0;
}

void MixerChannel::SetSelected(bool on, int half)
{
    const float value = on ? 1.0f : 0.0f;
    if (IsStereo()) {
        // Both Selects are written so that they agree, because in mono each half reads its own.
        for (const int id : mParams.select)
            if (Value(id) != value)
                Write(id, value);
        return;
    }
    if (half >= 0 && half <= 1 && Value(mParams.show[static_cast<std::size_t>(half)]) > 0) {
        const int id = mParams.select[static_cast<std::size_t>(half)];
        if (Value(id) != value)
            Write(id, value);
    }
}

// Writes a 0 or 1 switch for one half if it is in range, differs and is reachable. Skipping equal
// values also ends the echo when a repeated switch comes back to a channel that already has it.
void MixerChannel::SetSwitch(const std::vector<int>& ids, bool on, int half)
{
    if (half < 0 || half > 1 || half >= static_cast<int>(ids.size()))
        return;
    const float value = on ? 1.0f : 0.0f;
    const int id = ids[static_cast<std::size_t>(half)];
    if (Value(id) == value || !ReachesHalf(half))
        return;
    Write(id, value);
}

void MixerChannel::SetSolo(bool on, int half)
{
    SetSwitch(mParams.solo, on, half);
}

void MixerChannel::SetMute(bool on, int half)
{
    SetSwitch(mParams.mute, on, half);
}

void MixerChannel::SetAuxMute(int aux, bool on, int half)
{
    // aux counts from 1 here, unlike the array index.
    if (aux >= 1 && aux <= MixerChannelParams::kAuxCount)
        SetSwitch(mParams.auxMute[static_cast<std::size_t>(aux - 1)], on, half);
}

void MixerChannel::SetLevel(float value, int half)
{
    if (half < 0 || half > 1)
        return;
    // While a stereo channel handles its own change, level requests coming back to it are dropped.
    if (IsStereo() && mInUpdate)
        return;
    if (!ReachesHalf(half))
        return;
    // Out-of-range requests are cut to the ends, so 1.2 is written as 1.0. Unlike SetPan, an equal
    // value is written too.
    WriteFiltered(mParams.level[static_cast<std::size_t>(half)], std::clamp(value, 0.0f, 1.0f));
}

void MixerChannel::SetPan(float value, int half)
{
    if (half < 0 || half > 1)
        return;
    const int id = mParams.pan[static_cast<std::size_t>(half)];
    if (Value(id) == value || !ReachesHalf(half))
        return;
    WriteFiltered(id, value);
}

void MixerChannel::SetAuxLevel(int aux, float value, int half)
{
    if (aux < 1 || aux > MixerChannelParams::kAuxCount)
        return;
    const std::vector<int>& ids = mParams.auxLevel[static_cast<std::size_t>(aux - 1)];
    if (half < 0 || half >= static_cast<int>(ids.size()))
        return;
    const int id = ids[static_cast<std::size_t>(half)];
    if (Value(id) == value || !ReachesHalf(half))
        return;
    WriteFiltered(id, value);
}

// Keeps the distance between this channel's level and a master value. The first call only measures
// it: level 0.6 with master 0.5 stores 0.1 and writes nothing. A later master of 0.7 then gives
// 0.8.
void MixerChannel::FollowLevel(float masterValue, int half)
{
    if (half < 0 || half > 1)
        return;
    const float offset = mLevelOffsets[static_cast<std::size_t>(half)].load();
    // With both values in 0..1 a measured offset lies in -1..1, so -2 or less can mark one not yet
    // measured. The stored offset is not clamped with the level, so the distance comes back after
    // the level has hit an end.
    if (offset > -2.0f)
        SetLevel(std::clamp(offset + masterValue, 0.0f, 1.0f), half);
    else
        mLevelOffsets[static_cast<std::size_t>(half)].exchange(
            Value(mParams.level[static_cast<std::size_t>(half)]) - masterValue);
}

void MixerChannel::ResetLevelOffsets()
{
    for (auto& offset : mLevelOffsets)
        offset.exchange(kNoOffset);
}

// Starts a time window in which UpdateViewFromModel skips its handlers. No timer ends it:
// IsDisabledNow clears the flag the first time it is asked after the duration. Calling again
// restarts the window from now.
void MixerChannel::TemporarilyDisable(std::int64_t durationMs)
{
    LOG_INFO("usb", "Channel " + GetName() + " disabled.");
    mDisabledSinceMs = JuceVelmaraLib::DeclarativeUI::WidgetNowMs();
    mDisableDurationMs = durationMs;
    mTemporarilyDisabled = true;
}

bool MixerChannel::IsDisabledNow()
{
    if (!mTemporarilyDisabled)
        return false;
    // The difference is taken modulo 2^32, so a wrapped millisecond count still works: from
    // 4294967000 to 704 gives 1000.
    const std::uint32_t elapsed = JuceVelmaraLib::DeclarativeUI::WidgetNowMs() - mDisabledSinceMs;
    if (static_cast<std::int64_t>(elapsed) < mDisableDurationMs) {
        LOG_INFO("usb", "Channel " + GetName() + " parameter update ignored because temporarily disabled.");
        return true;
    }
    LOG_INFO("usb", "Channel " + GetName() + " re-enabled.");
    mTemporarilyDisabled = false;
    return false;
}

// Copies display, pan, level, mute, solo and group, but neither selection nor aux values. Show and
// ShowStereo go first because the target may answer them by resetting mute, solo, level and pan,
// which the later copies must override.
void MixerChannel::CopyTo(MixerChannel& other)
{
    const MixerChannelParams& to = other.mParams;
    for (std::size_t i = 0; i < mParams.show.size() && i < to.show.size(); ++i)
        other.Write(to.show[i], i <= 1 && Value(mParams.show[i]) > 0 ? 1.0f : 0.0f);
    // Follows the Shows, since a half that becomes shown can make the target write ShowStereo 0.
    other.Write(to.showStereo, Value(mParams.showStereo));
    const auto copyList = [&](const std::vector<int>& from, const std::vector<int>& into) {
        for (std::size_t i = 0; i < from.size() && i < into.size(); ++i)
            other.Write(into[i], Value(from[i]));
    };
    copyList(mParams.pan, to.pan);
    copyList(mParams.level, to.level);
    copyList(mParams.mute, to.mute);
    copyList(mParams.solo, to.solo);
    copyList(mParams.group, to.group);
}

void MixerChannel::UpdateViewFromModel(std::uint32_t changed)
{
    const int id = static_cast<int>(changed);
    // During a preset import nothing is recorded or handled, so the imported values are not
    // overwritten by resets.
    if (mParams.importingPreset != -1 && Value(mParams.importingPreset) > 0.5f)
        return;
    if (id == mParams.isInit) {
        mInitialised = Value(id) != 0;
        // The meter update goes through the mixer's channel list, hence the null check.
        if (mMixer != nullptr)
            UpdateMixersVuMetersEnabled();
    }
    // These parameters are written by this class from solo and mute, so their changes need no
    // answer.
    if (Contains(mParams.vuMeterEnabled, id))
        return;
    // Recorded before the gate below, so the seen values keep up while the channel is inactive,
    // disabled or already updating. A later repeat of the same value is then not taken for a
    // switch.
    const bool displaySwitched = RecordDisplayValue(id);
    if (id == mParams.midiMixCtlEnabled)
        mMidiMixCtlEnabled = Value(id) != 0;
    if (id == mParams.midiBankSize) {
        mMidiBankSize = static_cast<int>(Value(id));
        UpdateMidiSelection();
    }
    if (id == mParams.midiBankCurrent) {
        mMidiBankCurrent = static_cast<int>(Value(id));
        UpdateMidiSelection();
    }
    // IsDisabledNow stands last because it logs and may end the disabled window; it is asked only
    // when nothing else stops the change.
    if (mInUpdate || !mInitialised || !mActive || IsDisabledNow())
        return;

    // Writes made by the handlers can be notified back to this channel; the flag stops those
    // nested calls at the gate. It must be cleared on an exception too, or the channel would
    // ignore later changes.
    mInUpdate = true;
    try {
        // The resets run only on a real switch, while ApplyChange below runs for repeated values
        // as well.
        if (id == mParams.showStereo && displaySwitched)
            HandleStereoSwitch();
        for (std::size_t j = 0; j < mParams.show.size(); ++j)
            if (mParams.show[j] == id && displaySwitched)
                HandleShowChange(static_cast<int>(j));
        ApplyChange(id);
    } catch (...) {
        mInUpdate = false;
        throw;
    }
    mInUpdate = false;
}

// Stores the new value of ShowStereo or a Show and tells whether it differs from the last one
// seen. With 1 seen, another 1 gives false and a 0 gives true. Other ids give false.
bool MixerChannel::RecordDisplayValue(int id)
{
    const auto record = [this, id](float& seen) {
        const float value = Value(id);
        const bool switched = value != seen;
        seen = value;
        return switched;
    };
    if (id == mParams.showStereo)
        return record(mSeenShowStereo);
    for (std::size_t j = 0; j < mParams.show.size(); ++j)
        if (mParams.show[j] == id)
            return record(mSeenShow[j]);
    return false;
}

// Puts the pair in a known state after ShowStereo changes. Going to mono mutes and unsolos both
// halves. Going to stereo also hides the mono halves, restores default levels and pans the halves
// to opposite ends, 0 and 1.
void MixerChannel::HandleStereoSwitch()
{
    if (mUpdateParams) {
        if (Value(mParams.showStereo) == 0) {
            for (const int id : mParams.mute)
                Write(id, 1.0f);
            for (const int id : mParams.solo)
                Write(id, 0.0f);
        } else {
            for (const int id : mParams.show)
                Write(id, 0.0f);
            for (const int id : mParams.mute)
                Write(id, 1.0f);
            for (const int id : mParams.solo)
                Write(id, 0.0f);
            for (const int id : mParams.level)
                Write(id, GetParamDefaultValue(id));
            Write(mParams.pan[0], 0.0f);
            Write(mParams.pan[1], 1.0f);
        }
    }
    // Selection is cleared in both directions, even for a channel that must not update its other
    // parameters.
    for (const int id : mParams.select)
        Write(id, 0.0f);
}

// Resets halves after a Show changes. If Show[0] goes to 1 while Show[1] is 0, half 0 ends stereo
// and starts muted, unsoloed, centred and at its default level; half 1 is muted, unsoloed and
// taken out of its group.
void MixerChannel::HandleShowChange(int index)
{
    const auto j = static_cast<std::size_t>(index);
    if (mUpdateParams) {
        if (j <= 1 && Value(mParams.show[j]) > 0) {
            Write(mParams.showStereo, 0.0f);
            Write(mParams.mute[j], 1.0f);
            Write(mParams.solo[j], 0.0f);
            Write(mParams.level[j], GetParamDefaultValue(mParams.level[j]));
            Write(mParams.pan[j], 0.5f);
        }
        for (std::size_t i = 0; i < mParams.show.size(); ++i) {
            if (i <= 1 && Value(mParams.show[i]) > 0)
                continue;
            // In stereo the Shows are 0 although the pair is in use, so its mutes and solos must
            // not be reset as if hidden.
            if (Value(mParams.showStereo) > 0 || i > 1)
                continue;
            Write(mParams.mute[i], 1.0f);
            Write(mParams.solo[i], 0.0f);
            if (i < mParams.group.size())
                Write(mParams.group[i], 0.0f);
        }
    }
    if (j < mParams.select.size())
        SetParamValue(mParams.select[j], 0.0f, true);
}

bool MixerChannel::IsAltDown() const
{
    return juce::ModifierKeys::currentModifiers.isAltDown();
}

// Carries a switch change to other channels: with Alt down to both halves of all of them, and with
// several channels selected to the selected halves, provided the changed half is selected itself.
// The setter drops hidden halves and equal values. The loops walk copies, so a list that changes
// during the writes does not break them.
template <typename Setter>
void MixerChannel::RepeatSwitch(int paramId, const std::vector<int>& ids, Setter set, bool updateVu)
{
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (ids[i] != paramId)
            continue;
        const bool on = Value(paramId) > 0;
        if (IsAltDown())
            for (MixerChannel* channel : std::vector<MixerChannel*>(mMixer->Channels())) {
                set(*channel, on, 0);
                set(*channel, on, 1);
            }
        if (mMixer->Selection().size() > 1 && IsSelected(static_cast<int>(i)))
            for (MixerChannel* channel : std::vector<MixerChannel*>(mMixer->Selection()))
                for (int half = 0; half < 2; ++half)
                    if (channel->IsSelected(half))
                        set(*channel, on, half);
        // Done after the repeats, so the meters see the final solo and mute values.
        if (updateVu)
            UpdateMixersVuMetersEnabled();
    }
}

// Passes a change on to the rest of the mixer. Without a mixer there is nothing to pass it to, and
// the code below uses the pointer unchecked.
void MixerChannel::ApplyChange(int id)
{
    if (mMixer == nullptr)
        return;
    RepeatSwitch(
        id, mParams.solo, [](MixerChannel& c, bool on, int h) { c.SetSolo(on, h); }, true);
    RepeatSwitch(
        id, mParams.mute, [](MixerChannel& c, bool on, int h) { c.SetMute(on, h); }, true);
    // A level is spread only from a selected half that is marked as master, and only while master
    // updates are on.
    for (std::size_t i = 0; i < mParams.level.size(); ++i)
        if (mParams.level[i] == id && mMaster[i] && mMasterUpdate && IsSelected(static_cast<int>(i)))
            mMixer->ApplyToSelected(Value(id), *this, static_cast<int>(i));
    for (std::size_t i = 0; i < mParams.pan.size(); ++i)
        if (mParams.pan[i] == id && mMaster[i] && IsSelected(static_cast<int>(i)))
            mMixer->ApplyPanToSelected(Value(id), *this, static_cast<int>(i));
    for (int aux = 1; aux <= MixerChannelParams::kAuxCount; ++aux) {
        const std::vector<int>& levels = mParams.auxLevel[static_cast<std::size_t>(aux - 1)];
        // Aux lists may be empty or longer than two, but only halves 0 and 1 have a master flag.
        for (std::size_t k = 0; k < levels.size() && k < 2; ++k) {
            if (levels[k] != id || !mMaster[k] || !IsSelected(static_cast<int>(k)) ||
                mMixer->Selection().size() <= 1)
                continue;
            // Read once, so that each selected channel gets the same value even if the writes lead
            // to further changes.
            const float value = Value(id);
            for (MixerChannel* channel : std::vector<MixerChannel*>(mMixer->Selection()))
                for (int half = 0; half < 2; ++half)
                    if (channel->IsSelected(half))
                        channel->SetAuxLevel(aux, value, half);
        }
        RepeatSwitch(
            id, mParams.auxMute[static_cast<std::size_t>(aux - 1)],
            [aux](MixerChannel& c, bool on, int h) { c.SetAuxMute(aux, on, h); }, false);
    }
    for (std::size_t j = 0; j < mParams.select.size(); ++j)
        if (mParams.select[j] == id)
            mMixer->OnChannelClicked(Value(id) > 0, *this, static_cast<int>(j));
    // Showing or hiding a half can shift the positions of other channels, so all of them recheck
    // their place in the MIDI bank. Solo counts only on shown halves, so the meters are redone as
    // well.
    if (Contains(mParams.show, id) || id == mParams.showStereo) {
        for (MixerChannel* channel : mMixer->Channels())
            channel->UpdateMidiSelection();
        UpdateMixersVuMetersEnabled();
    }
}

// A solo left on a hidden mono half does not count. In stereo the first Solo speaks for the pair.
bool MixerChannel::AnyChannelSoloed() const
{
    return std::any_of(mMixer->Channels().begin(), mMixer->Channels().end(), [](MixerChannel* c) {
        const MixerChannelParams& p = c->mParams;
        return c->IsStereo() ? c->Value(p.solo[0]) > 0
                             : (c->Value(p.show[0]) > 0 && c->Value(p.solo[0]) > 0) ||
                                   (c->Value(p.show[1]) > 0 && c->Value(p.solo[1]) > 0);
    });
}

void MixerChannel::UpdateMixersVuMetersEnabled()
{
    // Worked out once for the whole mixer, because one solo anywhere affects the meters of every
    // channel.
    const bool anySolo = AnyChannelSoloed();
    for (MixerChannel* channel : mMixer->Channels())
        channel->UpdateVuMeterEnabled(anySolo);
}

// A half's meter is on when it is soloed, or when it is not muted and nothing in the mixer is
// soloed. So a half both muted and soloed is on, while an unmuted one is off as soon as another is
// soloed. A hidden mono half keeps its last value.
void MixerChannel::UpdateVuMeterEnabled(bool anySolo)
{
    if (mParams.vuMeterEnabled.size() < 2)
        return;
    const auto audible = [&](std::size_t h) {
        return Value(mParams.solo[h]) > 0 || (!(Value(mParams.mute[h]) > 0) && !anySolo);
    };
    if (IsStereo()) {
        const float value = audible(0) ? 1.0f : 0.0f;
        WriteIfChanged(mParams.vuMeterEnabled[0], value);
        WriteIfChanged(mParams.vuMeterEnabled[1], value);
        return;
    }
    for (std::size_t h = 0; h < 2; ++h)
        if (Value(mParams.show[h]) > 0)
            WriteIfChanged(mParams.vuMeterEnabled[h], audible(h) ? 1.0f : 0.0f);
}

// The bank covers bankStart up to but not including bankStart plus the size: bank 2 of size 8
// holds positions 16 to 23. Only the half at the first position scrolls the mixer.
void MixerChannel::UpdateMidiHalf(int half, int position, int bankStart)
{
    const bool inBank = bankStart <= position && position < bankStart + mMidiBankSize;
    mMidiSelected[static_cast<std::size_t>(half)] = inBank;
    (half == 0 ? mMidiSelectedMonoLSignal : mMidiSelectedMonoRSignal)(inBank ? 1 : 0);
    if (inBank && position == bankStart)
        mMixer->ScrollToBank(bankStart, mMidiBankSize);
}

// Emits the stored states without working them out again, so a listener connected late can catch
// up.
void MixerChannel::ResendSignals()
{
    mMidiSelectedStereoSignal(mMidiSelectedStereo ? 1 : 0);
    mMidiSelectedMonoLSignal(mMidiSelected[0] ? 1 : 0);
    mMidiSelectedMonoRSignal(mMidiSelected[1] ? 1 : 0);
}

void MixerChannel::UpdateMidiSelection()
{
    // With MIDI control off, all three marks are cleared and sent as 0. This comes before the
    // mixer check, so it works without a mixer too.
    if (!mMidiMixCtlEnabled) {
        mMidiSelectedStereo = false;
        mMidiSelectedStereoSignal(0);
        mMidiSelected[0] = false;
        mMidiSelectedMonoLSignal(0);
        mMidiSelected[1] = false;
        mMidiSelectedMonoRSignal(0);
        return;
    }
    if (mMixer == nullptr)
        return;
    const int bankStart = mMidiBankCurrent * mMidiBankSize;
    if (IsStereo()) {
        const int position = mMixer->GetChannelIndex(*this);
        const bool inBank = bankStart <= position && position < bankStart + mMidiBankSize;
        mMidiSelectedStereo = inBank;
        mMidiSelectedStereoSignal(inBank ? 1 : 0);
        if (inBank && position == bankStart)
            mMixer->ScrollToBank(bankStart, mMidiBankSize);
    }
    for (int half = 0; half < 2; ++half)
        if (Value(mParams.show[static_cast<std::size_t>(half)]) > 0)
            UpdateMidiHalf(half, mMixer->GetChannelSideIndex(*this, half), bankStart);
}

}  // namespace Velmara::Tessaro
