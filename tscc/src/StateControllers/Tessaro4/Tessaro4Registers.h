#pragma once

#include "tscc/src/Controller/params/names/Tessaro4ParameterNames.h"
#include "velmarausblib/src/protocol/Tessaro4Protocol.h"

#include <cstdint>
#include <span>
#include <string_view>

// The registers of the 0xE504 unit that the controller binds, by what they hold. Sub-addresses pick
// the input, output, channel or bit; "bits" registers hold one bit per sub-address.
namespace Velmara::Tessaro::TS4 {

namespace Reg {

enum Register : int {
    // Inputs 1-4
    InputPad = 4,         // bits
    InputLineRange = 5,   // bits
    InputBoost = 6,       // bits
    InputInstrument = 7,  // array
    InputPhaseMic = 8,    // bits
    InputPhaseLine = 9,   // bits
    InputPhantom = 49,    // bits
    InputKind = 50,       // array: 0 nothing plugged, 1 jack, 2 microphone

    // Inputs 5-8
    Inputs56State = 62,    // 0 line, 1 and 2 the linked modes
    LineInputRange = 63,   // bits
    Inputs78State = 73,    // 0 line, 1 switched
    LineInputKind = 74,    // bits: the input has its gain stage
    LineInputGain = 296,   // array of 8.8 dB words
    LineInputPhase = 300,  // bits
    InputLinks = 301,      // bit 0 inputs 5/6, bit 1 inputs 7/8

    // Monitoring, talkback and listen
    ListenSoloRouting = 40,
    TalkbackMode = 60,
    TalkbackRouting = 61,  // bits 0-3: speakers, phones 1, phones 2, ADAT 1-2
    TalkbackState = 72,
    TalkbackLevel = 302,  // 8.8 dB
    BluetoothRouting = 303,
    SpeakersLink = 328,
    SpeakersTrim = 329,      // 8.8 dB
    SpeakersDimLevel = 330,  // 8.8 dB
    ListenMode = 332,
    ListenPflRouting = 333,  // bits 0-2: speakers, phones 1, phones 2

    // Analog, auxiliary and digital outputs
    AnalogOutputMono = 80,    // bits
    AnalogOutputSource = 81,  // one word per output
    SpeakersSwitch = 84,
    AnalogOutput1Mute = 85,
    AnalogOutput1Dim = 86,
    AnalogOutputLevel = 87,  // speakers A and B, 8.8 dB
    Phones2ToSpeakersB = 89,
    AuxReamp = 90,          // bits
    OutputGroundLift = 91,  // bits
    AuxLink = 304,
    AuxSource = 305,         // one word per output
    AuxLevel = 307,          // one 8.8 dB word per output
    AdatOutputSource = 316,  // array, one word per pair
    SpdifOutputSource = 321,
    SpdifMode = 322,  // 0 off, 1 coaxial, 2 optical
    LoopbackSource = 334,

    // Mixers
    MixerOutputLevel = 284,  // array, one 8.8 dB word per mixer

    // Device and clock
    PsuConnected = 110,
    WordclockImpedance = 331,
    SmuxMode = 335,
    ClockRunning = USB::Protocol::Tessaro4::ClockRunningRegister,
    ClockSource = USB::Protocol::Tessaro4::ClockSelectedRegister,
    SampleRate = USB::Protocol::Tessaro4::SampleRateRegister,
    DetectedRate = USB::Protocol::Tessaro4::DetectedRateRegister,  // sources 2-4 at 337-339
    DeviceName = USB::Protocol::Tessaro4::DeviceNameRegister,
};

}  // namespace Reg

// The bits of InputLinks.
inline constexpr std::uint16_t kInputs56Linked = 1;
inline constexpr std::uint16_t kInputs78Linked = 2;

// The floor of the analog output levels, silence below it.
inline constexpr float kAnalogOutputFloorDb = -76.0f;

// The switches of a routing register's bits, bit 0 first; none for another register.
inline std::span<const std::string_view> RoutingSwitches(int reg)
{
    static constexpr std::string_view kTalkback[] = {
        Names::kTalkbackRoutingSpk, Names::kTalkbackRoutingPhones1, Names::kTalkbackRoutingPhones2,
        Names::kTalkbackRoutingAdat12};
    static constexpr std::string_view kListenPfl[] = {
        Names::kListenPflRoutingSpk, Names::kListenPflRoutingPhones1, Names::kListenPflRoutingPhones2};
    if (reg == Reg::TalkbackRouting)
        return kTalkback;
    if (reg == Reg::ListenPflRouting)
        return kListenPfl;
    return {};
}

// The registers of one of the three mixers.
struct MixerRegisters {
    int gainsAnalog;  // gain pairs of analog inputs 1-4
    int muteAnalog;   // bits, inputs 1-4
    int soloAnalog;
    int gainsOthers;  // gain pairs of inputs 5-24
    int muteOthers;   // 24 bits
    int soloOthers;   // 24 bits
    int showAnalog;   // bits 0-7
    int showDigital;  // S/PDIF bits 0-1, ADAT bits 2-9, USB bits 10-15
    int stereoShow;   // analog pairs 0-3, S/PDIF pair 4, ADAT pairs 5-8, USB pairs 9-11
};

inline constexpr MixerRegisters kMixers[] = {
    {16, 10, 13, 116, 164, 166, 168, 169, 170},
    {24, 11, 14, 172, 220, 222, 224, 225, 226},
    {32, 12, 15, 228, 276, 278, 280, 281, 282},
};

// True for the gain registers of the mixers, which take gain pairs.
constexpr bool IsGainRegister(int reg)
{
    for (const MixerRegisters& mixer : kMixers)
        if (reg == mixer.gainsAnalog || reg == mixer.gainsOthers)
            return true;
    return false;
}

// True for the gain registers of the analog inputs 1-4.
constexpr bool IsAnalogGainRegister(int reg)
{
    for (const MixerRegisters& mixer : kMixers)
        if (reg == mixer.gainsAnalog)
            return true;
    return false;
}

}  // namespace Velmara::Tessaro::TS4
