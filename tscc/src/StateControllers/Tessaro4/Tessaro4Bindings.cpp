#include "tscc/src/Controller/params/names/Tessaro4ParameterNames.h"
#include "tscc/src/StateControllers/Tessaro4/Tessaro4StateController.h"

namespace Velmara::Tessaro::TS4 {

namespace {

using namespace Names;
using USB::Protocol::Tessaro4::RegisterEntity;

struct MixerRegisters {
    int gainsAnalog;     // gains of analog inputs 1-4
    int muteAnalog;
    int soloAnalog;
    int gainsOthers;     // gains of inputs 5-24
    int muteOthers;      // 24-bit
    int soloOthers;      // 24-bit
    int showAnalog;      // bits 0-7
    int showDigital;     // S/PDIF bits 0-1, ADAT bits 2-9, USB bits 10-15
    int stereoShow;      // analog pairs 0-3, S/PDIF pair 4, ADAT pairs 5-8, USB pairs 9-11
};

constexpr MixerRegisters kMixers[] = {
    {16, 10, 13, 116, 164, 166, 168, 169, 170},
    {24, 11, 14, 172, 220, 222, 224, 225, 226},
    {32, 12, 15, 228, 276, 278, 280, 281, 282},
};

// Mixer inputs: channels 0-7 analog, 8-9 S/PDIF, 10-17 ADAT, 18-23 USB.
constexpr int kChannels = 24;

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

// The bit of a channel's "Show" in the show registers, and of its pair in the stereo-show register.
int ShowBit(int channel)
{
    return channel < 8 ? channel : channel - 8;
}

}  // namespace

void Tessaro4StateController::AddRead(std::vector<ReadBinding>& list, int id, int reg, int index, int sub, int mixer)
{
    list.push_back({id, reg, index, sub, mixer});
}

void Tessaro4StateController::AddSingle(int id, int reg, int index, int sub)
{
    mSingleWrites.emplace(id, WriteBinding{RegisterEntity, reg, index, sub, id});
}

void Tessaro4StateController::AddMulti(int id, int reg, int index, int sub)
{
    // The first binding stored for a parameter is the one its writes use.
    auto [entry, added] = mMultiWrites.try_emplace(id);
    if (added || entry->second.empty())
        entry->second.push_back({RegisterEntity, reg, index, sub, id});
}

void Tessaro4StateController::BuildBindingTables()
{
    mSingleWrites.clear();
    mMultiWrites.clear();
    mListB.clear();

    for (int i = 0; i < 4; ++i) {
        AddRead(mListB, -1, 50, i);
        AddRead(mListB, -1, 7, 0, i);
        AddMulti(Expanded(kInputChannelInst, i), 7, i);
        const std::pair<std::string_view, int> bits[] = {
            {kInputChannelPhantom, 49}, {kInputChannelPhaseInvertMic, 8}, {kInputChannelPhaseInvertLine, 9},
            {kInputChannelRangeLine, 5}};
        for (const auto& [name, reg] : bits) {
            const int id = Expanded(name, i);
            AddRead(mListB, id, reg, 0, i);
            AddSingle(id, reg, 0, i);
        }
        AddRead(mListB, -1, 4, 0, i);
        AddRead(mListB, -1, 6, 0, i);
        AddMulti(Expanded(kInputChannelRangeMic, i), 4, i);
    }
    for (int i = 4; i < 8; ++i) {
        const int k = i - 4;
        AddRead(mListB, -1, 74, k);
        const int rangeLine = Expanded(kInputChannelRangeLine, i);
        AddRead(mListB, rangeLine, 63, 0, k);
        AddSingle(rangeLine, 63, 0, k);
        const int gain = Expanded(kInputChannelGain, i);
        AddRead(mListA, gain, 296, 0, k);
        AddMulti(gain, 296, 0, k);
        const int phase = Expanded(kInputChannelPhaseInvertLine, i);
        AddRead(mListB, phase, 300, 0, k);
        AddSingle(phase, 300, 0, k);
    }

    AddRead(mListB, -1, 62, 0);
    AddMulti(Id(kInput56CommutationState), 62, 0);
    AddRead(mListB, -1, 73, 0);
    AddMulti(Id(kInput78CommutationState), 73, 0);
    AddRead(mListB, Id(kTalkbackState), 72, 0);
    AddRead(mListB, -1, 301, 0);
    AddMulti(Id(kInput56Link), 301, 0);
    AddMulti(Id(kInput78Link), 301, 0);

    for (int m = 1; m <= 3; ++m) {
        const MixerRegisters& r = kMixers[m - 1];
        for (int c = 0; c < kChannels; ++c) {
            const int local = LocalIndex(c);
            const bool analog14 = c < 4;
            const int mute = Expanded(kMixerMixerChannelTypeChannelMute, local, c, m);
            AddRead(mListA, mute, analog14 ? r.muteAnalog : r.muteOthers, 0, c);
            AddSingle(mute, analog14 ? r.muteAnalog : r.muteOthers, 0, c);
            const int solo = Expanded(kMixerMixerChannelTypeChannelSolo, local, c, m);
            AddRead(analog14 ? mListB : mListA, solo, analog14 ? r.soloAnalog : r.soloOthers, 0, c);
            AddSingle(solo, analog14 ? r.soloAnalog : r.soloOthers, 0, c);
            const std::string_view showName = c < 8    ? kMixerMixerAnalogChannelShow
                                              : c < 10 ? kMixerMixerSpdifChannelShow
                                              : c < 18 ? kMixerMixerAdatChannelShow
                                                       : kMixerMixerUsbChannelShow;
            const int show = Expanded(showName, local, -1, m);
            const int showReg = c < 8 ? r.showAnalog : r.showDigital;
            AddRead(mListA, show, showReg, 0, ShowBit(c));
            AddSingle(show, showReg, 0, ShowBit(c));

            const int gainReg = analog14 ? r.gainsAnalog : r.gainsOthers;
            const int level = Expanded(kMixerMixerChannelTypeChannelLevel, local, c, m);
            const int pan = Expanded(kMixerMixerChannelTypeChannelPan, local, c, m);
            mListC.push_back({gainReg, c, m, level, pan});
            AddMulti(pan, gainReg, c);
            AddMulti(level, gainReg, c);
        }
        struct Pairs {
            std::string_view name;
            int count;
            int firstBit;
        };
        const Pairs stereo[] = {{kMixerMixerAnalogChannelStereoShow, 4, 0},
                                {kMixerMixerSpdif1StereoShow, 1, 4},
                                {kMixerMixerAdatChannelStereoShow, 4, 5},
                                {kMixerMixerUsbChannelStereoShow, 3, 9}};
        for (const Pairs& pairs : stereo) {
            for (int p = 0; p < pairs.count; ++p) {
                const int id = Expanded(pairs.name, p, -1, m);
                AddRead(mListA, id, r.stereoShow, 0, pairs.firstBit + p);
                AddSingle(id, r.stereoShow, 0, pairs.firstBit + p);
            }
        }
        const int outputLevel = Expanded(kMixerMixerOutputLevel, -1, -1, m);
        AddRead(mListA, outputLevel, 284, 0, m - 1);
        AddMulti(outputLevel, 284, 0, m - 1);
    }

    for (int i = 0; i < 2; ++i) {
        AddRead(mListB, -1, 87, 0, i);
        AddMulti(Expanded(kAnalogOutputChannelLevel, i), 87, i);
    }
    const std::pair<std::string_view, int> outputSwitches[] = {
        {kSpeakersSwitch, 84}, {kPhones2ToSpeakersB, 89}, {kAnalogOutput1Mute, 85}, {kAnalogOutput1Dim, 86}};
    for (const auto& [name, reg] : outputSwitches) {
        const int id = Id(name);
        AddRead(mListB, id, reg, 0, 0);
        AddSingle(id, reg, 0, 0);
    }
    for (int i = 0; i < 3; ++i) {
        const int mono = Expanded(kAnalogOutputChannelMono, i);
        AddRead(mListB, mono, 80, 0, i);
        AddSingle(mono, 80, 0, i);
        AddRead(mListB, -1, 81, i);
        AddMulti(Expanded(kAnalogOutputChannelSource, i), 81, i);
    }
    for (int i = 0; i < 2; ++i) {
        const std::pair<int, int> aux[] = {{Expanded(kAnalogOutputAuxChannelReamp, i), 90},
                                           {Expanded(kAnalogOutputAuxChannelLevel, i), 307},
                                           {Expanded(kAnalogOutputAuxChannelSource, i), 305}};
        for (const auto& [id, reg] : aux) {
            AddRead(mListB, id, reg, i);
            AddMulti(id, reg, i);
        }
    }
    for (int i = 0; i < 4; ++i) {
        const int id = Expanded(kAdatOutputStereoSource, i);
        AddRead(mListB, id, 316, i);
        AddMulti(id, 316, i);
    }
    const std::pair<std::string_view, int> readBMulti[] = {
        {kSpdifOutputSource, 321}, {kLoopbackSource, 334}, {"Output Ground Lift Pref", 91},
        {kSpeakersABLink, 328},    {kSpeakersTrimLevel, 329}};
    for (const auto& [name, reg] : readBMulti) {
        const int id = Id(name);
        AddRead(mListB, id, reg, 0);
        AddMulti(id, reg, 0);
    }
    const std::pair<std::string_view, int> readBSingle[] = {
        {kAnalogOutputAuxLink, 304}, {kTalkbackMode, 60}, {kBluetoothRouting, 303}, {kListenMode, 332}};
    for (const auto& [name, reg] : readBSingle) {
        const int id = Id(name);
        AddRead(mListB, id, reg, 0);
        AddSingle(id, reg, 0);
    }
    const std::pair<std::string_view, int> readASingle[] = {
        {kDeviceName, DeviceNameRegister}, {kSmuxMode, 335}, {kListenSoloRouting, 40}, {kWordclockImpedance, 331}};
    for (const auto& [name, reg] : readASingle) {
        const int id = Id(name);
        AddRead(mListA, id, reg, 0);
        AddSingle(id, reg, 0);
    }

    AddRead(mListB, -1, 322, 0);
    AddMulti(Id(kSpdifType), 322, 0);
    AddMulti(Id(kDigitalCoaxFormat), 322, 0);
    AddRead(mListB, -1, 330, 0);
    AddMulti(Id(kSpeakersDimLevel), 330, 0);
    AddRead(mListB, -1, 302, 0);
    AddMulti(Id(kTalkbackLevel), 302, 0);
    AddRead(mListB, -1, 61, 0);
    for (std::string_view name :
         {kTalkbackRoutingSpk, kTalkbackRoutingPhones1, kTalkbackRoutingPhones2, kTalkbackRoutingAdat12})
        AddMulti(Id(name), 61, 0);
    AddRead(mListB, -1, 333, 0);
    for (std::string_view name : {kListenPflRoutingSpk, kListenPflRoutingPhones1, kListenPflRoutingPhones2})
        AddMulti(Id(name), 333, 0);

    AddRead(mListB, Id(kClockSource), 325, 0);
    AddRead(mListB, Id(kInternalClockSource), 324, 0);
    AddRead(mListB, Id(kSampleRate), 326, 0);
    for (int reg : {337, 338, 339, 103})
        AddRead(mListB, -1, reg, 0);
    AddRead(mListB, Id(kPsuConnected), 110, 0);

    static constexpr std::string_view kMeterNames[] = {
        "Input Analog 1 Vu",  "Input Analog 2 Vu",  "Input Analog 3 Vu",  "Input Analog 4 Vu",
        "Input Analog 5 Vu",  "Input Analog 6 Vu",  "Input Analog 7 Vu",  "Input Analog 8 Vu",
        "Input SPDIF 1 Vu",   "Input SPDIF 2 Vu",   "Input ADAT 1 Vu",    "Input ADAT 2 Vu",
        "Input ADAT 3 Vu",    "Input ADAT 4 Vu",    "Input ADAT 5 Vu",    "Input ADAT 6 Vu",
        "Input ADAT 7 Vu",    "Input ADAT 8 Vu",    "Input USB 1 Vu",     "Input USB 2 Vu",
        "Input USB 3 Vu",     "Input USB 4 Vu",     "Input USB 5 Vu",     "Input USB 6 Vu",
        "Mixer 1 Output Main Vu L", "Mixer 1 Output Main Vu R", "Mixer 2 Output Main Vu L",
        "Mixer 2 Output Main Vu R", "Mixer 3 Output Main Vu L", "Mixer 3 Output Main Vu R",
        "Analog Output 1 Vu L", "Analog Output 1 Vu R", "Analog Output 2 Vu L", "Analog Output 2 Vu R",
        "Analog Output 3 Vu L", "Analog Output 3 Vu R", "Analog Output Aux 1 Vu", "Analog Output Aux 2 Vu",
        "SPDIF Output 1 Vu",  "SPDIF Output 2 Vu",  "ADAT Output 1 Vu",   "ADAT Output 2 Vu",
        "ADAT Output 3 Vu",   "ADAT Output 4 Vu",   "ADAT Output 5 Vu",   "ADAT Output 6 Vu",
        "ADAT Output 7 Vu",   "ADAT Output 8 Vu"};
    mMeterIds.clear();
    for (std::string_view name : kMeterNames)
        mMeterIds.push_back(Id(name));
}

}  // namespace Velmara::Tessaro::TS4
