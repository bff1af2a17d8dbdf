/*
 * Builds the tables that tie parameter ids to device registers. Functions such as AnalogInputs and
 * Outputs return rows of Entry, made by small helpers that fix how a row is read and written.
 * BuildBindingTables resolves each row's name to an id, then files the row in read list A or B and
 * in the map of single or multi writes, as the row asks. The mixer gains bypass the rows and go to
 * list C as pairs of level and pan, and the meter ids are collected in the order of the meter
 * block.
 */
#include "tscc/src/Controller/params/names/Tessaro4ParameterNames.h"
#include "tscc/src/StateControllers/Tessaro4/Tessaro4Registers.h"
#include "tscc/src/StateControllers/Tessaro4/Tessaro4StateController.h"

#include <utility>

namespace Velmara::Tessaro::TS4 {

namespace {

using namespace Names;
using USB::Protocol::Tessaro4::RegisterEntity;

// A parameter name, or a name template with what expands it; an empty name binds no parameter.
struct ParamName {
    // Only a view: the text has to live until BuildBindingTables has turned the name into an id.
    std::string_view nameTemplate;
    // In these three, -1 marks a part the name does not use: the mixer output level is {name, -1,
    // -1, m}, with a mixer but no channel or type.
    int channel = -1;
    int type = -1;
    int mixer = -1;
};

enum class ReadList { None, A, B };
enum class WriteKind { None, Single, Multi };

// One row of the binding tables: a parameter (or, without one, the register's own decode) bound
// to a register for reading (list A or B) and for writing (a single write, or the register's rule).
struct Entry {
    ParamName param;
    int reg = 0;
    // Together with sub this picks the place within the register. Some registers are told apart by
    // index and others by sub, so the two cannot be swapped.
    int index = 0;
    int sub = -1;
    ReadList read = ReadList::None;
    WriteKind write = WriteKind::None;
};

using Entries = std::vector<Entry>;

// Read in list B for the register's decode, which posts the parameters itself.
Entry Decoded(int reg, int index = 0, int sub = -1)
{
    // The empty name becomes id -1 in the read list. As the row has no write, that id never
    // reaches the write maps.
    return {{}, reg, index, sub, ReadList::B, WriteKind::None};
}

// Read and written as it is.
Entry Switch(ParamName param, int reg, int sub = -1, ReadList list = ReadList::B)
{
    // The index is fixed at 0, so where a register serves several channels, sub alone tells them
    // apart.
    return {param, reg, 0, sub, list, WriteKind::Single};
}

// Read as it is, written through the register's rule.
Entry Setting(ParamName param, int reg, int index = 0, int sub = -1, ReadList list = ReadList::B)
{
    return {param, reg, index, sub, list, WriteKind::Multi};
}

// Written through the register's rule; the register's decode posts it.
Entry Ruled(ParamName param, int reg, int index = 0)
{
    // Needs a Decoded row for the same register beside it; without one, neither list A nor list B
    // would read the parameter's register.
    return {param, reg, index, -1, ReadList::None, WriteKind::Multi};
}

// Read only.
Entry Shown(ParamName param, int reg)
{
    return {param, reg, 0, -1, ReadList::B, WriteKind::None};
}

Entries AnalogInputs()
{
    // These four differ only in name and register, and each is read and written at sub i for
    // inputs 0 to 3.
    const std::pair<std::string_view, int> switches[] = {{kInputChannelPhantom, Reg::InputPhantom},
                                                         {kInputChannelPhaseInvertMic, Reg::InputPhaseMic},
                                                         {kInputChannelPhaseInvertLine, Reg::InputPhaseLine},
                                                         {kInputChannelRangeLine, Reg::InputLineRange}};
    Entries entries;
    for (int i = 0; i < 4; ++i) {
        entries.push_back(Decoded(Reg::InputKind, i));
        // The read puts the input in sub with index 0, while the write row below carries it as
        // index. For input 2 that is index 0, sub 2 for reading and index 2, sub -1 for writing.
        // InputPad follows the same pattern.
        entries.push_back(Decoded(Reg::InputInstrument, 0, i));
        entries.push_back(Ruled({kInputChannelInst, i}, Reg::InputInstrument, i));
        for (const auto& [name, reg] : switches)
            entries.push_back(Switch({name, i}, reg, i));
        entries.push_back(Decoded(Reg::InputPad, 0, i));
        entries.push_back(Decoded(Reg::InputBoost, 0, i));
        entries.push_back(Ruled({kInputChannelRangeMic, i}, Reg::InputPad, i));
    }
    return entries;
}

Entries LineInputs()
{
    Entries entries;
    for (int i = 4; i < 8; ++i) {
        // Names count these inputs on from the first four, but their registers start again at 0:
        // input 6 is named with channel 6 and bound at 2.
        const int k = i - 4;
        entries.push_back(Decoded(Reg::LineInputKind, k));
        entries.push_back(Switch({kInputChannelRangeLine, i}, Reg::LineInputRange, k));
        // The gain is the one row here that goes through the register's rule, and the one read in
        // list A.
        entries.push_back(Setting({kInputChannelGain, i}, Reg::LineInputGain, 0, k, ReadList::A));
        entries.push_back(Switch({kInputChannelPhaseInvertLine, i}, Reg::LineInputPhase, k));
    }
    return entries;
}

Entries InputStates()
{
    // One decoded read serves every parameter written to that register: the InputLinks row covers
    // both the 5/6 and the 7/8 link.
    return {
        Decoded(Reg::Inputs56State),
        Ruled({kInput56CommutationState}, Reg::Inputs56State),
        Decoded(Reg::Inputs78State),
        Ruled({kInput78CommutationState}, Reg::Inputs78State),
        Shown({kTalkbackState}, Reg::TalkbackState),
        Decoded(Reg::InputLinks),
        Ruled({kInput56Link}, Reg::InputLinks),
        Ruled({kInput78Link}, Reg::InputLinks),
    };
}

// Mixer inputs: channels 0-7 analog, 8-9 S/PDIF, 10-17 ADAT, 18-23 USB.
constexpr int kMixerChannels = 24;

// Gives the position of a channel within its own group, counted from 0: channel 9 is 1 in S/PDIF,
// 12 is 2 in ADAT and 20 is 2 in USB. The limits must match those in ShowName, or a name would get
// a position from another group.
int LocalIndex(int channel)
{
    if (channel < 8)
        return channel;
    if (channel < 10)
        return channel - 8;
    if (channel < 18)
        return channel - 10;
    return channel - 18;
}

// The bit of a channel's "Show" in the show registers.
int ShowBit(int channel)
{
    // The analog channels have a show register of their own, and the others share a second one
    // that starts again at bit 0. Channel 7 is thus bit 7 of the first, channel 8 bit 0 and
    // channel 23 bit 15 of the second.
    return channel < 8 ? channel : channel - 8;
}

// The name already states the group, so callers add the local index but no type.
std::string_view ShowName(int channel)
{
    return channel < 8    ? kMixerMixerAnalogChannelShow
           : channel < 10 ? kMixerMixerSpdifChannelShow
           : channel < 18 ? kMixerMixerAdatChannelShow
                          : kMixerMixerUsbChannelShow;
}

// Mute, solo and show of the channels, the stereo shows of the pairs and the output level of mixer m
// (1-3); the gains are bound apart.
Entries MixerSwitches(int m)
{
    // Mixers count from 1 in parameter names but from 0 in kMixers.
    const MixerRegisters& r = kMixers[m - 1];
    Entries entries;
    for (int c = 0; c < kMixerChannels; ++c) {
        const int local = LocalIndex(c);
        // Mute and solo split after channel 3, not after the eight analog channels as the show
        // registers do.
        const bool analog14 = c < 4;
        // The local index repeats between groups, so the name also takes the full channel number
        // as its type. The sub is the full number even in the second register: channel 4 is sub 4
        // there, not 0.
        entries.push_back(Switch({kMixerMixerChannelTypeChannelMute, local, c, m},
                                 analog14 ? r.muteAnalog : r.muteOthers, c, ReadList::A));
        // Unlike mute, solo is split between the read lists as well: channels 0 to 3 are in list
        // B, the rest in list A.
        entries.push_back(Switch({kMixerMixerChannelTypeChannelSolo, local, c, m},
                                 analog14 ? r.soloAnalog : r.soloOthers, c,
                                 analog14 ? ReadList::B : ReadList::A));
        entries.push_back(Switch({ShowName(c), local, -1, m}, c < 8 ? r.showAnalog : r.showDigital,
                                 ShowBit(c), ReadList::A));
    }
    struct Pairs {
        std::string_view name;
        int count;
        int firstBit;
    };
    // All pairs share one register, so each first bit is the sum of the counts before it: 0, then
    // 4, 4 + 1 = 5 and 5 + 4 = 9. The last USB pair is bit 9 + 2 = 11. A changed count moves every
    // group after it.
    const Pairs stereo[] = {{kMixerMixerAnalogChannelStereoShow, 4, 0},
                            {kMixerMixerSpdif1StereoShow, 1, 4},
                            {kMixerMixerAdatChannelStereoShow, 4, 5},
                            {kMixerMixerUsbChannelStereoShow, 3, 9}};
    for (const Pairs& pairs : stereo)
        for (int p = 0; p < pairs.count; ++p)
            entries.push_back(Switch({pairs.name, p, -1, m}, r.stereoShow, pairs.firstBit + p, ReadList::A));
    // One register holds the level of all three mixers, with mixer 1 at sub 0.
    entries.push_back(
        Setting({kMixerMixerOutputLevel, -1, -1, m}, Reg::MixerOutputLevel, 0, m - 1, ReadList::A));
    return entries;
}

Entries Outputs()
{
    Entries entries;
    for (int i = 0; i < 2; ++i) {
        // The level is read by sub but written by index, like the instrument switch of the inputs.
        entries.push_back(Decoded(Reg::AnalogOutputLevel, 0, i));
        entries.push_back(Ruled({kAnalogOutputChannelLevel, i}, Reg::AnalogOutputLevel, i));
    }
    const std::pair<std::string_view, int> switches[] = {{kSpeakersSwitch, Reg::SpeakersSwitch},
                                                         {kPhones2ToSpeakersB, Reg::Phones2ToSpeakersB},
                                                         {kAnalogOutput1Mute, Reg::AnalogOutput1Mute},
                                                         {kAnalogOutput1Dim, Reg::AnalogOutput1Dim}};
    // Each has a register to itself, of which sub 0 is used.
    for (const auto& [name, reg] : switches)
        entries.push_back(Switch({name}, reg, 0));
    for (int i = 0; i < 3; ++i) {
        entries.push_back(Switch({kAnalogOutputChannelMono, i}, Reg::AnalogOutputMono, i));
        // The source takes the output as index for both reading and writing, whereas mono in the
        // row above takes it as sub.
        entries.push_back(Decoded(Reg::AnalogOutputSource, i));
        entries.push_back(Ruled({kAnalogOutputChannelSource, i}, Reg::AnalogOutputSource, i));
    }
    // The aux outputs and the ADAT pairs are picked by index; sub stays -1.
    for (int i = 0; i < 2; ++i) {
        entries.push_back(Setting({kAnalogOutputAuxChannelReamp, i}, Reg::AuxReamp, i));
        entries.push_back(Setting({kAnalogOutputAuxChannelLevel, i}, Reg::AuxLevel, i));
        entries.push_back(Setting({kAnalogOutputAuxChannelSource, i}, Reg::AuxSource, i));
    }
    for (int i = 0; i < 4; ++i)
        entries.push_back(Setting({kAdatOutputStereoSource, i}, Reg::AdatOutputSource, i));
    return entries;
}

Entries Settings()
{
    // These registers hold one value each, so index and sub keep their defaults. The -1 written
    // out in the last rows is that same default, given only to reach the list argument after it.
    return {
        Setting({kSpdifOutputSource}, Reg::SpdifOutputSource),
        Setting({kLoopbackSource}, Reg::LoopbackSource),
        Setting({kOutputGroundLiftPref}, Reg::OutputGroundLift),
        Setting({kSpeakersABLink}, Reg::SpeakersLink),
        Setting({kSpeakersTrimLevel}, Reg::SpeakersTrim),
        Switch({kAnalogOutputAuxLink}, Reg::AuxLink),
        Switch({kTalkbackMode}, Reg::TalkbackMode),
        Switch({kBluetoothRouting}, Reg::BluetoothRouting),
        Switch({kListenMode}, Reg::ListenMode),
        Switch({kDeviceName}, Reg::DeviceName, -1, ReadList::A),
        Switch({kSmuxMode}, Reg::SmuxMode, -1, ReadList::A),
        Switch({kListenSoloRouting}, Reg::ListenSoloRouting, -1, ReadList::A),
        Switch({kWordclockImpedance}, Reg::WordclockImpedance, -1, ReadList::A),
    };
}

// The parameters that one register's word holds together, written through its rule.
Entries SharedWords()
{
    Entries entries = {
        Decoded(Reg::SpdifMode),
        Ruled({kSpdifType}, Reg::SpdifMode),
        Ruled({kDigitalCoaxFormat}, Reg::SpdifMode),
        Decoded(Reg::SpeakersDimLevel),
        Ruled({kSpeakersDimLevel}, Reg::SpeakersDimLevel),
        Decoded(Reg::TalkbackLevel),
        Ruled({kTalkbackLevel}, Reg::TalkbackLevel),
    };
    // The names come from RoutingSwitches, so a routing switch added there for one of these
    // registers gets its write binding here without a new row.
    for (const int reg : {Reg::TalkbackRouting, Reg::ListenPflRouting}) {
        entries.push_back(Decoded(reg));
        for (std::string_view name : RoutingSwitches(reg))
            entries.push_back(Ruled({name}, reg));
    }
    return entries;
}

Entries Clock()
{
    Entries entries = {Shown({kClockSource}, Reg::ClockSource),
                       Shown({kInternalClockSource}, Reg::ClockRunning),
                       Shown({kSampleRate}, Reg::SampleRate)};
    // Relies on the three detected rate registers having consecutive numbers from DetectedRate on.
    // They have no named parameter here, so their decode posts the result.
    for (int source = 0; source < 3; ++source)
        entries.push_back(Decoded(Reg::DetectedRate + source));
    entries.push_back(Shown({kPsuConnected}, Reg::PsuConnected));
    return entries;
}

// A mixer channel's gain pair and the level and pan it carries.
struct GainEntry {
    // Level and pan stand in one entry because a single register place carries both; the channel
    // serves as its index.
    int reg;
    int channel;
    int mixer;
    ParamName level;
    ParamName pan;
};

std::vector<GainEntry> MixerGains(int m)
{
    const MixerRegisters& r = kMixers[m - 1];
    std::vector<GainEntry> gains;
    for (int c = 0; c < kMixerChannels; ++c) {
        // The names use the local index and the full number as type, as for mute and solo, so
        // channel 10 is local 0 with type 10. The register place uses the full number.
        const int local = LocalIndex(c);
        gains.push_back({c < 4 ? r.gainsAnalog : r.gainsOthers,
                         c,
                         m,
                         {kMixerMixerChannelTypeChannelLevel, local, c, m},
                         {kMixerMixerChannelTypeChannelPan, local, c, m}});
    }
    return gains;
}

// The meters in the order of the unit's meter block.
constexpr std::string_view kMeterNames[] = {
    "Input Analog 1 Vu",        "Input Analog 2 Vu",        "Input Analog 3 Vu",
    "Input Analog 4 Vu",        "Input Analog 5 Vu",        "Input Analog 6 Vu",
    "Input Analog 7 Vu",        "Input Analog 8 Vu",        "Input SPDIF 1 Vu",
    "Input SPDIF 2 Vu",         "Input ADAT 1 Vu",          "Input ADAT 2 Vu",
    "Input ADAT 3 Vu",          "Input ADAT 4 Vu",          "Input ADAT 5 Vu",
    "Input ADAT 6 Vu",          "Input ADAT 7 Vu",          "Input ADAT 8 Vu",
    "Input USB 1 Vu",           "Input USB 2 Vu",           "Input USB 3 Vu",
    "Input USB 4 Vu",           "Input USB 5 Vu",           "Input USB 6 Vu",
    "Mixer 1 Output Main Vu L", "Mixer 1 Output Main Vu R", "Mixer 2 Output Main Vu L",
    "Mixer 2 Output Main Vu R", "Mixer 3 Output Main Vu L", "Mixer 3 Output Main Vu R",
    "Analog Output 1 Vu L",     "Analog Output 1 Vu R",     "Analog Output 2 Vu L",
    "Analog Output 2 Vu R",     "Analog Output 3 Vu L",     "Analog Output 3 Vu R",
    "Analog Output Aux 1 Vu",   "Analog Output Aux 2 Vu",   "SPDIF Output 1 Vu",
    "SPDIF Output 2 Vu",        "ADAT Output 1 Vu",         "ADAT Output 2 Vu",
    "ADAT Output 3 Vu",         "ADAT Output 4 Vu",         "ADAT Output 5 Vu",
    "ADAT Output 6 Vu",         "ADAT Output 7 Vu",         "ADAT Output 8 Vu"};

}  // namespace

void Tessaro4StateController::AddRead(std::vector<ReadBinding>& list, int id, int reg, int index, int sub,
                                      int mixer)
{
    list.push_back({id, reg, index, sub, mixer});
}

void Tessaro4StateController::AddSingle(int id, int reg, int index, int sub)
{
    // emplace leaves an existing entry alone, so the first row for an id wins here too.
    mSingleWrites.emplace(id, WriteBinding{RegisterEntity, reg, index, sub, id});
}

void Tessaro4StateController::AddMulti(int id, int reg, int index, int sub)
{
    // The first binding stored for a parameter is the one its writes use.
    auto [entry, added] = mMultiWrites.try_emplace(id);
    // An id that is present with an empty list still gets its binding; one that has a binding
    // keeps it, so a later row for the same id has no effect.
    if (added || entry->second.empty())
        entry->second.push_back({RegisterEntity, reg, index, sub, id});
}

void Tessaro4StateController::BuildBindingTables()
{
    mSingleWrites.clear();
    mMultiWrites.clear();
    mListB.clear();

    const auto idOf = [this](const ParamName& name) {
        return Expanded(name.nameTemplate, name.channel, name.type, name.mixer);
    };
    const auto add = [&](const Entries& entries) {
        for (const Entry& entry : entries) {
            // A row without a name must not be expanded; -1 stands for its id in the read list.
            const int id = entry.param.nameTemplate.empty() ? -1 : idOf(entry.param);
            // Reading and writing are filed independently: a Switch row lands in a read list and
            // in mSingleWrites under the same id, a Ruled row only in mMultiWrites.
            if (entry.read != ReadList::None)
                AddRead(entry.read == ReadList::A ? mListA : mListB, id, entry.reg, entry.index, entry.sub);
            if (entry.write == WriteKind::Single)
                AddSingle(id, entry.reg, entry.index, entry.sub);
            else if (entry.write == WriteKind::Multi)
                AddMulti(id, entry.reg, entry.index, entry.sub);
        }
    };
    add(AnalogInputs());
    add(LineInputs());
    add(InputStates());
    for (int m = 1; m <= 3; ++m) {
        for (const GainEntry& gain : MixerGains(m)) {
            // Both ids are resolved once and used twice, for the joint read in list C and for the
            // writes.
            const int level = idOf(gain.level);
            const int pan = idOf(gain.pan);
            mListC.push_back({gain.reg, gain.channel, gain.mixer, level, pan});
            // Pan and level get the same register and channel, so a change of either leads to the
            // one gain pair that holds both.
            AddMulti(pan, gain.reg, gain.channel);
            AddMulti(level, gain.reg, gain.channel);
        }
        add(MixerSwitches(m));
    }
    add(Outputs());
    add(Settings());
    add(SharedWords());
    add(Clock());

    // The position in this list is the meter's place in the block: position 0 is analog input 1
    // and position 24 the left side of mixer 1. Inserting or reordering a name shifts the ids of
    // the meters after it.
    mMeterIds.clear();
    for (std::string_view name : kMeterNames)
        mMeterIds.push_back(Id(name));
}

}  // namespace Velmara::Tessaro::TS4
